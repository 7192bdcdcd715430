// The Help menu (the two manuals and the about box) and the design-situation
// button that opens the load-combination window of the annex.

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "mainwindow/frm_about.h"
#include "mainwindow/reference_windows.h"
#include "platform/dialogs.h"
#include "platform/open_document.h"
#include "settings/combination_info_windows.h"
#include "tests/mainwindow/main_window_fixture.h"

namespace {

// Triggers the Help menu items and the design-situation button of a real main window and observes
// the outcome: documents handed to the desktop, messages, or a modal window. The globals
// help_path, lang, annex and data_loading steer the commands and are read when a command runs, so
// a test can change them between two triggers on the same form. The fixture points help_path at
// the built manuals, and Modal_window_of closes the windows that would otherwise block the test.
QString Built_help_folder() { return QCoreApplication::applicationDirPath() + "/Help/"; }

class Reference_windows_test : public Main_window_test {
protected:
    void SetUp() override {
        Main_window_test::SetUp();
        saved_help_path = help_path;
        // The trailing slash of the folder matters, because file names are appended to it
        // directly.
        help_path = Built_help_folder().toStdString();
        data_loading = false;
    }
    void TearDown() override {
        // These globals outlive the test. lang is not among them because Main_window_test::SetUp
        // sets it afresh.
        help_path = saved_help_path;
        data_loading = false;
        annex = "Euc";
        Main_window_test::TearDown();
    }

    // Runs `command`; on the next turn of the event loop records the modal
    // window that came up (if any) and closes it.
    QString Modal_window_of(const std::function<void()>& command) {
        // Stays like this only if the timer never fires, which keeps that case apart from the
        // empty name that means no modal window came up.
        QString name = "(nothing ran)";
        // Queued before the command runs, because a modal dialog keeps command() from returning;
        // the timer then fires inside the dialog's own event loop.
        QTimer::singleShot(0, qApp, [&name] {
            QWidget* modal = QApplication::activeModalWidget();
            name = modal ? modal->objectName() : QString();
            // Rejecting the dialog ends its event loop and lets command() return.
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        command();
        // Without a dialog no event loop has run yet, so the timer is still pending. It must fire
        // here, while name, which it holds by reference, still exists.
        QApplication::processEvents();
        return name;
    }

    std::string saved_help_path;
    // Collects messages for the whole test, so a test with several cases clears it between them.
    Message_capture messages;
};

TEST_F(Reference_windows_test, BothManualsAreBuiltAsValidPdfBesideTheProgram) {
    struct Manual {
        const char* file;
        const char* title;
        int min_pages;
    };
    for (const auto& [file, title, min_pages] : {Manual{theory_manual_name, "Vexo EC Theory Manual", 5},
                                                 Manual{update_information_name, "Vexo EC Update Information", 1}}) {
        SCOPED_TRACE(file);
        const QString path = Built_help_folder() + file;
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        QProcess pdfinfo;
        pdfinfo.start("pdfinfo", {path});
        // Also false when pdfinfo cannot be started at all, hence the hint in the message.
        ASSERT_TRUE(pdfinfo.waitForFinished(30000)) << "pdfinfo (poppler-utils) must be installed";
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        EXPECT_EQ(pdfinfo.exitCode(), 0) << pdfinfo.readAllStandardError().toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") + title))) << info.toStdString();
        // A line "Pages:   12" captures 12, which passes the minimum of 5 for the theory manual.
        const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        ASSERT_TRUE(pages.hasMatch());
        EXPECT_GE(pages.captured(1).toInt(), min_pages);
    }
}

TEST_F(Reference_windows_test, HelpMenuOpensTheManualsThroughTheDesktop) {
    for (QAction* item : {form->mnuman, form->mnuUpdate, form->mnuabout})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    // Must be in place before the triggers, so that the paths are recorded and no viewer is
    // started.
    Open_document_capture opener;
    form->mnuman->trigger();
    form->mnuUpdate->trigger();
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[0], Built_help_folder() + "Vexo EC Theory Manual.pdf");
    EXPECT_EQ(opener.opened[1], Built_help_folder() + "Vexo EC Update Information.pdf");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Reference_windows_test, AMissingManualOrViewerIsReportedWithTheFileName) {
    // The directory exists but has no Help folder in it, so neither manual can be found.
    QTemporaryDir empty;
    help_path = (empty.path() + "/Help/").toStdString();
    struct Case {
        const char* lang;
        const char* begins;
    };
    for (const Case& c : {Case{"Eng", "The manual was not found:"}, Case{"Nor", "Finner ikke manualen:"}}) {
        lang = c.lang;
        messages.messages.clear();
        // A new capture for each language, so an empty list speaks for this pass alone.
        Open_document_capture opener;
        form->mnuman->trigger();
        form->mnuUpdate->trigger();
        EXPECT_TRUE(opener.opened.empty()) << "nothing is handed to the desktop";
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_TRUE(messages.messages[0].text.startsWith(c.begins));
        EXPECT_TRUE(messages.messages[0].text.endsWith(QString::fromStdString(help_path) + theory_manual_name));
        EXPECT_TRUE(messages.messages[1].text.endsWith(QString::fromStdString(help_path) + update_information_name));
        EXPECT_EQ(messages.messages[0].icon, Message_icon::exclamation);
    }
    // The manual is there, but no viewer starts.
    lang = "Eng";
    help_path = Built_help_folder().toStdString();
    messages.messages.clear();
    // With false the capture still records the path but reports that opening failed, so one opened
    // entry and one message are expected together.
    Open_document_capture failing(false);
    form->mnuman->trigger();
    ASSERT_EQ(failing.opened.size(), 1u);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.startsWith("No program could be started to show the manual:"));
    EXPECT_TRUE(messages.messages[0].text.endsWith(Built_help_folder() + theory_manual_name));
}

TEST_F(Reference_windows_test, AboutItemShowsTheAboutBoxModal) {
    EXPECT_EQ(Modal_window_of([this] { form->mnuabout->trigger(); }).toStdString(), "frmAbout");
}

TEST_F(Reference_windows_test, DesignSituationButtonOpensTheWindowOfTheAnnex) {
    // Annex codes are three characters long, so "Uk " carries a trailing space.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Euc", "frm_V_loadcomb_ec"},  {"Swe", "frm_V_loadcomb_sw"}, {"Nor", "frm_V_loadcomb_no"},
        {"Den", "frm_V_loadcomb_den"}, {"Uk ", "frm_V_loadcomb_uk"}, {"Fin", "frm_V_loadcomb_fin"},
        {"Use", "frm_V_loadcomb_user"}};
    for (const auto& [code, window] : cases) {
        annex = code;
        EXPECT_EQ(Modal_window_of([this] { form->Cmd_610a_b->click(); }).toStdString(), window) << code;
    }
    // An unknown or blank annex opens no window: the result is the empty name, not "(nothing
    // ran)".
    for (const char* code : {"Xyz", "   "}) {
        annex = code;
        EXPECT_EQ(Modal_window_of([this] { form->Cmd_610a_b->click(); }).toStdString(), "") << code;
    }
    // Nothing while the program fills its controls.
    annex = "Euc";
    data_loading = true;
    EXPECT_EQ(Modal_window_of([this] { form->Cmd_610a_b->click(); }).toStdString(), "");
    // The click must leave the flag as it found it, since it belongs to whoever is filling the
    // controls; TearDown clears it.
    EXPECT_TRUE(data_loading);
}

}  // namespace
