// The key helpers the section panel and the setup window use.

#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/text_box_filter.h"

namespace {

// A window of its own with two boxes.
class Key_helpers : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(a);
        layout->addWidget(b);
        window.show();
        window.activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        a->setFocus();
        // Leaves no focus event of the set-up waiting when a test begins.
        Focus_events::Flush();
    }
    QWidget window;
    Text_box* a = new Text_box(&window, "a");
    Text_box* b = new Text_box(&window, "b");
};

TEST_F(Key_helpers, MoveOnKeyMovesOnItsTriggerAndPassesEveryOtherKey) {
    struct Case {
        int16_t key;
        int16_t trigger;
        bool moves;
    };
    // Each trigger is tried with its own key and with others: 13 on key_enter moves, 32 on
    // key_enter does not.
    for (const Case c : {Case{13, key_enter, true}, Case{32, key_enter, false}, Case{32, key_space, true},
                         Case{13, key_space, false}, Case{9, key_enter, false}, Case{'5', key_enter, false}}) {
        SCOPED_TRACE(std::to_string(c.key) + " on " + std::to_string(c.trigger));
        // A case that moves leaves the focus in b, so every case starts by putting it back.
        a->setFocus();
        int16_t key = c.key;
        Move_on_key(key, b, c.trigger);
        // A key that moved the focus is used up and becomes 0, so it does nothing more; any other
        // keeps its code, as 32 stays 32.
        EXPECT_EQ(key, c.moves ? 0 : c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.moves ? b : a);
    }
}

TEST_F(Key_helpers, AFactorBoxSwallowsEnterAndTabAndKeepsTheFocus) {
    for (const int16_t k : {int16_t{13}, int16_t{9}}) {
        int16_t key = k;
        Factor_box_keypress(a, key);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(QApplication::focusWidget(), a);
    }
    // Other keys pass unchanged, so a digit can still be typed.
    int16_t key = '3';
    Factor_box_keypress(a, key);
    EXPECT_EQ(key, '3');
}

}  // namespace
