/*
 * Checks when the controls run their handlers and when they stay quiet. Each handler test hangs a
 * lambda on a control's Click, Change or LostFocus member, then changes the control from code or
 * as a user would, and compares a counter or a recorded list with what should have been raised.
 * The shared rule is that a write which changes nothing raises nothing, so program code may repeat
 * a write without setting off its handler again. The last test also needs a shown window, because
 * it follows the keyboard focus between two boxes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <array>

#include "platform/controls.h"

namespace {

// The two buttons share the parent frame, which makes them one exclusive group in Qt and also owns
// and deletes them. The frame is declared first because the buttons' initialisers take its
// address.
struct Option_group : ::testing::Test {
    QWidget frame;
    Option_button* a = new Option_button(&frame, "a");
    Option_button* b = new Option_button(&frame, "b");
    int clicks_a = 0, clicks_b = 0;
    void SetUp() override {
        a->Click = [this] { ++clicks_a; };
        b->Click = [this] { ++clicks_b; };
    }
};

TEST_F(Option_group, WritingTrueRaisesClickOnceAndOnlyWhenItSelects) {
    a->Set_value(true);
    EXPECT_EQ(clicks_a, 1);
    a->Set_value(true);  // already selected
    EXPECT_EQ(clicks_a, 1);
    b->Set_value(true);  // selecting b unselects a without a click of a
    EXPECT_EQ(clicks_b, 1);
    EXPECT_EQ(clicks_a, 1);
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
}

// A Qt exclusive group does not let its checked button be unchecked directly, so Set_value(false)
// has to get past that and still leave autoExclusive on. The two clicks of a are its two
// selections; the unselecting between them adds none.
TEST_F(Option_group, CodeCanUnsetTheSelectedOptionOfAnExclusiveGroup) {
    a->Set_value(true);
    a->Set_value(false);
    EXPECT_FALSE(a->Value());
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(clicks_a, 1);  // unselecting raises nothing
    // The group stays exclusive, and selecting again raises the click again.
    a->Set_value(true);
    b->Set_value(true);
    EXPECT_EQ(clicks_a, 2);
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(a->autoExclusive());
}

TEST_F(Option_group, UserClickOnTheSelectedOptionRaisesNothing) {
    a->click();
    EXPECT_EQ(clicks_a, 1);
    a->click();
    EXPECT_EQ(clicks_a, 1);
    EXPECT_TRUE(a->Value());
}

// The handler reads Value() itself, so the list also proves that the new value is in place before
// Click runs.
TEST(Check_box, ClickOnEveryChangeOfValueAndNoneOnAnUnchangedWrite) {
    Check_box box(nullptr, "Check_profilvekt");
    std::vector<bool> seen;
    box.Click = [&] { seen.push_back(box.Value()); };
    box.Set_value(false);
    box.Set_value(true);
    box.Set_value(true);
    box.click();  // the user unchecks it
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(Tab_bar, AddingTabsIsQuietAndAChangeOfTabReportsThePreviousOne) {
    Tab_bar tabs(nullptr, "sstab");
    std::vector<int> previous;
    tabs.Click = [&](int p) { previous.push_back(p); };
    for (const char* caption : {"a", "b", "c"}) tabs.Add_tab(caption);
    EXPECT_TRUE(previous.empty());
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.Set_tab(2);
    tabs.Set_tab(2);
    tabs.Set_tab(1);
    // Going 0 to 2 reports 0, the repeated 2 reports nothing, and 2 to 1 reports 2.
    EXPECT_EQ(previous, (std::vector<int>{0, 2}));
    EXPECT_EQ(tabs.Tab(), 1);
}

TEST(List_box, FillingIsQuietAndSelectingRaisesClickOnce) {
    List_box list(nullptr, "lst_opplegg_start");
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (const char* item : {"Fri", "Rulle", "Innspent"}) list.Add_item(item);
    EXPECT_EQ(list.List_index(), -1);
    EXPECT_EQ(list.List_count(), 3);
    EXPECT_EQ(list.List(1), "Rulle");
    list.Set_list_index(1);
    list.Set_list_index(1);
    EXPECT_EQ(clicks, 1);
    list.Clear();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.List_index(), -1);
    EXPECT_EQ(list.List(0), "");
}

TEST(List_box, AUserClickOnTheChosenItemIsAChoiceToo) {
    List_box list;
    list.resize(100, 100);
    list.Add_item("Free");
    list.Add_item("Simple");
    list.Set_list_index(0);
    int clicks = 0;
    // Attached after the first selection, so the count covers the mouse press alone. The press
    // leaves the row at 0, so a handler driven only by row changes would miss it.
    list.Click = [&] { ++clicks; };
    const QPoint at = list.visualItemRect(list.item(0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.List_index(), 0);
}

TEST(Text_box, ChangeOnEveryChangedTextByCodeOrTypingAndNoneOnTheSameText) {
    Text_box box(nullptr, "Txt_emod");
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.Set_text("210000");
    box.Set_text("210000");
    EXPECT_EQ(changes, 1);
    // Setting the text left the cursor at its end, so the 5 is appended.
    box.insert("5");  // as typing does
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.Text(), "2100005");
}

TEST(Text_box, BackColourIsTheEditingArea) {
    Text_box box;
    box.Set_back_colour(QColor(0, 255, 0));
    EXPECT_EQ(box.Back_colour(), QColor(0, 255, 0));
}

TEST(Control_array, OnEachHandsEveryElementItsIndex) {
    QWidget frame;
    std::array<Option_button*, 3> options{};
    for (auto& o : options) o = new Option_button(&frame);
    std::vector<int16_t> clicked;
    // The index is captured by value, since the parameter is gone when the click comes.
    On_each(options,
            [&](Option_button& o, int16_t index) { o.Click = [&clicked, index] { clicked.push_back(index); }; });
    options[2]->Set_value(true);
    options[0]->Set_value(true);
    EXPECT_EQ(clicked, (std::vector<int16_t>{2, 0}));
}

TEST(Text_box, ATakeOverThatRefusesLeavesTheRefusedTextSelected) {
    // Two boxes of a shown window; the first has the focus, its text typed
    // after the cursor was placed (nothing selected), as a menu finds it.
    QWidget window;
    Text_box first(&window), second(&window);
    window.show();
    window.activateWindow();
    // Activation comes through the event loop, so events are pumped for at most 100 rounds until
    // the window is active.
    for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
    first.setFocus();
    QApplication::processEvents();
    first.setText("abc");
    first.setCursorPosition(3);
    struct Case {
        const char* what;
        bool refuse;
        Text_box* back;  // where the refusal puts the focus
    };
    for (const Case c : {Case{"accepted", false, nullptr}, Case{"refused, focus back into the box", true, &first},
                         Case{"refused, focus into another box", true, &second}}) {
        SCOPED_TRACE(c.what);
        int left = 0;
        // The lambda refers to this round's left and c. It is therefore replaced before the focus
        // moves in the next round, and cleared after the loop.
        first.LostFocus = [&] {
            ++left;
            if (c.refuse) c.back->Focus_back();
        };
        first.setFocus();
        QApplication::processEvents();
        // Selections from the round before are dropped, or the check of the selected text could
        // pass without Take_over selecting anything.
        first.deselect();
        second.deselect();
        second.setText("12");
        EXPECT_EQ(first.Take_over(), c.refuse);
        // Holds also when the focus moves on to the second box: leaving the first one that way
        // does not run its handler again.
        EXPECT_EQ(left, 1);
        if (!c.refuse) {
            EXPECT_TRUE(first.hasFocus());
            EXPECT_FALSE(first.hasSelectedText()) << "an accepted text is left as it is";
            continue;
        }
        EXPECT_TRUE(c.back->hasFocus());
        EXPECT_EQ(c.back->selectedText(), c.back->text());
    }
    // A box without a LostFocus has nothing to take over.
    first.LostFocus = nullptr;
    EXPECT_FALSE(first.Take_over());
}

}  // namespace
