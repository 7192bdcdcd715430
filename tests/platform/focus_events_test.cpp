/*
 * Drives the focus event queue with shown widgets: setFocus moves Qt's focus at once, while the
 * GotFocus and LostFocus handlers wait until Focus_events::Flush or the event loop runs them. The
 * fixture shows a window, puts the focus into `a`, empties the queue and only then attaches
 * handlers that write to `log`. A test then replaces the handlers it cares about, moves the focus
 * or sends a key or click, and compares the log, which tells both what ran and in which order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text_box_filter.h"
#include "tests/support/ui/real_dialogs.h"

namespace {

// Counts the focus events Qt delivers to a widget, whatever their reason.
struct Focus_counter : QObject {
    int out = 0, in = 0;
    // Returning false lets each event go on to the widget, so counting changes nothing in how it
    // behaves.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) ++out;
        if (e->type() == QEvent::FocusIn) ++in;
        return false;
    }
};

// A shown, active window with two text boxes and an option button; every
// focus event is written to `log` as "got a", "lost b", ...
struct Focus_window : ::testing::Test {
    // Declared before the boxes because members are built in order and each box needs its parent.
    // As their parent, the window also deletes them.
    QWidget window;
    Text_box* a = new Text_box(&window, "a");
    Text_box* b = new Text_box(&window, "b");
    Option_button* o = new Option_button(&window, "o");
    std::vector<std::string> log;
    // True only while Move_focus is inside setFocus, so a handler can tell whether it was called
    // from within the focus change.
    bool inside_set_focus = false;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(a);
        layout->addWidget(b);
        layout->addWidget(o);
        o->setText("three spans");
        window.show();
        window.activateWindow();
        // Activation arrives through the event loop. The loop gives it at most 100 rounds, and the
        // assertion below ends the set-up if it never came.
        for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        a->setFocus(Qt::OtherFocusReason);
        // Runs what the first setFocus queued while no handler is attached yet; otherwise "got a"
        // could turn up in a test's log.
        Focus_events::Flush();
        QApplication::processEvents();
        for (Key_focus_events* e : std::vector<Key_focus_events*>{a, b, o}) {
            const std::string name = e == a ? "a" : e == b ? "b" : "o";
            // `name` is captured by copy because it is gone after this pass of the loop, long
            // before the handler runs.
            e->GotFocus = [this, name] { log.push_back("got " + name); };
            e->LostFocus = [this, name] { log.push_back("lost " + name); };
        }
    }

    void Move_focus(QWidget* to, Qt::FocusReason reason = Qt::OtherFocusReason) {
        inside_set_focus = true;
        to->setFocus(reason);
        inside_set_focus = false;
    }

    // sendEvent delivers directly to `w`, whichever widget has the focus, and returns after the
    // handler has run, so results can be checked without flushing.
    static void Press(QWidget* w, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }
};

TEST_F(Focus_window, FocusEventsRunAfterQtsFocusChangeInTheOrderTheyHappened) {
    bool ran_inside = false;
    QWidget* focus_when_lost = nullptr;
    // This takes the place of the fixture's handler, so it has to write its own log entry.
    a->LostFocus = [&] {
        ran_inside = inside_set_focus;
        focus_when_lost = QApplication::focusWidget();
        log.push_back("lost a");
    };
    Move_focus(b);
    EXPECT_TRUE(log.empty()) << "nothing may run inside the focus change";
    EXPECT_TRUE(Focus_events::Pending());
    QApplication::processEvents();  // the queue runs by itself
    EXPECT_EQ(log, (std::vector<std::string>{"lost a", "got b"}));
    EXPECT_FALSE(ran_inside);
    // The queue runs late: by the time `a` hears of its loss, the focus is already in b.
    EXPECT_EQ(focus_when_lost, b);
    EXPECT_FALSE(Focus_events::Pending());
}

TEST_F(Focus_window, ALostFocusHandlerMayShowAMessageAndPutTheFocusBack) {
    // With a capture no window opens, so the setFocus calls are the only thing that moves the
    // focus here.
    Message_capture messages;
    a->LostFocus = [&] {
        log.push_back("lost a");
        Message_box(QStringLiteral("Input string mismatch "), QString(), msgbox::exclamation);
        // Called during the flush, while b's GotFocus is still waiting. Since the focus leaves b
        // again before its turn, that event is dropped and a's own GotFocus follows.
        a->setFocus();
    };
    Move_focus(b);
    Focus_events::Flush();
    // b never counted as entered: neither its GotFocus nor its LostFocus runs.
    EXPECT_EQ(log, (std::vector<std::string>{"lost a", "got a"}));
    EXPECT_EQ(QApplication::focusWidget(), a);
    ASSERT_EQ(messages.messages.size(), 1u);
}

TEST_F(Focus_window, AFocusChangeCausedByAMessageBoxIsNoLostFocus) {
    Focus_counter qt_events;
    // The counter proves that Qt did take the focus from `a` and give it back. Without it, an
    // empty log could also mean that nothing had happened.
    a->installEventFilter(&qt_events);
    bool shown = false;
    Real_dialogs_expected real_box;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        shown = box != nullptr;
        if (box) box->close();
    });
    const int answer = Message_box(QStringLiteral("A real box"), QStringLiteral("Title"), msgbox::exclamation);
    EXPECT_TRUE(shown);
    EXPECT_EQ(answer, msgbox::answer_ok);
    // The desktop gives the window back its activation, and the box its focus.
    window.activateWindow();
    for (int i = 0; i < 100 && QApplication::focusWidget() != a; ++i) QApplication::processEvents();
    Focus_events::Flush();
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_EQ(qt_events.out, 1) << "the box took the focus away from a";
    EXPECT_EQ(qt_events.in, 1);
    // The message is evaluated only when the check fails, and then the log has a first entry.
    EXPECT_TRUE(log.empty()) << log.front();
    a->removeEventFilter(&qt_events);
}

TEST_F(Focus_window, OnlyFocusMovesThatLeaveTheBoxRaiseEvents) {
    struct Case {
        Qt::FocusReason reason;
        bool raises;
    };
    for (const Case c : {Case{Qt::ActiveWindowFocusReason, false}, Case{Qt::PopupFocusReason, false},
                         Case{Qt::TabFocusReason, true}, Case{Qt::MouseFocusReason, true}}) {
        // Only the log starts afresh; the focus stays where the last case left it. `to` is always
        // the other box, so each case is a true move: a to b, b to a, and so on.
        log.clear();
        QWidget* from = QApplication::focusWidget();
        QWidget* to = from == a ? static_cast<QWidget*>(b) : a;
        Move_focus(to, c.reason);
        Focus_events::Flush();
        // A move that counts gives two entries, one LostFocus and one GotFocus.
        EXPECT_EQ(log.size(), c.raises ? 2u : 0u) << "reason " << c.reason;
    }
}

TEST_F(Focus_window, QuietMovesRaiseNothing) {
    {
        Focus_events::Quiet quiet;
        a->hide();  // Qt moves the focus on by itself
    }
    // Flushed after `quiet` is gone: the events of the hidden box were dropped, not merely held
    // back until the end of the block.
    Focus_events::Flush();
    EXPECT_TRUE(log.empty());
    EXPECT_NE(QApplication::focusWidget(), a);
}

TEST_F(Focus_window, AnEventThatHappenedWhileLoadingRunsWithTheFlagRaised) {
    bool loading = false;
    // The queue keeps the address of this local, so it must be reset to nullptr before the test
    // returns.
    Focus_events::Set_loading_flag(&loading);
    std::vector<bool> seen;
    a->LostFocus = [&] { seen.push_back(loading); };
    b->GotFocus = [&] { seen.push_back(loading); };
    loading = true;
    Move_focus(b);
    loading = false;  // lowered before the queue runs
    Focus_events::Flush();
    Focus_events::Set_loading_flag(nullptr);
    // Both handlers see true although the flag was false at the flush: its state is remembered
    // with the event and raised again around the handler. The next check shows that it is lowered
    // afterwards.
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(loading);
}

TEST_F(Focus_window, AHandlerThatThrowsIsReportedAndTheQueueGoesOn) {
    Message_capture messages;
    // The queue catches the exception and shows its text in a critical message box. b's GotFocus,
    // next in line, must still run.
    a->LostFocus = [] { throw std::runtime_error("broken"); };
    Move_focus(b);
    Focus_events::Flush();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "broken");
    EXPECT_EQ(messages.messages[0].icon, Message_icon::critical);
    EXPECT_EQ(log, (std::vector<std::string>{"got b"}));
}

TEST_F(Focus_window, KeyPressGetsTheKeyCodeAndZeroSwallowsTheKey) {
    std::vector<int16_t> keys;
    // The key comes by reference: what the handler leaves in it decides, and 0 means that the box
    // never acts on it.
    a->KeyPress = [&](int16_t& key) {
        keys.push_back(key);
        if (key == 'x' || key == 13 || key == 9) key = 0;
    };
    a->Set_text("");
    Press(a, Qt::Key_A, "a");
    Press(a, Qt::Key_X, "x");
    Press(a, Qt::Key_Return, "\r");
    Press(a, Qt::Key_Enter, "\r");
    Press(a, Qt::Key_Backspace, "\b");
    Press(a, Qt::Key_Tab, "\t");
    Press(a, Qt::Key_Left);  // types nothing: no KeyPress
    // Return and Enter both arrive as 13, and the Left key leaves no entry.
    EXPECT_EQ(keys, (std::vector<int16_t>{'a', 'x', 13, 13, 8, 9}));
    EXPECT_EQ(a->Text(), "");  // "a" typed, then erased by the backspace; "x" swallowed
    EXPECT_EQ(QApplication::focusWidget(), a) << "a swallowed Tab moves no focus";
}

TEST_F(Focus_window, AKeyLeftAloneDoesItsUsualWork) {
    // -1 is no code that these presses give, so a handler that never ran would show.
    int16_t seen = -1;
    a->KeyPress = [&](int16_t& key) { seen = key; };
    a->Set_text("");
    Press(a, Qt::Key_5, "5");
    EXPECT_EQ(a->Text(), "5");
    Press(a, Qt::Key_Tab, "\t");
    EXPECT_EQ(seen, 9);
    EXPECT_EQ(QApplication::focusWidget(), b);
}

TEST_F(Focus_window, AKeyPressHandlerThatMovesTheFocusRaisesTheFocusEventsAfterIt) {
    a->KeyPress = [&](int16_t& key) {
        if (key != 13) return;
        key = 0;
        o->setFocus();
        // Written after the setFocus above, yet first in the log, because the focus events wait
        // until the key handler is done.
        log.push_back("key a");
    };
    Press(a, Qt::Key_Return, "\r");
    Focus_events::Flush();
    EXPECT_EQ(log, (std::vector<std::string>{"key a", "lost a", "got o"}));
}

TEST_F(Focus_window, PendingFocusEventsRunBeforeTheNextClick) {
    o->Click = [&] { log.push_back("click o"); };
    // No flush follows: the click itself has to run the two waiting events first, so that Click
    // finds the input of `a` already taken over.
    Move_focus(o, Qt::MouseFocusReason);  // as the press of a click moves it
    const QPoint at(6, o->height() / 2);  // on the indicator
    // A click needs both halves. The release names the left button as its cause but reports no
    // button as still held, hence NoButton.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, o->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(o, &e);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"lost a", "got o", "click o"}));
}

}  // namespace
