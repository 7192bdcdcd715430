#pragma once
// The largest values the input boxes take. Beyond them the boxes, the
// pictures and the result tables could no longer show the numbers whole,
// and no beam of this program comes near them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/load_tables.h"

// The quantities with a limit; every one is refused above its limit in
// magnitude, as any other refused value is.
// Each limit is also what its box shows whole in the form the program
// writes it: a span box "999.999" but not "1000.000", a trapezoid box
// "-999.00", a point or moment box "-9999.00", a density box "99999", a
// user-factor box "99.00".
// section_value: Iyy, Wyy, Azz and A of the general profile, up to those of
// the largest section of the dimension limit (Iyy of a 100000 mm square is
// 8.3E+18 mm4).
enum class Limited_quantity {
    span_length,
    uniform_load,
    trapezoid_load,
    point_load,
    moment_load,
    section_dimension,
    section_value,
    e_modulus,
    density,
    user_factor
};

struct Input_limit {
    Limited_quantity quantity;
    float limit;          // in the box's own unit (m, kN/m kN kNm, mm, N/mm2, kg/m3, -)
    const char* pattern;  // how the message writes it
};

// One row per quantity, in the order of the enum.
const std::array<Input_limit, 10>& Input_limits();
float Limit_of(Limited_quantity quantity);

// "The value is too large: at most 1000." / "Verdien er for stor: høyst
// 1000." by lang ("Eng" English, any other code Norwegian), the limit with
// the given decimal separator.
std::string Too_large_text(Limited_quantity quantity, std::string_view lang, char decimal_separator);

// The quantity of a value column of a load row: the intensity, force or
// moment of its kind; a position span_length (no span is longer).
Limited_quantity Load_value_quantity(Load_kind kind, int column);

// Why a typed text is refused: no number at all, or a number above its
// quantity's limit (beyond the float range included).
enum class Typed_refusal { no_number, too_large };

// The text converted as Text_to_number does (the cleaned text written back)
// and checked against the quantity's limit: the value, or why not.
struct Typed_value {
    std::optional<float> value;
    Typed_refusal refusal = Typed_refusal::no_number;
};
Typed_value Read_typed_value(std::string& text, Limited_quantity quantity);

// The message box of a refusal of Read_typed_value: Input_error_message for
// a text that is no number, Too_large_text for one above the limit.
void Typed_refusal_message(Typed_refusal refusal, Limited_quantity quantity);
