/*
 * Checks a text type of fixed length that pads short text with blanks and cuts long text, counting
 * characters and not bytes. The padding is part of the value in comparisons and conversions, and
 * only the trimming functions remove it.
 */
#include "common/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Fixed_text, PadsWithBlanksAndComparesPadded) {
    Fixed_text<3> annex = "Uk";
    EXPECT_EQ(annex.str(), "Uk ");
    EXPECT_TRUE(annex == "Uk ");
    EXPECT_FALSE(annex == "Uk");
    EXPECT_TRUE("Uk " == annex);
    EXPECT_TRUE(annex != "Euc");
    EXPECT_EQ(annex.trimmed(), "Uk");

    Fixed_text<8> section;
    // Default construction gives blanks, not an empty text.
    EXPECT_EQ(section.str(), "        ");
    EXPECT_EQ(section.trimmed(), "");
    section = std::string("H");
    EXPECT_TRUE(section == "H       ");
    EXPECT_TRUE(section == Fixed_text<8>("H"));
}

TEST(Fixed_text, CutsLongerTextByCharacters) {
    Fixed_text<7> material = "Aluminium";
    EXPECT_EQ(material.str(), "Alumini");

    // Letters outside ASCII count once, however many bytes they take.
    Fixed_text<5> word = "Bøyning";
    EXPECT_EQ(word.str(), "Bøyni");
    Fixed_text<4> short_word = "Tå";
    EXPECT_EQ(short_word.str(), "Tå  ");
    Fixed_text<2> cut_before_a_letter = "xåy";
    // The cut falls after the whole two-byte letter, so the result has two characters in three
    // bytes.
    EXPECT_EQ(cut_before_a_letter.str(), "xå");
}

TEST(Fixed_text, ConvertsToText) {
    const Fixed_text<10> name = " Beam 1";
    const std::string copy = name;
    EXPECT_EQ(copy, " Beam 1   ");
    EXPECT_EQ(name.trimmed(), "Beam 1");
    // The explicit length keeps the zero bytes in the string; trimming removes them like blanks.
    EXPECT_EQ(Fixed_text<4>(std::string("ab\0\0", 4)).trimmed(), "ab");
    // Only the end is stripped; the leading blank stays.
    EXPECT_EQ(Fixed_text<6>(std::string(" ab \0\0", 6)).without_trailing_blanks(), " ab");

    // Moving between lengths cuts or pads again.
    Fixed_text<3> code = Fixed_text<8>("Generell");
    EXPECT_EQ(code, "Gen");
    code = Fixed_text<1>("R");
    EXPECT_EQ(code, "R  ");
}

}  // namespace
