#include "common/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <type_traits>

namespace {

// A nonnegative decimal: 0.digits x 10^exponent, digits without leading
// zeros; no digits is zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The shortest decimal that reads back as the same number.
template <typename T>
Decimal shortest_decimal(T magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // d.ddde+XX
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps `count` significant digits, rounding half away from zero.
void round_to_digits(Decimal& d, long count) {
    if (count < 0) {
        d = Decimal{};
        return;
    }
    if (static_cast<std::size_t>(count) >= d.digits.size()) return;
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits.pop_back();
            --i;
        }
        if (i == 0) {
            d.digits.assign(1, '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d = Decimal{};
}

// The digit at the power of ten `power` (0 the units).
char digit_at(const Decimal& d, int power) {
    const long index = static_cast<long>(d.exponent) - 1 - power;
    if (index < 0 || index >= static_cast<long>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

struct Pattern {
    std::string_view before, after;  // literal text around the number
    int integer_places = 0;          // 0 and # before the point
    int integer_zeros = 0;           // the 0s among them
    bool point = false;
    int fraction_places = 0;  // 0 and # after the point
    int fraction_zeros = 0;   // places up to the last 0
    bool exponent = false;
    bool exponent_plus = false;  // E+ shows the sign always
    char exponent_letter = 'E';
    int exponent_zeros = 0;
};

bool is_place(char c) { return c == '0' || c == '#'; }

Pattern parse(std::string_view text) {
    Pattern p;
    std::size_t i = 0;
    while (i < text.size() && !is_place(text[i]) && !(text[i] == '.' && i + 1 < text.size() && is_place(text[i + 1])))
        ++i;
    p.before = text.substr(0, i);
    for (; i < text.size() && is_place(text[i]); ++i) {
        ++p.integer_places;
        if (text[i] == '0') ++p.integer_zeros;
    }
    if (i < text.size() && text[i] == '.') {
        p.point = true;
        for (++i; i < text.size() && is_place(text[i]); ++i) {
            ++p.fraction_places;
            if (text[i] == '0') p.fraction_zeros = p.fraction_places;
        }
    }
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e') && (text[i + 1] == '+' || text[i + 1] == '-') &&
        p.integer_places + p.fraction_places > 0) {
        std::size_t j = i + 2;
        int zeros = 0, places = 0;
        for (; j < text.size() && is_place(text[j]); ++j) {
            ++places;
            if (text[j] == '0') ++zeros;
        }
        if (places > 0) {
            p.exponent = true;
            p.exponent_letter = text[i];
            p.exponent_plus = text[i + 1] == '+';
            p.exponent_zeros = zeros;
            i = j;
        }
    }
    p.after = text.substr(i);
    return p;
}

// Without a pattern: the shortest text that reads back as the number.
template <typename T>
std::string general(T value, char separator) {
    if (value == 0) return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == '.')
            c = separator;
        else if (c == 'e')
            c = 'E';
    }
    return text;
}

// One spelling whatever the pattern; no result reaches a display this way.
std::string non_finite(double value) {
    if (std::isnan(value)) return "NaN";
    return std::signbit(value) ? "-Inf" : "Inf";
}

// The significant digits a 32-bit result holds: 17.250002f and -17.249998f,
// one value computed along two paths, both show as 17.25 before the pattern
// rounds them.
constexpr long float_digits = 6;

template <typename T>
std::string format_value(T value, std::string_view pattern_text, char separator) {
    if (!std::isfinite(value)) return non_finite(value);
    if (pattern_text.empty()) return general(value, separator);
    const Pattern p = parse(pattern_text);
    if (p.integer_places == 0 && !p.point) return std::string(pattern_text);  // no number in it
    const bool negative = std::signbit(value);

    Decimal d = shortest_decimal(std::fabs(value));
    if constexpr (std::is_same_v<T, float>) round_to_digits(d, float_digits);
    int shown_exponent = 0;
    if (p.exponent) {
        if (!d.digits.empty()) {
            round_to_digits(d, p.integer_places + p.fraction_places);
            shown_exponent = d.exponent - p.integer_places;
            d.exponent = p.integer_places;
        }
    } else {
        round_to_digits(d, static_cast<long>(d.exponent) + p.fraction_places);
    }

    std::string number;
    // The integer part: every digit it has, at least as many as the pattern's 0s.
    const int integer_digits = std::max(d.digits.empty() ? 0 : d.exponent, p.integer_zeros);
    for (int power = integer_digits - 1; power >= 0; --power) number += digit_at(d, power);
    if (p.point) {
        std::string fraction;
        for (int k = 1; k <= p.fraction_places; ++k) fraction += digit_at(d, -k);
        while (static_cast<int>(fraction.size()) > p.fraction_zeros && fraction.back() == '0') fraction.pop_back();
        number += separator;
        number += fraction;
    }
    if (p.exponent) {
        number += p.exponent_letter;
        if (shown_exponent < 0)
            number += '-';
        else if (p.exponent_plus)
            number += '+';
        std::string digits = std::to_string(std::abs(shown_exponent));
        if (static_cast<int>(digits.size()) < p.exponent_zeros)
            digits.insert(0, static_cast<std::size_t>(p.exponent_zeros) - digits.size(), '0');
        if (digits == "0" && p.exponent_zeros == 0) digits.clear();
        number += digits;
    }

    std::string out(p.before);
    if (negative && !d.digits.empty()) out += '-';
    out += number;
    out += p.after;
    return out;
}

}  // namespace

std::string Format(double value, std::string_view pattern, char decimal_separator) {
    return format_value(value, pattern, decimal_separator);
}

std::string Format(float value, std::string_view pattern, char decimal_separator) {
    return format_value(value, pattern, decimal_separator);
}
