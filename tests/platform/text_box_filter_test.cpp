// A click on a button while a box holds a refused entry: the box's
// LostFocus runs first and answers with a message box, which catches the
// click. The button is neither pressed nor left drawn as pressed; a click
// that no message answers goes through as usual.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text_box_filter.h"
#include "tests/support/ui/real_dialogs.h"

namespace {

struct Click_after_refusal : ::testing::Test {
    QWidget window;
    Text_box* box = new Text_box(&window, "box");
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &window);
    int clicks = 0;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        box->setFocus(Qt::OtherFocusReason);
        Focus_events::Flush();
        QApplication::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }

    // A press and a release on the button as the mouse delivers them: the
    // focus moves to the button first, its events queued.
    void Click_button() {
        button->setFocus(Qt::MouseFocusReason);
        const QPointF at(button->width() / 2.0, button->height() / 2.0);
        const QPointF global = button->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        pressed_after_press = button->isDown();
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &release);
        Focus_events::Flush();
    }
    bool pressed_after_press = false;
};

TEST_F(Click_after_refusal, AMessageOfTheLeftBoxCatchesTheClick) {
    for (const bool real_box : {false, true}) {
        SCOPED_TRACE(real_box ? "real message box" : "captured message");
        clicks = 0;
        box->LostFocus = [this, real_box] {
            box->setFocus(Qt::OtherFocusReason);
            if (real_box) {
                Real_dialogs_expected shown_on_purpose;
                QTimer::singleShot(0, [] {
                    if (QWidget* shown = QApplication::activeModalWidget()) shown->close();
                });
                Message_box(QStringLiteral("Input string mismatch "));
            } else {
                Message_capture capture;
                Message_box(QStringLiteral("Input string mismatch "));
            }
        };
        Click_button();
        EXPECT_FALSE(pressed_after_press);
        EXPECT_FALSE(button->isDown());
        EXPECT_EQ(clicks, 0);
        // Back in the window, the box has the focus again.
        window.activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
        Focus_events::Flush();
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST_F(Click_after_refusal, AClickThatNoMessageAnswersGoesThrough) {
    int left = 0;
    box->LostFocus = [&left] { ++left; };
    Click_button();
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(pressed_after_press);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
