// The limits of the input boxes: each value is taken at its limit and
// refused above it in magnitude, a number beyond the float range is too
// large rather than no number, and the message names the limit.

#include "analysis/input_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/data_model.h"
#include "common/number_text.h"
#include "tests/support/core/fakes.h"

namespace {

using Q = Limited_quantity;

// Both typed values are texts, as a user would enter them, and the signs are mixed so that the
// limit is tested on the negative side too. The two messages are complete texts with a point as
// the decimal sign.
struct Limit_case {
    Q quantity;
    const char* at_limit;
    const char* above;
    const char* eng;
    const char* nor;
};

// The limit holds for the magnitude: trapezoid_load takes 999 and refuses -999.01, and the message
// still says 999 without a sign. The number in the message has its own form, so a limit typed as
// 1E+20 is shown as 1.0E+20, while 100000 is written out in full.
const Limit_case limit_cases[] = {
    {Q::span_length, "999", "999.001", "The value is too large: at most 999.", "Verdien er for stor: høyst 999."},
    {Q::uniform_load, "-100000", "-100000.5", "The value is too large: at most 100000.",
     "Verdien er for stor: høyst 100000."},
    {Q::trapezoid_load, "999", "-999.01", "The value is too large: at most 999.", "Verdien er for stor: høyst 999."},
    {Q::point_load, "-9999", "9999.1", "The value is too large: at most 9999.", "Verdien er for stor: høyst 9999."},
    {Q::moment_load, "9999", "-10000", "The value is too large: at most 9999.", "Verdien er for stor: høyst 9999."},
    {Q::section_dimension, "100000", "100001", "The value is too large: at most 100000.",
     "Verdien er for stor: høyst 100000."},
    {Q::section_value, "1E+20", "1.1E+20", "The value is too large: at most 1.0E+20.",
     "Verdien er for stor: høyst 1.0E+20."},
    {Q::e_modulus, "1.0E+07", "10000001", "The value is too large: at most 1.0E+07.",
     "Verdien er for stor: høyst 1.0E+07."},
    {Q::density, "99999", "99999.1", "The value is too large: at most 99999.", "Verdien er for stor: høyst 99999."},
    {Q::user_factor, "99", "99.001", "The value is too large: at most 99.", "Verdien er for stor: høyst 99."},
};

TEST(Input_limits, EachValueIsTakenAtItsLimitAndRefusedAboveIt) {
    // The mode is shared state and the table is written with points, so it is set here rather than
    // taken from whatever ran before.
    decimal_comma = false;
    for (const Limit_case& c : limit_cases) {
        SCOPED_TRACE(c.eng);
        // 63 nines is close to 1E+63, beyond the float maximum of about 3.4E+38. It therefore
        // tests the refusal for a number that no float can hold, even for section_value with its
        // limit of 1E+20.
        std::string at = c.at_limit, above = c.above, digits = std::string(63, '9');
        const Typed_value taken = Read_typed_value(at, c.quantity);
        // A limit that is not taken ends the test here, so the rows after it and the order check
        // at the end do not run. The EXPECT lines below let the loop go on.
        ASSERT_TRUE(taken.value.has_value());
        const Typed_value refused = Read_typed_value(above, c.quantity);
        EXPECT_FALSE(refused.value.has_value());
        EXPECT_EQ(refused.refusal, Typed_refusal::too_large);
        const Typed_value huge = Read_typed_value(digits, c.quantity);
        EXPECT_FALSE(huge.value.has_value());
        EXPECT_EQ(huge.refusal, Typed_refusal::too_large);
        EXPECT_EQ(Too_large_text(c.quantity, "Eng", '.'), c.eng);
        EXPECT_EQ(Too_large_text(c.quantity, "Nor", '.'), c.nor);
    }
    // The separator changes the number alone: 1.0E+07 becomes 1,0E+07 and the words stay.
    EXPECT_EQ(Too_large_text(Q::e_modulus, "Nor", ','), "Verdien er for stor: høyst 1,0E+07.");
    // The table holds one row per quantity, in the order of the kinds.
    for (size_t i = 0; i < Input_limits().size(); ++i) EXPECT_EQ(static_cast<size_t>(Input_limits()[i].quantity), i);
}

TEST(Input_limits, ANumberBeyondTheFloatRangeIsTooLargeAndLettersAreNoNumber) {
    struct Case {
        const char* text;
        bool comma;
        bool too_large;
    };
    // 1e39 is just above the float maximum of about 3.4E+38. 1e-60 lies below the smallest
    // positive float, about 1.4E-45, and counts as a number that rounds to zero. Letters give no
    // value and leave the flag false, which is how a caller tells the two refusals apart.
    const Case cases[] = {
        {"1e39", false, true}, {"-1e39", false, true}, {"1,5e60", true, true},
        {"abc", false, false}, {"abc", true, false},   {"1e-60", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // Set to false for each row, so that a flag raised by the row before cannot pass for this
        // one.
        bool too_large = false;
        const std::optional<float> value = Text_to_number(text, c.comma, too_large);
        EXPECT_EQ(too_large, c.too_large);
        if (std::string(c.text) == "1e-60") {
            // An empty optional is not equal to 0.0f, so this also checks that a value was
            // returned.
            EXPECT_EQ(value, 0.0f);
        } else {
            EXPECT_FALSE(value.has_value());
        }
    }
    // 63 digits, in either mode.
    std::string digits = "1" + std::string(62, '0');
    // A one and 62 zeros is 1E+62, written without exponent or decimal sign, so the size comes
    // from the number of digits alone.
    bool too_large = false;
    EXPECT_FALSE(Text_to_number(digits, true, too_large).has_value());
    EXPECT_TRUE(too_large);
}

TEST(Input_limits, TheRefusalsShowTheirMessages) {
    Scoped_fakes fakes;
    lang = "Nor";
    decimal_comma = false;
    Typed_refusal_message(Typed_refusal::too_large, Q::span_length);
    Typed_refusal_message(Typed_refusal::no_number, Q::span_length);
    // Must stop the test on a wrong count, since the next two lines index the list.
    ASSERT_EQ(fakes.services_fake.messages.size(), 2u);
    EXPECT_EQ(fakes.services_fake.messages[0].text, "Verdien er for stor: høyst 999.");
    // The trailing blank belongs to the message and is compared too.
    EXPECT_EQ(fakes.services_fake.messages[1].text, "Ikke akseptabel karakter ");
    lang = "Eng";
}

// The column alone does not settle the limit: load_col::value is a point load or a moment
// depending on the kind. The positions x, x1 and x2 fall under span_length whatever the kind, so a
// position is held to 999 also where the load value may reach 9999.
TEST(Input_limits, LoadPositionsHaveTheSpanLimitAndTheValuesTheLimitOfTheirKind) {
    EXPECT_EQ(Load_value_quantity(Load_kind::uniform, load_col::q), Q::uniform_load);
    EXPECT_EQ(Load_value_quantity(Load_kind::trapezoid, load_col::q1), Q::trapezoid_load);
    EXPECT_EQ(Load_value_quantity(Load_kind::trapezoid, load_col::q2), Q::trapezoid_load);
    EXPECT_EQ(Load_value_quantity(Load_kind::trapezoid, load_col::x1), Q::span_length);
    EXPECT_EQ(Load_value_quantity(Load_kind::trapezoid, load_col::x2), Q::span_length);
    EXPECT_EQ(Load_value_quantity(Load_kind::point, load_col::value), Q::point_load);
    EXPECT_EQ(Load_value_quantity(Load_kind::point, load_col::x), Q::span_length);
    EXPECT_EQ(Load_value_quantity(Load_kind::moment, load_col::value), Q::moment_load);
    EXPECT_EQ(Load_value_quantity(Load_kind::moment, load_col::x), Q::span_length);
}

}  // namespace
