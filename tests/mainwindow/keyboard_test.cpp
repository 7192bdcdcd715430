// Keyboard navigation of the beam input.

#include <string>

#include "mainwindow/keyboard.h"
#include "tests/mainwindow/beam_input_fixture.h"

namespace {

using Keyboard = Beam_input_test;

// Each Enter is pressed from wherever the previous one left the focus, so one wrong step makes the
// later expectations fail as well.
TEST_F(Keyboard, EnterLeadsThroughTheBeamInputInItsOrder) {
    Choose_spans(3);
    Focus(form->txtprosjekt);
    // With three spans the stop among the options is index 2, the chosen one, and Txtfelt[3] and
    // Txtfelt[4] are passed over on the way to Picfelt.
    QWidget* const order[] = {form->txtid,      form->Optfelt[2], form->Txtfelt[0],
                              form->Txtfelt[1], form->Txtfelt[2], form->Picfelt};
    for (QWidget* next : order) {
        SCOPED_TRACE(next->objectName().toStdString());
        Press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // Nothing was typed on the way, and the spans are as they were.
    EXPECT_EQ(Text(form->txtprosjekt), "Project 1");
    EXPECT_EQ(Text(form->Txtfelt[0]), "5.000");
    EXPECT_EQ(nspans, 3);
    EXPECT_TRUE(messages.messages.empty());
}

// The start-up beam has two spans, so Txtfelt[1] is the last length. Picfelt takes no
// Qt::TabFocus, so Qt's own focus chain would not stop there; the second Tab has to be handled by
// the program.
TEST_F(Keyboard, TabInASpanBoxMovesToTheNextSpanBox) {
    Focus(form->Txtfelt[0]);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Txtfelt[1]);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Picfelt);
}

TEST_F(Keyboard, EnterOnTheSpanCountOptions) {
    struct Case {
        int spans;
        int to_option;  // -1: to the first span box
    };
    // Enter on the options for 1 to 4 spans goes on to the lengths, while the option for 5 spans
    // leads back to the first option, Optfelt[0], with nspans still 5.
    for (const Case c : {Case{1, -1}, Case{2, -1}, Case{3, -1}, Case{4, -1}, Case{5, 0}}) {
        SCOPED_TRACE(c.spans);
        Choose_spans(c.spans);
        Focus(form->Optfelt[static_cast<size_t>(c.spans - 1)]);
        Press(Qt::Key_Return);
        QWidget* expected =
            c.to_option < 0 ? static_cast<QWidget*>(form->Txtfelt[0]) : form->Optfelt[static_cast<size_t>(c.to_option)];
        EXPECT_EQ(QApplication::focusWidget(), expected);
        EXPECT_EQ(nspans, c.spans) << "moving the focus chooses nothing";
    }
}

TEST_F(Keyboard, ADigitOnASpanCountOptionStartsTheFirstLength) {
    for (const int spans : {1, 3, 4, 5}) {
        SCOPED_TRACE(spans);
        Choose_spans(spans);
        Focus(form->Optfelt[static_cast<size_t>(spans - 1)]);
        // The digit replaces what the box held: from the second pass on that is "75.000", and the
        // text must still become "7".
        Press(Qt::Key_7, "7");
        EXPECT_EQ(Text(form->Txtfelt[0]), "7");
        EXPECT_EQ(QApplication::focusWidget(), form->Txtfelt[0]);
        EXPECT_TRUE(Is_green(form->Txtfelt[0]));
        // Further digits go on after it; leaving the box takes the length.
        Press(Qt::Key_5, "5");
        EXPECT_EQ(Text(form->Txtfelt[0]), "75");
        Leave();
        // ffl_s counts spans from 1 and Txtfelt from 0, so ffl_s[1] belongs to Txtfelt[0].
        EXPECT_FLOAT_EQ(ffl_s[1], 75.0f);
        EXPECT_EQ(Text(form->Txtfelt[0]), "75.000");
    }
    // "0" is no length to start with.
    Focus(form->Optfelt[4]);
    // The loop ended with five spans, so Optfelt[4] is the chosen option here.
    Press(Qt::Key_0, "0");
    EXPECT_EQ(QApplication::focusWidget(), form->Optfelt[4]);
    EXPECT_EQ(Text(form->Txtfelt[0]), "75.000");
}

TEST_F(Keyboard, OtherKeysReachTheBoxes) {
    Focus(form->Txtfelt[0]);
    EXPECT_TRUE(form->Txtfelt[0]->hasSelectedText()) << "the whole text is selected";
    Press(Qt::Key_8, "8");
    Press(Qt::Key_Comma, ",");
    Press(Qt::Key_5, "5");
    EXPECT_EQ(Text(form->Txtfelt[0]), "8,5");
    EXPECT_EQ(QApplication::focusWidget(), form->Txtfelt[0]);
    // Moving the focus away stores the length, with the comma read as the decimal sign: "8,5"
    // gives 8.5.
    Focus(form->txtprosjekt);
    EXPECT_FLOAT_EQ(ffl_s[1], 8.5f);
}

TEST_F(Keyboard, ASpanBoxEnteredWhileTheProgramFillsTheWindowIsNotColoured) {
    data_loading = true;
    // The flag matters at the moment the focus arrives. It is cleared straight afterwards, so the
    // next box entered turns green as usual.
    Focus(form->Txtfelt[1]);
    data_loading = false;
    EXPECT_TRUE(Is_white(form->Txtfelt[1]));
    EXPECT_TRUE(form->Txtfelt[1]->hasSelectedText());
    Focus(form->Txtfelt[0]);
    EXPECT_TRUE(Is_green(form->Txtfelt[0]));
}

TEST_F(Keyboard, TheProjectTextsAreStoredInSixtyCharacters) {
    struct Case {
        Text_box* box;
        Fixed_text<60>* stored;
        std::string typed;
        std::string expected;
    };
    const std::string seventy(70, 'x');
    const Case cases[] = {
        {form->txtid, &project_id, seventy, std::string(60, 'x')},
        {form->txtid, &project_id, "B12", "B12" + std::string(57, ' ')},
        {form->txtprosjekt, &project_name, "Bru over elva ø" + std::string(50, 'y'),
         "Bru over elva ø" + std::string(45, 'y')},
        {form->txtprosjekt, &project_name, "", std::string(60, ' ')},
    };
    // The order counts: "B12" follows sixty x's in the same project_id, so its 57 spaces show that
    // nothing of the longer text remains. Length is in characters, not UTF-8 bytes: 15 up to and
    // including "ø" plus 45 of the 50 y's make 60.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.box, QString::fromStdString(c.typed));
        EXPECT_TRUE(Is_green(c.box));
        Leave();
        EXPECT_EQ(c.stored->str(), c.expected);
        EXPECT_TRUE(Is_white(c.box));
    }
}

}  // namespace
