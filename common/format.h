#pragma once
// Numbers as text for the screen, the files' companions and the report.
#include <concepts>
#include <string>
#include <string_view>

// Formats a number with a pattern of the kind the program uses: "0.000",
// "##0.00", "0", "#", "0.00E+00", " 0 ", "0.0 " ...
//   0      a digit always shown        # a digit shown only when significant
//   .      the decimal separator (printed as `decimal_separator`)
//   E+00   a power of ten with its sign and at least as many digits as 0s
//          ("E-00" shows the sign only when negative)
// Every other character is printed as it stands, before or after the number.
// The value is rounded half away from zero on its shortest decimal form (so
// 2.675 with "0.00" gives 2.68); no group separators (7850 is "7850");
// a negative value gets a minus just before its digits, unless it rounds to
// zero ("-0.0001" with "0.000" is "0.000"). "#" prints 0 as the empty text.
// The empty pattern gives the shortest text of the number ("2.5", "1E+20").
std::string Format(double value, std::string_view pattern, char decimal_separator = '.');

// A float, a result of the analysis, is first rounded to the 6 significant
// digits it holds, then to the pattern (17.250002f and -17.249998f with "0.0"
// give 17.3 and -17.3; 2.675f gives 2.68).
// A value that is not finite gives "Inf", "-Inf" or "NaN" whatever the pattern.
std::string Format(float value, std::string_view pattern, char decimal_separator = '.');

template <std::integral T>
std::string Format(T value, std::string_view pattern, char decimal_separator = '.') {
    return Format(static_cast<double>(value), pattern, decimal_separator);
}
