/*
 * Checks the platform layer's dialogs, settings store, unit conversion and program style through
 * their free functions. Most dialog tests first put a capture object on the stack; while it lives,
 * calls such as Message_box and File_dialog are recorded in it and answered from its `answers`, so
 * nothing waits for a click. The last test works the other way round: it lets message boxes really
 * open, measures them and closes each from a timer. The style is set on the one QApplication, so
 * it stays in force for tests that run later in the same process.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include "platform/dialogs.h"
#include "platform/open_document.h"
#include "platform/settings_store.h"
#include "platform/style.h"
#include "platform/twips.h"
#include "tests/support/ui/real_dialogs.h"

namespace {

TEST(Message_box, ACapturedBoxRecordsItsTextTitleAndIcon) {
    Message_capture capture;
    // Style 48 asks for an icon and adds nothing for the buttons, which leaves a box with OK. No
    // answer was queued, so the capture gives back the first button.
    EXPECT_EQ(Message_box(std::string("Input string mismatch "), std::string(), 48), msgbox::answer_ok);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, "Input string mismatch ");
    EXPECT_EQ(capture.messages[0].title, "");
    EXPECT_EQ(capture.messages[0].icon, Message_icon::exclamation);
    EXPECT_EQ(capture.messages[0].style, 48);
}

TEST(Message_box, StyleNumbersGiveIconAndFirstButton) {
    struct Case {
        int style;
        Message_icon icon;
        int first_answer;
    };
    // A style is a sum of an icon part, a multiple of 16, and a button part below 16. 48 + 5 gives
    // the exclamation icon with Retry as first button; 32 + 4 gives the question icon with Yes; 2
    // has no icon part, so only its buttons show, with Abort first.
    const Case cases[] = {
        {0, Message_icon::none, msgbox::answer_ok},
        {16, Message_icon::critical, msgbox::answer_ok},
        {64, Message_icon::information, msgbox::answer_ok},
        {32 + 4, Message_icon::question, msgbox::answer_yes},
        {48 + 5, Message_icon::exclamation, msgbox::answer_retry},
        {2, Message_icon::none, msgbox::answer_abort},
        {1, Message_icon::none, msgbox::answer_ok},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so at(0) is this case's box and the answer is not one left
        // from an earlier case.
        Message_capture capture;
        EXPECT_EQ(Message_box(QStringLiteral("t"), QStringLiteral("Vexo"), c.style), c.first_answer) << c.style;
        EXPECT_EQ(capture.messages.at(0).icon, c.icon) << c.style;
        EXPECT_EQ(capture.messages.at(0).title, "Vexo");
    }
}

TEST(Message_box, AnswersAreHandedBackInTurnAndCapturesNest) {
    Message_capture outer;
    {
        // While it lives the inner capture takes the boxes in place of the outer one; the end of
        // the block hands them back.
        Message_capture inner;
        inner.answers = {msgbox::answer_cancel, msgbox::answer_retry};
        // Button style 5 has Retry first, so Cancel here can come only from the queue, and from
        // its front.
        EXPECT_EQ(Message_box(QStringLiteral("1"), {}, 5), msgbox::answer_cancel);
        EXPECT_EQ(Message_box(QStringLiteral("2"), {}, 5), msgbox::answer_retry);
        EXPECT_EQ(inner.messages.size(), 2u);
    }
    Message_box(QStringLiteral("3"));
    // Exactly one message shows two things: boxes 1 and 2 did not leak into the outer capture, and
    // box 3 reached it once the inner one was gone.
    ASSERT_EQ(outer.messages.size(), 1u);
    EXPECT_EQ(outer.messages[0].text, "3");
}

TEST(File_dialog, ACaptureRecordsTheRequestAndAnEmptyAnswerIsACancel) {
    File_capture capture;
    // Three calls meet two answers: the path, then an empty string, then a list that is used up.
    // The last two both return "", so a caller sees no difference between them.
    capture.answers = {QStringLiteral("/tmp/beam.vxc"), QString()};
    File_request request;
    request.kind = File_request::Kind::save;
    request.title = "Save As";
    request.filter = "*.vxc";
    request.default_suffix = "vxc";
    request.initial_folder = "/tmp";
    EXPECT_EQ(File_dialog(request), "/tmp/beam.vxc");
    EXPECT_EQ(File_dialog(request), "");
    EXPECT_EQ(File_dialog(request), "");  // nothing left: a cancel
    // A cancelled call is recorded like any other, also when no answer was left for it.
    ASSERT_EQ(capture.requests.size(), 3u);
    EXPECT_EQ(capture.requests[0].title, "Save As");
    EXPECT_EQ(capture.requests[0].kind, File_request::Kind::save);
}

TEST(Printer_dialog, ACaptureCountsAndAnswers) {
    Printer_capture capture;
    // The third call finds the list used up and returns false, as a cancel does.
    capture.answers = {false, true};
    capture.output_file = "/tmp/vexo-platform-test.pdf";
    QPrinter printer;
    EXPECT_FALSE(Printer_dialog(printer));
    EXPECT_TRUE(Printer_dialog(printer));
    EXPECT_FALSE(Printer_dialog(printer));
    EXPECT_EQ(capture.calls, 3);
    // The test never sets a file name on the printer itself; it gets there through Printer_dialog.
    EXPECT_EQ(printer.outputFileName(), capture.output_file);
}

TEST(Open_document, ACaptureLaunchesNothing) {
    // The constructor's argument is what Open_document will return, so false plays a document that
    // could not be opened. The address is recorded all the same.
    Open_document_capture capture(false);
    EXPECT_FALSE(Open_document(QStringLiteral("mailto:post@example.com")));
    ASSERT_EQ(capture.opened.size(), 1u);
    EXPECT_EQ(capture.opened[0], "mailto:post@example.com");
}

TEST(Settings_store, ValuesLiveUnderApplicationSectionAndKey) {
    const QString app = QStringLiteral("Vexo platform test");
    // These two reads have to come before the first save: they show that a missing key gives "" or
    // the default passed in.
    EXPECT_EQ(Get_setting(app, "Recent", "File1"), "");
    EXPECT_EQ(Get_setting(app, "Recent", "File1", "none"), "none");
    Save_setting(app, "Recent", "File1", "/a/b.vxc");
    Save_setting(app, "Recent", "File2", "/c/d.vxc");
    // The same key in another section. It must not be counted among the values of "Recent", and
    // must outlive the deletion there.
    Save_setting(app, "Other", "File1", "x");
    EXPECT_EQ(Get_setting(app, "Recent", "File1"), "/a/b.vxc");
    const auto all = Get_all_settings(app, "Recent");
    ASSERT_EQ(all.size(), 2u);
    // Entries are pairs of key and value; File2 was saved second and comes second.
    EXPECT_EQ(all[1], std::make_pair(QStringLiteral("File2"), QStringLiteral("/c/d.vxc")));
    Delete_setting(app, "Recent", "File1");
    EXPECT_EQ(Get_setting(app, "Recent", "File1"), "");
    EXPECT_EQ(Get_setting(app, "Other", "File1"), "x");
}

// Several keys written at once: in order (a key given twice keeps the last
// value), beside the keys already there, in that section only.
TEST(Settings_store, SeveralValuesAreWrittenAtOnce) {
    const QString app = QStringLiteral("Vexo platform test, several");
    Save_setting(app, "Recent", "File3", "/kept.vxc");
    Save_settings(app, "Recent", {{"File2", "/old.vxc"}, {"File1", "/a.vxc"}, {"File2", "/b.vxc"}});
    EXPECT_EQ(Get_setting(app, "Recent", "File1"), "/a.vxc");
    EXPECT_EQ(Get_setting(app, "Recent", "File2"), "/b.vxc");
    EXPECT_EQ(Get_setting(app, "Recent", "File3"), "/kept.vxc");
    EXPECT_EQ(Get_setting(app, "Other", "File1"), "");
    // Four writes leave three entries, because the second File2 replaces the first instead of
    // adding one.
    EXPECT_EQ(Get_all_settings(app, "Recent").size(), 3u);
}

TEST(Geometry, FifteenTwipsAreOnePixel) {
    EXPECT_EQ(Twips_to_pixels(15360), 1024);
    EXPECT_EQ(Twips_to_pixels(10800), 720);
    // 22 / 15 is about 1.47 and the whole-pixel form gives 1, while the _f form keeps the
    // fraction: 7.5 / 15 = 0.5.
    EXPECT_EQ(Twips_to_pixels(22), 1);
    EXPECT_DOUBLE_EQ(Twips_to_pixels_f(7.5), 0.5);
    EXPECT_EQ(Pixels_to_twips(2), 30);
}

TEST(Style, FusionWithAnEightPointLiberationSansAndTheFontTwins) {
    Apply_program_style(*qApp);
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pointSizeF(), 8);
    // The family is found whatever its case, and a name with no twin, like Courier below, comes
    // back unchanged.
    EXPECT_EQ(Font_family("arial"), "Liberation Sans");
    EXPECT_EQ(Font_family("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(Font_family("Courier"), "Courier");
    const QFont f = Program_font("Arial", 9, true);
    EXPECT_EQ(f.family(), "Liberation Sans");
    EXPECT_TRUE(f.bold());
    // QFontInfo tells which family Qt really matched, so even a font made without Program_font has
    // to end up at the twin.
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), "Liberation Sans");
}

}  // namespace

namespace {

// A message box is at least as wide as its title needs in a title bar,
// however short its text; a long text still sets a wider box.
TEST(Message_box, IsWideEnoughForItsWholeTitle) {
    Apply_program_style(*qApp);  // the program's own font, whatever ran before
    struct Case {
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"Uniform varying loads  ", "a > b "},
        {"Jevnt fordelte laster", "Bare en jevnt fordelt last pr. felt"},
        {"Feltlengde", "Feltlengde mangler"},
    };
    Real_dialogs_expected real_boxes;  // each closed by its case's timer
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        // Both stay at their start values if the timer finds no box, and then the checks on title
        // and width fail.
        int width = 0;
        QString shown_title;
        // The timer must be set before Message_box, which does not return until the box is closed.
        // It fires in the box's own event loop; without the close() the test would hang there.
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                width = box->width();
                shown_title = box->windowTitle();
                box->close();
            }
        });
        Message_box(QString::fromUtf8(c.text), title, msgbox::exclamation);
        EXPECT_EQ(shown_title, title);
        EXPECT_GE(width, Message_title_width(title));
        // Wider than the title in the program's own font with Qt's margin:
        // the desktop's title font and the title bar's buttons need more.
        EXPECT_GT(Message_title_width(title), QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100);
        // The title's share of that width holds the title set in the
        // desktop's title font, measured here: bold 11 points (GNOME's
        // default title font) in the program's family.
        QFont title_font(QApplication::font().family());
        title_font.setBold(true);
        title_font.setPointSize(11);
        // The width for an empty title is the part that does not depend on the title. Taking it
        // away leaves the title's own share, for example 300 - 180 = 120 pixels to hold the text.
        EXPECT_GE(Message_title_width(title) - Message_title_width(QString()),
                  QFontMetrics(title_font).horizontalAdvance(title));
    }
}

}  // namespace
