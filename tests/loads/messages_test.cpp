// The message catalogue: every number in both languages, exactly as shown.
#include <gtest/gtest.h>

#include "loads/messages.h"
#include "tests/loads/expected_messages.h"
#include "tests/loads/loads_fixture.h"

namespace {

using Message_catalogue = Loads_test;

// The capture is emptied before each number, so the size check counts that number's boxes alone.
// ASSERT stops the test on an empty capture, before shown[0] would be read.
TEST_F(Message_catalogue, EveryNumberShowsItsTitleAndTextInEnglishWithOkOnly) {
    for (const Expected_message& m : expected_messages) {
        SCOPED_TRACE(m.number);
        capture_.shown.clear();
        Show_message_eng(m.number);
        ASSERT_EQ(capture_.shown.size(), 1u);
        EXPECT_EQ(capture_.shown[0].title, m.eng_title);
        EXPECT_EQ(capture_.shown[0].text, m.eng_text);
        EXPECT_EQ(capture_.shown[0].style, msgbox::ok_only);  // one OK button, no icon
    }
}

TEST_F(Message_catalogue, EveryNumberShowsItsNorwegianTextOrElseItsEnglishText) {
    int with_norwegian = 0;
    for (const Expected_message& m : expected_messages) {
        SCOPED_TRACE(m.number);
        capture_.shown.clear();
        Show_message_nor(m.number);
        ASSERT_EQ(capture_.shown.size(), 1u);
        if (m.has_nor()) {
            ++with_norwegian;
            EXPECT_EQ(capture_.shown[0].title, m.nor_title);
            EXPECT_EQ(capture_.shown[0].text, m.nor_text);
        } else {
            EXPECT_EQ(capture_.shown[0].title, m.eng_title);
            EXPECT_EQ(capture_.shown[0].text, m.eng_text);
        }
        EXPECT_EQ(capture_.shown[0].style, msgbox::ok_only);
    }
    // Pins how many entries took the first branch. Without it, a table entry that lost its
    // Norwegian wording would slip into the else branch and still pass on its English text.
    EXPECT_EQ(with_norwegian, 28);
}

TEST_F(Message_catalogue, HoldsExactlyTheListedNumbers) {
    int found = 0;
    // The counter is an int because an int16_t can never exceed INT16_MAX, so the loop would not
    // end.
    for (int n = INT16_MIN; n <= INT16_MAX; ++n) {
        if (Find_message(static_cast<int16_t>(n))) {
            ++found;
            // Relies on Expected answering with number 0 for a number that is not in the list.
            EXPECT_NE(Expected(static_cast<int16_t>(n)).number, 0) << n;
        }
    }
    // The loop alone would accept a catalogue that had lost entries; the fixed total excludes
    // that.
    EXPECT_EQ(found, 31);
}

TEST_F(Message_catalogue, UnknownNumbersShowNothing) {
    // Zero, a negative number, both ends of the 16-bit range and gaps between used numbers. Each
    // goes through all three entry points, Show_message in both languages, and the capture must
    // still be empty after these 28 calls.
    for (int16_t n :
         {int16_t(0), int16_t(101), int16_t(131), int16_t(501), int16_t(-1), int16_t(INT16_MAX), int16_t(INT16_MIN)}) {
        Show_message_eng(n);
        Show_message_nor(n);
        lang = "Nor";
        Show_message(n);
        lang = "Eng";
        Show_message(n);
    }
    EXPECT_TRUE(capture_.shown.empty());
}

TEST_F(Message_catalogue, Message200JoinsItsTwoPiecesWithTheirOneBlank) {
    Show_message_eng(200);
    Show_message_nor(200);
    // Both boxes stay in the capture in call order: English first, then Norwegian. The two
    // trailing blanks in the titles are part of the expected text.
    ASSERT_EQ(capture_.shown.size(), 2u);
    EXPECT_EQ(capture_.shown[0].text, "The calculation will not be executed as permanent loads are not given");
    EXPECT_EQ(capture_.shown[0].title, "Loads  ");
    EXPECT_EQ(capture_.shown[1].text, "Beregningen vil ikke utføres da egenlast mangler");
    EXPECT_EQ(capture_.shown[1].title, "Laster  ");
}

TEST_F(Message_catalogue, ShowMessageChoosesTheLanguageByLang) {
    lang = "Eng";
    Show_message(116);
    lang = "Nor";
    Show_message(116);
    Show_message(184);  // no Norwegian wording: the English one
    lang = "Xyz";
    Show_message(116);  // no such language: nothing
    // Four calls, three boxes: the call under "Xyz" adds nothing, so index 2 is message 184 shown
    // while lang was still "Nor".
    ASSERT_EQ(capture_.shown.size(), 3u);
    EXPECT_EQ(capture_.shown[0].title, "Uniform loads  ");
    EXPECT_EQ(capture_.shown[0].text, "Span number > number of spans");
    EXPECT_EQ(capture_.shown[1].title, "Jevnt fordelte laster  ");
    EXPECT_EQ(capture_.shown[1].text, "Felt nr. > antall felt");
    EXPECT_EQ(capture_.shown[2].title, "Moment loads  ");
    EXPECT_EQ(capture_.shown[2].text, "Span nr. > number of spans");
}

}  // namespace
