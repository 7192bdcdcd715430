// A dialog shown for real in a test fails that test and is closed at once,
// instead of waiting for a click: the suite fails rather than hangs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/dialogs.h"
#include "tests/support/ui/real_dialogs.h"

namespace {

QString Open_dialog_titled(const QString& title) {
    File_request request;
    request.title = title;
    return File_dialog(request);
}

TEST(Real_dialogs, AMessageBoxFailsTheTestAndIsClosed) {
    // Yes/No: a box whose close button does nothing.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(Message_box(QStringLiteral("Nobody clicks this"), QStringLiteral("Shown"), msgbox::yes_no),
                  msgbox::answer_no),
        "a real message box was shown: title \"Shown\", text \"Nobody clicks this\"");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Real_dialogs, AFileDialogFailsTheTestAndIsClosed) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Open_dialog_titled(QStringLiteral("Open it")), QString()),
                            "a real file dialog was shown: title \"Open it\"");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Real_dialogs, ExpectedOnesAreNoFailure) {
    Real_dialogs_expected expected;
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    EXPECT_EQ(Message_box(QStringLiteral("Closed by the test")), msgbox::answer_ok);
}

}  // namespace
