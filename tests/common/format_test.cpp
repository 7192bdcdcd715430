/*
 * Checks the text Format makes of a number and a pattern. Rows of value, pattern and expected
 * text, grouped into fixed, literal and exponent patterns, run through one parameterized test.
 * Separate tests cover what a row with a double cannot carry: integer and float arguments, another
 * separator, and infinities and NaN tried against several patterns.
 */
#include "common/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct Case {
    double value;
    const char* pattern;
    const char* text;
};

// gtest finds this by the type of its argument, so it must stay in the namespace of Case; without
// it a failing row is shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.value << " \"" << c.pattern << '"'; }

class Format_table : public testing::TestWithParam<Case> {};

TEST_P(Format_table, Prints) {
    const Case& c = GetParam();
    EXPECT_EQ(Format(c.value, c.pattern), c.text);
}

// Rounding comes before the choice of sign: -0.0004 under "0.000" becomes 0.000 and loses its
// minus, while -0.0006 becomes -0.001. A # prints nothing for a zero, so 0.5 under "#.00" gives
// ".50" and 0 under "#" gives empty text. Too few places before the point cut nothing off:
// 12345.678 keeps all five digits under "##0.000".
INSTANTIATE_TEST_SUITE_P(
    Fixed, Format_table,
    testing::Values(Case{7850, "0", "7850"}, Case{1234567, "0", "1234567"}, Case{2.6, "0", "3"}, Case{-2.6, "0", "-3"},
                    Case{0.4, "0", "0"}, Case{-0.4, "0", "0"}, Case{2.5, "0.00", "2.50"},
                    Case{1234.567, "0.00", "1234.57"}, Case{0.004, "0.00", "0.00"}, Case{-0.004, "0.00", "0.00"},
                    Case{-0.0, "0.000", "0.000"}, Case{-0.0004, "0.000", "0.000"}, Case{-0.0006, "0.000", "-0.001"},
                    Case{1.25, "0.000", "1.250"}, Case{6, "0.000", "6.000"}, Case{400, "0.0", "400.0"},
                    Case{2.46, "##0.0", "2.5"}, Case{0.5, "##0.00", "0.50"}, Case{-12.345, "##0.00", "-12.35"},
                    Case{0, "##0.00", "0.00"}, Case{99.996, "##0.00", "100.00"},
                    Case{12345.678, "##0.000", "12345.678"}, Case{2.5, "#0.00", "2.50"}, Case{0.5, "#.00", ".50"},
                    Case{3, "#", "3"}, Case{12, "##", "12"}, Case{0, "#", ""}, Case{1.5, "0.0#", "1.5"},
                    Case{1.25, "0.0#", "1.25"}, Case{1e20, "0", "100000000000000000000"},
                    Case{1.5e-7, "0.000", "0.000"}, Case{-0.0, "#", ""}, Case{2.5, "", "2.5"}, Case{2.5, "kN", "kN"}));

// Blanks in the pattern are printed where they stand, and the minus goes next to the digits, after
// a leading blank: -3 under " 0 " gives " -3 ".
INSTANTIATE_TEST_SUITE_P(Literals, Format_table,
                         testing::Values(Case{3, " 0 ", " 3 "}, Case{-3, " 0 ", " -3 "},
                                         Case{6.5, " 0.000 ", " 6.500 "}, Case{1.26, "0.0 ", "1.3 "},
                                         Case{12.3, "##0.00 ", "12.30 "}, Case{4, "0 ", "4 "},
                                         Case{2, "#0.00  ", "2.00  "}, Case{-0.001, " #0.00 ", " 0.00 "}));

