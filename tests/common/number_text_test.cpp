/*
 * Checks how typed text becomes a float or a 16-bit whole number, and which texts are refused. Two
 * tables, one for each decimal separator mode, go through a shared helper that compares both the
 * number and the text as the conversion rewrote it. The later tests use the global decimal_comma,
 * which detection sets and the calls without a mode argument follow; each test that changes it
 * puts the old value back, so the tests can run in any order.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The rewritten text is expected for refused rows too: " ," in point mode gives no number but
// still leaves ".".
struct Case {
    const char* typed;
    std::optional<float> value;  // nullopt: refused
    const char* written_back;
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

// The helper must return void because ASSERT_EQ leaves it with a plain return. That exit on a
// mismatch also makes it valid to read both optionals below once result holds a value.
void check(const Case& c, bool comma_mode) {
    std::string text = c.typed;
    const std::optional<float> result = Text_to_number(text, comma_mode);
    ASSERT_EQ(result.has_value(), c.value.has_value()) << "typed \"" << c.typed << '"';
    if (result) {
        // Exact comparison, no tolerance: "0,1" must give the very float 0.1f. Since -0 equals 0
        // here, the "-0" row does not pin the sign.
        EXPECT_EQ(*result, *c.value) << "typed \"" << c.typed << '"';
    }
    EXPECT_EQ(text, c.written_back) << "typed \"" << c.typed << '"';
}

class Point_mode : public testing::TestWithParam<Case> {};
class Comma_mode : public testing::TestWithParam<Case> {};

TEST_P(Point_mode, Converts) { check(GetParam(), false); }
TEST_P(Comma_mode, Converts) { check(GetParam(), true); }

const std::optional<float> refused;

// Leading blanks are dropped and commas become points in the text itself; blanks further in stay
// there but are skipped in reading, so "- 1 2 . 5" is -12.5. "1,234.5" turns into "1.234.5" and
// reading stops at the second point, giving 1.234. Too large a number is refused, too small a one
// becomes 0.
INSTANTIATE_TEST_SUITE_P(Table, Point_mode,
                         testing::Values(Case{"", 0.0f, ""}, Case{"  2,5", 2.5f, "2.5"}, Case{"2.5", 2.5f, "2.5"},
                                         Case{"1 000", 1000.0f, "1 000"}, Case{"7e3", 7000.0f, "7e3"},
                                         Case{"7E-3", 0.007f, "7E-3"}, Case{"   ", 0.0f, ""}, Case{"0,1", 0.1f, "0.1"},
                                         Case{"-12.5", -12.5f, "-12.5"}, Case{"- 1 2 . 5", -12.5f, "- 1 2 . 5"},
                                         Case{".5", 0.5f, ".5"}, Case{"5.", 5.0f, "5."}, Case{"2.5 ", 2.5f, "2.5 "},
                                         // Only the leading number counts.
                                         Case{"12abc", 12.0f, "12abc"}, Case{"3e", 3.0f, "3e"},
                                         Case{"3e+", 3.0f, "3e+"}, Case{"0x10", 0.0f, "0x10"},
                                         Case{"1,234.5", 1.234f, "1.234.5"}, Case{"-0", 0.0f, "-0"},
                                         // No number at all, or none a float holds.
                                         Case{"abc", refused, "abc"}, Case{"inf", refused, "inf"},
                                         Case{"nan", refused, "nan"}, Case{"-", refused, "-"}, Case{".", refused, "."},
                                         Case{" ,", refused, "."}, Case{"e5", refused, "e5"},
                                         Case{"&H10", refused, "&H10"}, Case{"1e39", refused, "1e39"},
                                         Case{"-1e39", refused, "-1e39"}, Case{"1e400", refused, "1e400"},
                                         Case{"3.4028234e38", FLT_MAX, "3.4028234e38"}, Case{"1e-50", 0.0f, "1e-50"},
                                         Case{"1e-400", 0.0f, "1e-400"}));

// Points become commas here, so "1,234.5" ends as "1,234,5" and the second comma makes it refused.
// Trailing blanks are accepted, inner ones are not. Empty text is 0, yet text of blanks alone is
// refused although it too is left empty.
INSTANTIATE_TEST_SUITE_P(Table, Comma_mode,
                         testing::Values(Case{"", 0.0f, ""}, Case{"  2,5", 2.5f, "2,5"}, Case{"2.5", 2.5f, "2,5"},
                                         Case{"0,1", 0.1f, "0,1"}, Case{"0.1", 0.1f, "0,1"},
                                         Case{"7e3", 7000.0f, "7e3"}, Case{"-1,5E+2", -150.0f, "-1,5E+2"},
                                         Case{"2,5  ", 2.5f, "2,5  "}, Case{",5", 0.5f, ",5"}, Case{"5,", 5.0f, "5,"},
                                         Case{"+4", 4.0f, "+4"},
                                         // The whole text must be the number.
                                         Case{"   ", refused, ""}, Case{"abc", refused, "abc"},
                                         Case{"12abc", refused, "12abc"}, Case{"1 000", refused, "1 000"},
                                         Case{"1,234.5", refused, "1,234,5"}, Case{"0x10", refused, "0x10"},
                                         Case{"inf", refused, "inf"}, Case{"nan", refused, "nan"},
                                         Case{"-", refused, "-"}, Case{",", refused, ","}, Case{"3e", refused, "3e"},
                                         Case{"1e39", refused, "1e39"}, Case{"1e400", refused, "1e400"}));

TEST(Text_to_number, ReadsTheDetectedSeparator) {
    // The checks below are EXPECT, not ASSERT, so a mismatch still reaches the line that restores
    // the global.
    const bool saved = decimal_comma;
    EXPECT_FALSE(Detect_decimal_comma("1.1"));
    std::string text = "12abc";
    EXPECT_EQ(Text_to_number(text), 12.0f);

    EXPECT_TRUE(Detect_decimal_comma("1,1"));
    EXPECT_TRUE(decimal_comma);
    // Refilled before each call because the conversion may rewrite its argument.
    text = "12abc";
    EXPECT_EQ(Text_to_number(text), std::nullopt);
    text = "1.5";
    EXPECT_EQ(Text_to_number(text), 1.5f);
    EXPECT_EQ(text, "1,5");
    decimal_comma = saved;
}

TEST(Input_error_text, FollowsTheLanguage) {
    // The trailing blank belongs to the message in both languages.
    EXPECT_EQ(Input_error_text("Eng"), "Input string mismatch ");
    EXPECT_EQ(Input_error_text("Nor"), "Ikke akseptabel karakter ");
}

TEST(Decimal_separator, FollowsTheDetectedSeparator) {
    const bool saved = decimal_comma;
    decimal_comma = false;
    EXPECT_EQ(Decimal_separator(), '.');
    decimal_comma = true;
    EXPECT_EQ(Decimal_separator(), ',');
    decimal_comma = saved;
}

// A span number: the nearest whole number, a half to the even one, within
// the 16-bit range.
TEST(Whole_number_16, RoundsHalvesToEvenWithinSixteenBits) {
    struct Row {
        float value;
        std::optional<int16_t> whole;
    };
    // The range is judged after rounding: 32767.5 goes to the even 32768 and is refused, while
    // -32768.5 goes to the even -32768 and fits. -32768.6 rounds to -32769, one too low.
    const Row rows[] = {
        {2.0f, 2},
        {2.4f, 2},
        {2.5f, 2},
        {2.6f, 3},
        {3.5f, 4},
        {-2.5f, -2},
        {-3.5f, -4},
        {-0.4f, 0},
        {0.5f, 0},
        {1.5f, 2},
        {32767.0f, 32767},
        {32767.4f, 32767},
        {32767.5f, std::nullopt},
        {-32768.0f, -32768},
        {-32768.5f, -32768},
        {-32768.6f, std::nullopt},
        {1e9f, std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(Whole_number_16(r.value), r.whole) << r.value;
}

TEST(Span_number, ConvertsTheTextThenRounds) {
    const bool saved = decimal_comma;
    // Fixed to point mode so the result does not depend on what the global held before.
    decimal_comma = false;
    EXPECT_EQ(Span_number("3"), 3);
    EXPECT_EQ(Span_number(" 2,5"), 2);
    EXPECT_EQ(Span_number("4.5"), 4);
    EXPECT_EQ(Span_number(""), 0);
    // Refused in different steps: "abc" gives no number at all, while "40000" converts but exceeds
    // 32767.
    EXPECT_EQ(Span_number("abc"), std::nullopt);
    EXPECT_EQ(Span_number("40000"), std::nullopt);
    decimal_comma = saved;
}

}  // namespace
