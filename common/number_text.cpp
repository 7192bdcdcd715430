#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Turns a number written with '.' and an optional exponent, already checked
// to hold only sign, digits, '.', 'e' and exponent digits, into a float.
// Refuses what the float cannot hold; a value too small to matter is 0.
std::optional<float> to_float(const std::string& number, bool& too_large) {
    double value = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    bool negative = false;
    if (first != last && (*first == '-' || *first == '+')) {
        negative = *first == '-';
        ++first;  // from_chars takes no '+'; the sign is put back below
    }
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; tell an overflow from an
        // underflow by where the first significant digit stands.
        long long position = 0;  // power of ten of the first nonzero digit
        bool seen_point = false, found = false;
        long long digits_before_point = 0, zeros_after_point = 0;
        const char* p = first;
        for (; p != last && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                seen_point = true;
                continue;
            }
            if (!found && *p == '0') {
                if (seen_point) ++zeros_after_point;
                continue;
            }
            if (!found) found = true;
            if (!seen_point) ++digits_before_point;
        }
        if (!found) return 0.0f;
        position = digits_before_point > 0 ? digits_before_point - 1 : -zeros_after_point - 1;
        long long exponent = 0;
        if (p != last) {
            ++p;
            bool exponent_negative = false;
            if (p != last && (*p == '-' || *p == '+')) exponent_negative = *p++ == '-';
            for (; p != last; ++p) {
                if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
            }
            if (exponent_negative) exponent = -exponent;
        }
        if (position + exponent < 0) return 0.0f;
        too_large = true;
        return std::nullopt;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    // Everything below this rounds to the largest float; converting more
    // than that would be undefined.
    constexpr double limit = 0x1p128 - 0x1p103;
    if (value >= limit) {
        too_large = true;
        return std::nullopt;
    }
    const float result = static_cast<float>(value);
    if (result == 0.0f) return 0.0f;  // no negative zero
    return negative ? -result : result;
}

// Point mode: the leading number, blanks inside skipped. The text holds '.'
// as its only separator here.
std::optional<float> leading_number(const std::string& text, bool& too_large) {
    std::string number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skip_blanks = [&] {
        while (i < n && is_blank(text[i])) ++i;
    };

    skip_blanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    for (skip_blanks(); i < n && is_digit(text[i]); skip_blanks()) {
        number += text[i++];
        digits = true;
    }
    if (i < n && text[i] == '.') {
        number += text[i++];
        for (skip_blanks(); i < n && is_digit(text[i]); skip_blanks()) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    // An exponent counts only when digits follow it; "3e" is 3.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        while (j < n && is_blank(text[j])) ++j;
        if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool exponent_digits = false;
        while (true) {
            while (j < n && is_blank(text[j])) ++j;
            if (j >= n || !is_digit(text[j])) break;
            exponent += text[j++];
            exponent_digits = true;
        }
        if (exponent_digits) number += exponent;
    }
    return to_float(number, too_large);
}

// Comma mode: the whole text is one number with ',' as its separator;
// blanks may follow it.
std::optional<float> whole_number(const std::string& text, bool& too_large) {
    std::size_t end = text.size();
    while (end > 0 && is_blank(text[end - 1])) --end;
    std::string number;
    std::size_t i = 0;
    if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    for (; i < end && is_digit(text[i]); ++i) {
        number += text[i];
        digits = true;
    }
    if (i < end && text[i] == ',') {
        number += '.';
        for (++i; i < end && is_digit(text[i]); ++i) {
            number += text[i];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) number += text[i++];
        bool exponent_digits = false;
        for (; i < end && is_digit(text[i]); ++i) {
            number += text[i];
            exponent_digits = true;
        }
        if (!exponent_digits) return std::nullopt;
    }
    if (i != end) return std::nullopt;
    return to_float(number, too_large);
}

}  // namespace

bool Detect_decimal_comma(std::string_view formatted_1_1) {
    decimal_comma = formatted_1_1 != "1.1";
    return decimal_comma;
}

std::optional<float> Text_to_number(std::string& text, bool comma_mode, bool& too_large) {
    too_large = false;
    if (text.empty()) return 0.0f;
    text.erase(0, text.find_first_not_of(' '));
    const char from = comma_mode ? '.' : ',';
    const char to = comma_mode ? ',' : '.';
    for (char& c : text)
        if (c == from) c = to;
    if (comma_mode) return whole_number(text, too_large);
    // Blanks only: nothing is left, as for the empty text.
    if (text.find_first_not_of(" \t") == std::string::npos) return 0.0f;
    return leading_number(text, too_large);
}

std::optional<float> Text_to_number(std::string& text, bool comma_mode) {
    bool too_large = false;
    return Text_to_number(text, comma_mode, too_large);
}

std::optional<float> Text_to_number(std::string& text) { return Text_to_number(text, decimal_comma); }

std::string Input_error_text(std::string_view lang) {
    if (lang == "Eng") return "Input string mismatch ";
    return "Ikke akseptabel karakter ";
}

std::optional<int16_t> Whole_number_16(float value) {
    const double x = static_cast<double>(value);
    const double below = std::floor(x);
    const double rest = x - below;
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(rounded);
}

std::optional<int16_t> Span_number(std::string text) {
    const std::optional<float> value = Text_to_number(text);
    if (!value) return std::nullopt;
    return Whole_number_16(*value);
}