// Rounding the mantissa can raise the exponent: 9.9996e5 rounds to 10.000E+05 and must come out as
// 1.000E+06. E+ writes the sign of either exponent, E- just a minus: 5.0E00 but 5.0E-01.
INSTANTIATE_TEST_SUITE_P(Exponent, Format_table,
                         testing::Values(Case{210000, "0.00E+00", "2.10E+05"}, Case{4.4e8, "0.00E+00", "4.40E+08"},
                                         Case{-210000, "0.00E+00", "-2.10E+05"}, Case{0.00123, "0.00E+00", "1.23E-03"},
                                         Case{0, "0.00E+00", "0.00E+00"}, Case{-0.0, "0.000E+00", "0.000E+00"},
                                         Case{9.9996e5, "0.000E+00", "1.000E+06"},
                                         Case{123456789, "0.000E+00", "1.235E+08"},
                                         Case{1e100, "0.00E+00", "1.00E+100"}, Case{5, "0.0E-00", "5.0E00"},
                                         Case{0.5, "0.0E-00", "5.0E-01"}));

TEST(Format, RoundsTheDecimalTheNumberStandsFor) {
    // A float prints as the decimal it was read from, not its binary expansion.
    EXPECT_EQ(Format(0.1f, "0.000000000"), "0.100000000");
    // The double nearest 0.1 is about 0.10000000000000000555, so rounding its binary value at 18
    // decimals would end in 6.
    EXPECT_EQ(Format(0.1, "0.000000000000000000"), "0.100000000000000000");
    EXPECT_EQ(Format(-2.51, "0"), "-3");
}

TEST(Format, TakesIntegersAndTheSeparator) {
    EXPECT_EQ(Format(int16_t{3}, "#"), "3");
    EXPECT_EQ(Format(7850, "0"), "7850");
    // The pattern keeps its point; the separator argument changes just the printed text.
    EXPECT_EQ(Format(2.5, "0.000", ','), "2,500");
    EXPECT_EQ(Format(210000.0f, "0.00E+00", ','), "2,10E+05");
}

TEST(Format, NeverPrintsAnInfiniteAsDigits) {
    // One spelling whatever the pattern.
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* pattern : {"0.00", " 0 ", "0.0 ", "0.00E+00", "#", ""}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(Format(inf, pattern), "Inf");
        EXPECT_EQ(Format(-inf, pattern), "-Inf");
        EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), pattern), "NaN");
        EXPECT_EQ(Format(std::numeric_limits<float>::infinity(), pattern), "Inf");
    }
}

// A float result is rounded to the 6 digits it holds before the pattern
// rounds it half away from zero: the two ends of a symmetric beam, computed
// along two paths, show the same figure.
TEST(Format, FloatResultsRoundSymmetricallyAtTies) {
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    };
    // 17.249998f becomes 17.2500 at six digits and then rounds up to 17.3, while 17.2499f already
    // fits in six and stays at 17.2.
    for (const Case& c :
         {Case{17.25f, "0.0", "17.3"}, Case{-17.25f, "0.0", "-17.3"}, Case{17.250002f, "0.0", "17.3"},
          Case{-17.249998f, "0.0", "-17.3"}, Case{17.249998f, "0.0", "17.3"}, Case{17.2499f, "0.0", "17.2"},
          Case{2.675f, "0.00", "2.68"}, Case{-2.675f, "0.00", "-2.68"}, Case{0.05f, "0.0", "0.1"},
          Case{-0.05f, "0.0", "-0.1"}, Case{0.0499f, "0.0", "0.0"}, Case{12.9375f, "0.000", "12.938"},
          Case{43.125f, "0.00", "43.13"}, Case{1.0e-7f, "0.000", "0.000"}, Case{123456.5f, "0", "123457"}}) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.pattern);
        EXPECT_EQ(Format(c.value, c.pattern), c.text);
    }
    // A double keeps all its digits: 17.249998 is below the tie.
    EXPECT_EQ(Format(17.249998, "0.0"), "17.2");
    EXPECT_EQ(Format(0.05, "0.0"), "0.1");
    // The double nearest 2.675 lies just below the tie, so 2.68 comes from rounding the short
    // decimal.
    EXPECT_EQ(Format(2.675, "0.00"), "2.68");
}

}  // namespace
