/*
 * Converts text between Windows-1252 and UTF-8, with Unicode code points as the middle step in
 * both directions. One table serves both ways: indexed by byte when encoding UTF-8, searched by
 * value when going back. Decoding never fails as a whole, since input it cannot convert turns into
 * question marks and the loop goes on.
 */
#include "common/cp1252.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the undefined five keep their own value.
constexpr std::array<char32_t, 32> high_control_block = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t code_point_of(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return high_control_block[byte - 0x80];
    return byte;
}

// The byte for a code point, or '?' when the code page has none.
char byte_of(char32_t code_point) {
    // Outside 0x80..0x9F byte and code point are equal. Code points inside that range must go
    // through the table: U+0081 is found there, U+0080 is not and gives '?'.
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) return static_cast<char>(code_point);
    for (std::size_t i = 0; i < high_control_block.size(); ++i)
        if (high_control_block[i] == code_point) return static_cast<char>(0x80 + i);
    return '?';
}

// Three bytes are enough here, as the largest code point in the table is 0x2122. 0x20AC becomes E2
// 82 AC.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string cp1252_to_utf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() * 2);
    for (char byte : cp1252) append_utf8(out, code_point_of(static_cast<unsigned char>(byte)));
    return out;
}

std::string utf8_to_cp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
    // The bounds test comes first, so a sequence cut off by the end of the text is malformed, not
    // read past.
    auto continuation = [&](std::size_t at) { return at < n && (byte(at) & 0xC0) == 0x80; };
    while (i < n) {
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
            minimum = 0x10000;
        }
        // Length is still 0 for a stray continuation byte or a lead from 0xF8 up.
        bool valid = length > 0;
        for (std::size_t k = 1; valid && k < length; ++k) {
            if (!continuation(i + k))
                valid = false;
            else
                c = (c << 6) | (byte(i + k) & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are malformed.
        if (valid && (c < minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) valid = false;
        if (!valid) {
            out += '?';
            ++i;  // resynchronise at the next byte
            continue;
        }
        out += byte_of(c);
        i += length;
    }
    return out;
}
