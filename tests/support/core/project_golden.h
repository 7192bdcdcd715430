#pragma once
// A project file built by hand, byte by byte at the offsets of the record's
// layout (not by the program's writer): two spans of 5.0 and 4.0 m on a
// roller and a fixed end, an I-section ("H       ") per span, loads in all
// three groups and all four kinds, Q2 span numbers as int16, the
// Norwegian annex with class 1, self weight on.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace golden {

struct Bytes {
    std::vector<unsigned char> b = std::vector<unsigned char>(3993, 0);

    void text(size_t at, const std::string& s, size_t n) {
        for (size_t i = 0; i < n; ++i) b.at(at + i) = i < s.size() ? static_cast<unsigned char>(s[i]) : ' ';
    }
    void i16(size_t at, int16_t v) {
        b.at(at) = static_cast<unsigned char>(v & 0xFF);
        b.at(at + 1) = static_cast<unsigned char>((static_cast<uint16_t>(v) >> 8) & 0xFF);
    }
    void f32(size_t at, float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i) b.at(at + static_cast<size_t>(i)) = static_cast<unsigned char>(bits >> (8 * i));
    }
    void f64(size_t at, double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i) b.at(at + static_cast<size_t>(i)) = static_cast<unsigned char>(bits >> (8 * i));
    }
    // Element i of an array of 4-byte (2-byte) elements starting at `at`.
    void f32_el(size_t at, int i, float v) { f32(at + 4 * static_cast<size_t>(i), v); }
    void i16_el(size_t at, int i, int16_t v) { i16(at + 2 * static_cast<size_t>(i), v); }
};

// The project name in Windows-1252: "Gangbru ved Glomma – æøå ÆØÅ" with the
// en dash 0x96 and the Norwegian letters.
inline std::string Name_cp1252() { return std::string("Gangbru ved Glomma \x96 \xE6\xF8\xE5 \xC6\xD8\xC5"); }
inline const char* Name_utf8() { return "Gangbru ved Glomma – æøå ÆØÅ"; }

inline std::vector<unsigned char> Record() {
    Bytes g;
    g.text(0, Name_cp1252(), 60);
    g.text(60, "Bjelke B2", 60);
    g.text(120, "Eng", 3);
    g.i16(123, 2);
    g.f32_el(125, 1, 5.0f);
    g.f32_el(125, 2, 4.0f);
    g.i16(169, 1);
    g.text(171, "R", 1);
    g.i16(172, 1);
    g.text(174, "I", 1);
    g.text(549, "Nor", 3);
    g.i16(552, 2);
    g.text(554, "610b", 4);
    g.i16(558, 5);
    g.i16(560, 3);
    g.i16(562, 1);  // class_nor
    g.i16(564, 3);  // class_swe
    g.i16(566, 2);  // class_fin
    g.i16(568, 2);  // class_den
    g.i16(570, -1);
    g.f32(572, 7850.0f);
    const float lf[9] = {1.0f, 1.35f, 1.2015f, 1.0f, 1.5f, 1.5f, 1.0f, 1.05f, 1.05f};
    for (int i = 0; i < 9; ++i) g.f32_el(620, i, lf[i]);
    const float ulf[12] = {1.0f, 1.0f, 1.35f, 1.1475f, 1.0f, 1.0f, 1.05f, 1.5f, 0.7f, 0.7f, 1.05f, 1.05f};
    for (int i = 0; i < 12; ++i) g.f32_el(656, i, ulf[i]);

    // G: uniform (1, 2.0), (2, 2.5); trapezoid (1; 1, 3, 0.5, 4); point (2; 10, 2); moment (1; 5, 2.5).
    g.f32_el(704, 1, 1), g.f32_el(748, 1, 2.0f), g.f32_el(704, 2, 2), g.f32_el(748, 2, 2.5f), g.i16(792, 2);
    g.f32_el(794, 1, 1), g.f32_el(838, 1, 1), g.f32_el(882, 1, 3), g.f32_el(926, 1, 0.5f), g.f32_el(970, 1, 4);
    g.i16(1014, 1);
    g.f32_el(1016, 1, 2), g.f32_el(1060, 1, 10), g.f32_el(1104, 1, 2), g.i16(1148, 1);
    g.f32_el(1150, 1, 1), g.f32_el(1194, 1, 5), g.f32_el(1238, 1, 2.5f), g.i16(1282, 1);
    // Q1: uniform (1, 4), (2, 4); trapezoid (2; 2, 2, 1, 3); point (1; 6, 1.125); moment (2; -3, 1).
    g.f32_el(1284, 1, 1), g.f32_el(1328, 1, 4), g.f32_el(1284, 2, 2), g.f32_el(1328, 2, 4), g.i16(1372, 2);
    g.f32_el(1374, 1, 2), g.f32_el(1418, 1, 2), g.f32_el(1462, 1, 2), g.f32_el(1506, 1, 1), g.f32_el(1550, 1, 3);
    g.i16(1594, 1);
    g.f32_el(1596, 1, 1), g.f32_el(1640, 1, 6), g.f32_el(1684, 1, 1.125f), g.i16(1728, 1);
    g.f32_el(1730, 1, 2), g.f32_el(1774, 1, -3), g.f32_el(1818, 1, 1), g.i16(1862, 1);
    // Q2 (int16 span numbers): uniform (2, 1.5); trapezoid (1; 0.5, 1.5, 0, 2); point (2; 3, 2); moment (1; 2, 4).
    g.i16_el(1864, 1, 2), g.f32_el(1876, 1, 1.5f), g.i16(1900, 1);
    g.i16_el(1902, 1, 1), g.f32_el(1924, 1, 0.5f), g.f32_el(1968, 1, 1.5f), g.f32_el(2012, 1, 0), g.f32_el(2056, 1, 2);
    g.i16(2100, 1);
    g.i16_el(2102, 1, 2), g.f32_el(2124, 1, 3), g.f32_el(2168, 1, 2), g.i16(2212, 1);
    g.i16_el(2214, 1, 1), g.f32_el(2228, 1, 2), g.f32_el(2256, 1, 4), g.i16(2284, 1);

    g.text(2386, "Steel  ", 7);
    g.f64(2393, 210000.0);
    // H: b1, b2, h, tf1, tf2, tw per span (span 2 lower).
    const size_t h_arrays[6] = {2753, 2797, 2841, 2885, 2929, 2973};
    const float span1[6] = {300, 200, 600, 25, 15, 12};
    const float span2[6] = {300, 200, 500, 25, 15, 12};
    for (int a = 0; a < 6; ++a) {
        g.f32_el(h_arrays[a], 1, span1[a]);
        g.f32_el(h_arrays[a], 2, span2[a]);
    }
    g.i16(3463, 0);  // same_all_h: a section per span
    g.text(3885, "H       ", 8);
    return g.b;
}

}  // namespace golden
