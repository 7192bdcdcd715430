// A click into a text box whose GotFocus selects its text: the selection
// stays, so the first key typed replaces the text, as after Tab or Enter.
// Before, the press put the cursor at the click and "4" typed into "5.000"
// gave "5.0004".
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/controls.h"
#include "platform/text_box_filter.h"

namespace {

struct Text_box_click : ::testing::Test {
    QWidget window;
    Text_box* other = new Text_box(&window, "other");
    Text_box* box = new Text_box(&window, "box");

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(box);
        window.show();
        window.activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        other->setFocus(Qt::OtherFocusReason);
        Focus_events::Flush();
        box->Set_text("5.000");
        box->GotFocus = [this] { box->Select_all(); };
    }

    // A left click at x (pixels from the box's left edge), moving by `shake`
    // pixels between press and release.
    void Click(int x, int shake = 0) {
        const QPoint at(x, box->height() / 2);
        const QPoint to = at + QPoint(shake, 0);
        // As the desktop delivers a click: the focus moves first, then the
        // press reaches the box.
        if (!box->hasFocus()) box->setFocus(Qt::MouseFocusReason);
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        if (shake) {
            QMouseEvent move(QEvent::MouseMove, to, box->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, box->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(box, &release);
        Focus_events::Flush();
    }

    void Type(const QString& text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, text);
        QApplication::sendEvent(box, &key);
    }
};

TEST_F(Text_box_click, AClickThatGivesTheFocusKeepsTheSelectionOfGotFocus) {
    for (int shake : {0, 1}) {
        SCOPED_TRACE(shake);
        other->setFocus(Qt::OtherFocusReason);
        Focus_events::Flush();
        box->Set_text("5.000");
        Click(box->width() - 4, shake);  // past the end of the text
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), "5.000");
        Type("4");
        EXPECT_EQ(box->text(), "4");
    }
}

TEST_F(Text_box_click, AClickIntoTheBoxThatHasTheFocusPlacesTheCursor) {
    Click(box->width() - 4);
    Click(box->width() - 4);  // second click: the box has the focus already
    EXPECT_FALSE(box->hasSelectedText());
    Type("4");
    EXPECT_EQ(box->text(), "5.0004");
}

}  // namespace
