// A LostFocus handler that refuses the input puts the focus back into its box
// and shows a real (modal) message box. While the box is up, and after it
// closes until the desktop activates the window again, the window is not
// active, so no widget of it "has" the focus; the box is still the window's
// focus widget. Its GotFocus must count, or the next LostFocus, the one that
// takes the corrected input over, would be dropped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text_box_filter.h"
#include "tests/support/ui/real_dialogs.h"

namespace {

struct Focus_back_window : ::testing::Test {
    QWidget window;
    Text_box* a = new Text_box(&window, "a");
    Text_box* b = new Text_box(&window, "b");
    std::vector<std::string> log;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(a);
        layout->addWidget(b);
        window.show();
        Activate();
        a->setFocus(Qt::OtherFocusReason);
        Focus_events::Flush();
        QApplication::processEvents();
        a->GotFocus = [this] { log.push_back("got a"); };
        b->GotFocus = [this] { log.push_back("got b"); };
        b->LostFocus = [this] { log.push_back("lost b"); };
    }

    void Activate() {
        window.activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }

    // A real message box, closed as soon as it is up.
    static void Show_real_message() {
        Real_dialogs_expected real_box;
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        Message_box(QStringLiteral("Length of span is missing"), QString(), msgbox::exclamation);
    }
};

TEST_F(Focus_back_window, TheCorrectionAfterARealMessageIsTakenOver) {
    bool refuse = true;
    a->LostFocus = [&] {
        log.push_back("lost a");
        if (!refuse) return;
        refuse = false;
        a->setFocus(Qt::OtherFocusReason);  // back into the box, then the message
        Show_real_message();
    };
    b->setFocus(Qt::TabFocusReason);  // the user leaves the box
    Focus_events::Flush();
    // The desktop activates the window again, some time later.
    Activate();
    Focus_events::Flush();
    EXPECT_EQ(QApplication::focusWidget(), a);

    b->setFocus(Qt::TabFocusReason);  // corrected, left again
    Focus_events::Flush();
    EXPECT_EQ(log, (std::vector<std::string>{"lost a", "got a", "lost a", "got b"}));
}

}  // namespace
