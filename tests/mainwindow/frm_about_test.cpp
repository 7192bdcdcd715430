// The about box: its lines by language and annex, what a click closes, the
// links through the desktop opener and the hover underline.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <string>

#include "analysis/data_model.h"
#include "mainwindow/frm_about.h"
#include "platform/dialogs.h"
#include "platform/open_document.h"
#include "platform/style.h"
#include "tests/support/ui/picture_checks.h"

namespace {

// Shared setting for the about box tests. The box takes its lines from globals, so each test sets
// them first and constructs frmAbout afterwards.
class About_box_test : public ::testing::Test {
protected:
    // All five globals are set anew before each test, which leaves a test free to change them. The
    // colour 0x005598 reads as red 0x00, green 0x55, blue 0x98, that is the QColor(0, 85, 152) the
    // tests compare with.
    void SetUp() override {
        Apply_program_style(*qApp);
        lang = "Eng";
        annex = "Euc";
        version_text = "1.3.1";
        program_title = "Vexo EC";
        about_colour = 0x005598;
    }
    void TearDown() override {
        lang = "Eng";
        annex = "Euc";
    }

    // Sends a left press and release at the centre of w. sendEvent returns after the handlers have
    // run, so a test can look at the result at once. The release carries Qt::NoButton as its held
    // buttons because the left one is already up by then.
    static void Click(QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    // Sends a move with no button held. Qt hands such a move to a widget's own handlers only when
    // the widget has mouse tracking on, so the hover tests depend on that too.
    static void Move_over(QWidget* w, QPointF at = {2, 2}) {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // Collects the messages shown during a test. It lives as long as the fixture object, so a test
    // that counts them in a loop must clear the list on each pass.
    Message_capture messages;
};

TEST_F(About_box_test, LinesFollowLanguageAndAnnex) {
    struct Case {
        const char* lang;
        const char* annex;
        const char* caption;
        const char* version;
        const char* description;
    };
    // Annex "Use" gives a description without "+ NA"; the other annexes here have it, with a
    // trailing space that belongs to the compared text.
    const Case cases[] = {
        {"Nor", "Use", "Om Vexo EC3", "Versjon:  1.3.1", "Bjelkeprogram ifølge EC3"},
        {"Nor", "Nor", "Om Vexo EC3", "Versjon:  1.3.1", "Bjelkeprogram ifølge EC3 + NA "},
        {"Eng", "Swe", "About Vexo EC3", "Version:  1.3.1", "Beam program according to EC3 + NA "},
        {"Eng", "Use", "About Vexo EC3", "Version:  1.3.1", "Beam program according to EC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.annex);
        lang = c.lang;
        annex = c.annex;
        // A title unlike the caption shows that ab1 follows program_title while the window caption
        // does not.
        program_title = std::string("title of ") + c.annex;
        frmAbout box;
        EXPECT_EQ(box.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(box.ab1->text().toStdString(), program_title);
        EXPECT_EQ(box.ab2->text().toStdString(), c.version);
        EXPECT_EQ(box.ab3->text().toStdString(), c.description);
        EXPECT_EQ(box.ab4->text().toStdString(), about_copyright_line);
        // The same four lines must also stand in the global about_lines once the box is
        // constructed.
        EXPECT_EQ(about_lines.about_title, program_title);
        EXPECT_EQ(about_lines.about_version, c.version);
        EXPECT_EQ(about_lines.about_text, c.description);
        EXPECT_EQ(about_lines.about_copyright, about_copyright_line);
    }
    frmAbout box;
    const QColor colour(0, 85, 152);
    for (QLabel* label : {box.ab1, box.ab5, box.ab6})
        EXPECT_EQ(label->palette().color(QPalette::WindowText), colour) << label->objectName().toStdString();
    EXPECT_EQ(box.ab5->text().toStdString(), about_web_host);
    EXPECT_EQ(box.ab6->text().toStdString(), about_mail_address);
}

TEST_F(About_box_test, PictureTitleVersionAndDescriptionCloseItTheOthersDoNot) {
    // Declared outside the loop so that it counts over all seven boxes: one opening from ab5 and
    // one from ab6 make the 2 expected at the end.
    Open_document_capture opener;
    for (const char* name : {"Picture5", "ab1", "ab2", "ab3", "ab4", "ab5", "ab6"}) {
        SCOPED_TRACE(name);
        // A new box for each control, since the click before may have closed the last one.
        frmAbout box;
        box.show();
        QApplication::processEvents();
        auto* control = box.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        Click(control);
        // A std::string, so that the comparisons below are of text and not of pointers.
        const std::string n = name;
        const bool closes = n == "Picture5" || n == "ab1" || n == "ab2" || n == "ab3";
        EXPECT_EQ(box.isVisible(), !closes);
    }
    // The links did not close it, and did open.
    EXPECT_EQ(opener.opened.size(), 2u);
}

TEST_F(About_box_test, LinksOpenThroughTheDesktopAndAFailureSaysSo) {
    {
        // Opening succeeds here. The block ends this capture before the loop below makes one that
        // reports failure.
        Open_document_capture opener(true);
        frmAbout box;
        box.show();
        Click(box.ab5);
        Click(box.ab6);
        ASSERT_EQ(opener.opened.size(), 2u);
        EXPECT_EQ(opener.opened[0].toStdString(), std::string("http://") + about_web_host);
        EXPECT_EQ(opener.opened[1].toStdString(), std::string("mailto:") + about_mail_address);
        EXPECT_TRUE(messages.messages.empty());
    }
    for (const char* language : {"Eng", "Nor"}) {
        lang = language;
        // Without this the second language would find four messages instead of two.
        messages.messages.clear();
        Open_document_capture opener(false);
        frmAbout box;
        box.show();
        Click(box.ab5);
        Click(box.ab6);
        ASSERT_EQ(messages.messages.size(), 2u);
        for (const Message_record& m : messages.messages) {
            // The same English text, with its outer spaces, is expected under both languages.
            EXPECT_EQ(m.text.toStdString(), " There was an error when trying to open a default browser ");
            EXPECT_EQ(m.icon, Message_icon::exclamation);
        }
        EXPECT_TRUE(box.isVisible());
    }
}

TEST_F(About_box_test, LinksUnderlineUnderTheMouseUntilItReachesTheFreeArea) {
    frmAbout box;
    box.show();
    EXPECT_FALSE(box.ab5->font().underline());
    Move_over(box.ab5);
    EXPECT_TRUE(box.ab5->font().underline());
    EXPECT_FALSE(box.ab6->font().underline());
    // Onto another label: the link stays underlined.
    Move_over(box.ab4);
    // Moves over ab4 and ab1 must not count as moves over the window itself, which would take the
    // underline off.
    Move_over(box.ab1);
    EXPECT_TRUE(box.ab5->font().underline());
    Move_over(box.ab6);
    EXPECT_TRUE(box.ab6->font().underline());
    // The free area of the window takes both off.
    Move_over(&box, {box.width() - 3.0, box.height() - 3.0});
    EXPECT_FALSE(box.ab5->font().underline());
    EXPECT_FALSE(box.ab6->font().underline());
}

// The box at its design size of 6000 x 3360 twips (400 x 224 pixels): the
// program's picture at (16, 16), 96 square, on white with the beam and its
// supports in the about colour and the moment line in red; the title and
// the two links in the about colour, the version and the description in
// black; the rule across at y 128.
TEST_F(About_box_test, Grab) {
    using namespace test_pictures;
    lang = "Eng";
    annex = "Nor";
    program_title = "Vexo EC+NA/Norway";
    frmAbout box;
    box.show();
    QApplication::processEvents();
    const QImage picture = box.grab().toImage();
    const QByteArray out = qgetenv("VEXO_TEST_OUTPUT");
    // The picture is written only when the variable is set, and before the checks, so it is there
    // to look at when one of them fails.
    if (!out.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(out));
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(out) + "/about_box.png"));
    }

    // Fatal on a mismatch, because every position below is a pixel of a 400 x 224 picture.
    ASSERT_EQ(picture.size(), QSize(400, 224));
    const QColor about(0, 85, 152);
    auto about_coloured = [&](const QColor& c) { return Near(c, about, 40); };
    const QRect program_picture(16, 16, 96, 96);
    EXPECT_EQ(picture.pixelColor(18, 18), QColor(Qt::white));
    EXPECT_GT(Count(picture, program_picture, about_coloured), 150);
    EXPECT_GT(Count(picture, program_picture, Reddish), 60);
    // The program picture ends at 16 + 96 = 112, so these two areas are all that lies to its right
    // and all below it on the left: no red may spill there.
    EXPECT_EQ(Count(picture, QRect(112, 0, 288, 224), Reddish), 0);
    EXPECT_EQ(Count(picture, QRect(0, 112, 112, 112), Reddish), 0);

    const QRect title(128, 16, 256, 28), version(128, 52, 256, 19), description(128, 76, 256, 19);
    const QRect web(16, 166, 368, 19), mail(16, 190, 368, 19);
    EXPECT_EQ(Text_lines(picture, title, about_coloured), 1);
    for (const QRect& black : {version, description}) {
        EXPECT_EQ(Text_lines(picture, black, Dark), 1);
        EXPECT_EQ(Count(picture, black, about_coloured), 0);
    }
    for (const QRect& link : {web, mail}) EXPECT_EQ(Text_lines(picture, link, about_coloured), 1);

    // A pixel near the bottom right corner, clear of every text area, gives the window's
    // background, so the rule is found whatever colour the style uses.
    const QColor background = picture.pixelColor(395, 219);
    auto drawn = [&](const QColor& c) { return !Near(c, background, 12); };
    // The strip covers y 127 to 130. A rule one pixel high and 368 wide passes with at most 7
    // pixels missing.
    EXPECT_GT(Count(picture, QRect(16, 127, 368, 4), drawn), 360);
    EXPECT_EQ(Count(picture, QRect(16, 114, 368, 10), drawn), 0);  // nothing between picture and rule
}

}  // namespace
