#pragma once
// Typed numbers: the text of an input box turned into a 32-bit float, with
// either a decimal point or a decimal comma accepted whatever the system uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// True when the system writes 1.1 with a separator other than a point.
// Set once at start-up by Detect_decimal_comma, read by Text_to_number.
inline bool decimal_comma = false;

// Sets and returns decimal_comma from the number 1.1 as the system formats it
// with one decimal (the windows format it; the core has no locale access).
bool Detect_decimal_comma(std::string_view formatted_1_1);

// The separator numbers are shown with: ',' when decimal_comma is set, else '.'.
inline char Decimal_separator() { return decimal_comma ? ',' : '.'; }

// Converts the typed text. The empty text gives 0 and stays as it is.
// Otherwise the leading blanks are removed and every separator is turned into
// the one of the mode ("," -> "." in point mode, "." -> "," in comma mode);
// that cleaned text is written back into `text` whether or not it converts.
//
// Point mode: the longest leading number is taken (sign, digits, point,
// exponent; blanks inside are skipped), so "12abc" gives 12, "1 000" 1000 and
// a text of blanks 0. Comma mode: the whole text (trailing blanks allowed)
// must be one number.
//
// Refused (nullopt): a text that holds no number ("abc", "inf", "nan",
// ",", "-", blanks only in comma mode), and a value beyond the 32-bit float
// range ("1e39"). The caller reports a refusal with Input_error_text.
// Never throws.
std::optional<float> Text_to_number(std::string& text, bool decimal_comma);

// The same with the detected decimal_comma.
std::optional<float> Text_to_number(std::string& text);

// The same, telling a refused number beyond the 32-bit float range (too_large:
// "1e39", a number of 63 digits) from a text that holds no number.
std::optional<float> Text_to_number(std::string& text, bool decimal_comma, bool& too_large);

// The warning for a text that is no number, by language code: "Eng" gives
// "Input string mismatch ", any other code "Ikke akseptabel karakter ".
std::string Input_error_text(std::string_view lang);

// A typed number as a 16-bit whole number (a span number): rounded to the
// nearest, a half to the even neighbour; nullopt when it does not fit 16 bits.
std::optional<int16_t> Whole_number_16(float value);

// The span number of a span box: the text converted (Text_to_number, a copy)
// and rounded as above; nullopt when the text does not convert or the number
// does not fit 16 bits.
std::optional<int16_t> Span_number(std::string text);
