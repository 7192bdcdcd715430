/*
 * Checks the conversion between UTF-8 and the single-byte code page 1252 in both directions. Bytes
 * to UTF-8 must lose nothing, so all 256 values have to survive a round trip, including those the
 * code page leaves undefined. The other direction can meet characters without a byte and malformed
 * input, and puts question marks in their place.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // The counter is an int because an unsigned char could never reach 256. The string starts with
    // a zero byte, so the conversion must go by length and not stop there.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = cp1252_to_utf8(all);
    EXPECT_EQ(utf8_to_cp1252(utf8), all);
}

TEST(Cp1252, MapsTheLettersAndSignsOfTheCodePage) {
    struct Pair {
        const char* utf8;
        const char* cp1252;
    };
    const Pair pairs[] = {
        {"Nedbøyning", "Nedb\xF8yning"},
        {"Æ", "\xC6"},
        {"å", "\xE5"},
        {"Å", "\xC5"},
        {"€", "\x80"},
        {"‚", "\x82"},
        {"ƒ", "\x83"},
        {"„", "\x84"},
        {"…", "\x85"},
        {"†", "\x86"},
        {"‡", "\x87"},
        {"ˆ", "\x88"},
        {"‰", "\x89"},
        {"Š", "\x8A"},
        {"‹", "\x8B"},
        {"Œ", "\x8C"},
        {"Ž", "\x8E"},
        {"‘", "\x91"},
        {"’", "\x92"},
        {"“", "\x93"},
        {"”", "\x94"},
        {"•", "\x95"},
        {"–", "\x96"},
        {"—", "\x97"},
        {"˜", "\x98"},
        {"™", "\x99"},
        {"š", "\x9A"},
        {"›", "\x9B"},
        {"œ", "\x9C"},
        {"ž", "\x9E"},
        {"Ÿ", "\x9F"},
        {"\u00A0", "\xA0"},
        {"ÿ", "\xFF"},
        {"²", "\xB2"},
    };
    // Each pair is tested both ways, so two characters sharing a byte would be noticed.
    for (const Pair& p : pairs) {
        EXPECT_EQ(utf8_to_cp1252(p.utf8), p.cp1252) << p.utf8;
        EXPECT_EQ(cp1252_to_utf8(p.cp1252), p.utf8) << p.utf8;
    }
}

TEST(Cp1252, UndefinedBytesStandForThemselves) {
    for (const char* byte : {"\x81", "\x8D", "\x8F", "\x90", "\x9D"}) {
        const std::string utf8 = cp1252_to_utf8(byte);
        ASSERT_EQ(utf8.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(utf8[0]), 0xC2);
        // Code points U+0080 to U+00BF are encoded as C2 followed by a byte equal to the code
        // point, so 0x81 becomes C2 81.
        EXPECT_EQ(utf8[1], byte[0]);
    }
}

TEST(Cp1252, WhatItCannotHoldBecomesAQuestionMark) {
    // A valid character gives one mark however many bytes it takes, two here and four for the
    // emoji. Malformed input gives one mark for each byte.
    EXPECT_EQ(utf8_to_cp1252("σ = 5"), "? = 5");
    EXPECT_EQ(utf8_to_cp1252("\u0080"), "?");  // its byte belongs to the euro sign
    EXPECT_EQ(utf8_to_cp1252("😀"), "?");
    EXPECT_EQ(utf8_to_cp1252("a\xE2\x82"), "a??");     // cut short
    // Decoded carelessly, these two bytes would yield the digit 1.
    EXPECT_EQ(utf8_to_cp1252("\xC0\xB1"), "??");       // overlong
    EXPECT_EQ(utf8_to_cp1252("\xED\xA0\x80"), "???");  // a surrogate
    EXPECT_EQ(utf8_to_cp1252("\xFF"), "?");
}

}  // namespace
