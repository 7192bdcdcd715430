/*
 * Holds one table of largest magnitudes and checks typed numbers against it. Load_value_quantity
 * picks the quantity for a load column, Read_typed_value converts the text and returns a value or
 * a reason, and Typed_refusal_message turns that reason into a message box. The message takes its
 * limit from the same row as the check, so the two agree.
 */
#include "analysis/input_limits.h"

#include <cmath>

#include "analysis/data_model.h"
#include "analysis/helpers.h"
#include "analysis/services.h"
#include "common/format.h"
#include "common/number_text.h"

const std::array<Input_limit, 10>& Input_limits() {
    // Limit_of and Too_large_text index this by the enum value without a search, so a new quantity
    // needs its row at the same place as in the enum.
    static const std::array<Input_limit, 10> rows = {{
        {Limited_quantity::span_length, 999.0f, "0"},
        {Limited_quantity::uniform_load, 100000.0f, "0"},
        {Limited_quantity::trapezoid_load, 999.0f, "0"},
        {Limited_quantity::point_load, 9999.0f, "0"},
        {Limited_quantity::moment_load, 9999.0f, "0"},
        {Limited_quantity::section_dimension, 100000.0f, "0"},
        {Limited_quantity::section_value, 1.0e20f, "0.0E+00"},
        {Limited_quantity::e_modulus, 1.0e7f, "0.0E+00"},
        {Limited_quantity::density, 99999.0f, "0"},
        {Limited_quantity::user_factor, 99.0f, "0"},
    }};
    return rows;
}

float Limit_of(Limited_quantity quantity) { return Input_limits()[static_cast<size_t>(quantity)].limit; }

std::string Too_large_text(Limited_quantity quantity, std::string_view lang, char decimal_separator) {
    const Input_limit& row = Input_limits()[static_cast<size_t>(quantity)];
    const std::string limit = Format(row.limit, row.pattern, decimal_separator);
    if (lang == "Eng") return "The value is too large: at most " + limit + ".";
    return "Verdien er for stor: høyst " + limit + ".";
}

Limited_quantity Load_value_quantity(Load_kind kind, int column) {
    switch (kind) {
    case Load_kind::uniform: return Limited_quantity::uniform_load;
    case Load_kind::trapezoid:
        return column == load_col::q1 || column == load_col::q2 ? Limited_quantity::trapezoid_load
                                                                : Limited_quantity::span_length;
    case Load_kind::point:
        return column == load_col::value ? Limited_quantity::point_load : Limited_quantity::span_length;
    case Load_kind::moment:
        return column == load_col::value ? Limited_quantity::moment_load : Limited_quantity::span_length;
    }
    return Limited_quantity::span_length;
}

Typed_value Read_typed_value(std::string& text, Limited_quantity quantity) {
    bool beyond_float = false;
    const std::optional<float> number = Text_to_number(text, decimal_comma, beyond_float);
    // beyond_float tells a number past the float range from text that is no number, so the user
    // reads that it is too large.
    if (!number) return {std::nullopt, beyond_float ? Typed_refusal::too_large : Typed_refusal::no_number};
    // The limit itself passes and the sign is ignored: for a span length 999 is accepted, 999.5
    // and -1000 are refused.
    if (std::fabs(*number) > Limit_of(quantity)) return {std::nullopt, Typed_refusal::too_large};
    // The refusal is only a filler here; it has a meaning only when value is empty.
    return {number, Typed_refusal::no_number};
}

void Typed_refusal_message(Typed_refusal refusal, Limited_quantity quantity) {
    if (refusal == Typed_refusal::no_number) {
        Input_error_message(type_mismatch_error);
        return;
    }
    // As the refusal of a text that is no number, with an empty title.
    services->Message_box(Too_large_text(quantity, lang.str(), Decimal_separator()), "", msgbox::exclamation);
}
