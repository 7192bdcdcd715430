// The print commands end to end: the start-up beam printed through the
// captured printer dialog to a PDF file and read back with poppler-utils;
// cancel, failure and the refusal to print results that are not current.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>

#include "analysis/driver.h"
#include "loads/load_boxes.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text_box_filter.h"
#include "report/print_menu.h"
#include "tests/report/report_fixture.h"
#include "tests/support/core/file_faults.h"
#include "tests/support/core/other_user.h"

namespace {

using report_test::Pdf_pages;
using report_test::Pdf_text;

class Print_menu : public report_test::Started_program {
protected:
    // Runs a print command with the dialog answering accept, printing to file.
    void Print(void (*command)(QWidget*), const QString& file, bool accept = true) {
        Printer_capture dialog;
        dialog.answers = {accept};
        dialog.output_file = file;
        command(nullptr);
        dialog_calls = dialog.calls;
    }
    Message_capture messages;
    int dialog_calls = 0;
};

TEST_F(Print_menu, PrintsTheStartUpBeamOnTwoOrThreeA4Pages) {
    const QString compressed = Pdf_path("compressed.pdf");
    Print(mnumax1_Click, compressed);
    EXPECT_TRUE(messages.messages.empty());
    ASSERT_TRUE(QFileInfo::exists(compressed));
    EXPECT_EQ(Pdf_pages(compressed), 2);
    EXPECT_TRUE(report_test::Pdf_info(compressed).contains("(A4)")) << report_test::Pdf_info(compressed).toStdString();
    EXPECT_EQ(report_mode, "");

    const QString detailed = Pdf_path("detailed.pdf");
    Print(mnumax2_Click, detailed);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(Pdf_pages(detailed), 3);
    EXPECT_EQ(report_mode, "max2");

    // The compressed command resets the mode the detailed one left.
    const QString again = Pdf_path("again.pdf");
    Print(mnumax1_Click, again);
    EXPECT_EQ(Pdf_pages(again), 2);
    EXPECT_EQ(report_mode, "");

    // Page 1 of the detailed report, for looking at.
    if (const char* out = std::getenv("VEXO_TEST_OUTPUT")) {
        QDir().mkpath(out);
        QProcess::execute("pdftoppm",
                          {"-r", "100", "-png", "-f", "1", "-l", "1", detailed, QDir(out).filePath("report_detailed")});
        QFile::remove(QDir(out).filePath("report_detailed.pdf"));
        QFile::copy(detailed, QDir(out).filePath("report_detailed.pdf"));
    }
}

TEST_F(Print_menu, ThePagesCarryTheHeaderHeadingsTablesAndStresses) {
    const QString file = Pdf_path("detailed.pdf");
    Print(mnumax2_Click, file);
    const QString page1 = Pdf_text(file, 1, 1), page2 = Pdf_text(file, 2, 2), page3 = Pdf_text(file, 3, 3);
    ASSERT_FALSE(page1.isEmpty());
    for (const QString& page : {page1, page2, page3}) {
        for (const char* text :
             {"Vexo EC", "Version 1.3.1", "Structural analysis of a continuous beam.", "Project:", "Project 1",
              "Identification:", "Beam 1", "Page:", "File:", "New File", "Date:", "Time:", "13:05:09"})
            EXPECT_TRUE(page.contains(text)) << text << "\n" << page.toStdString();
    }
    // The page cell: its number alone on the line below "Page:".
    const QString pages[] = {page1, page2, page3};
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(pages[n - 1].contains(
            QRegularExpression(QString("^\\s+%1\\s*$").arg(n), QRegularExpression::MultilineOption)))
            << n;

    for (const char* text :
         {"1.0 Material data (MPa)", "2.0 Section Properties (mm)", "3.0 Beam geometry and loadings (m,kN,kN/m,kNm)",
          "3.1", "3.2", "Psi0 (Q1) = 0.7", "Psi0 (Q2) = 0.",
          // material and section
          "Material", "E-module", "Steel", "2.10E+05", "Profile type", "Span no.", "b1=", "300.0", "tf1=", "25.0",
          "b2=", "200.0", "tf2=", "15.0", "600.0", "tw=", "12.0", "(Same section", "in all spans)"})
        EXPECT_TRUE(page1.simplified().contains(text)) << text << "\n" << page1.toStdString();

    for (const char* text : {"4.0 Results: Design situation (6.10a)", "4.1 Diagrams (kN, kNm, mm)",
                             "(Based upon Permanet load and total Variable load in all span)",
                             "4.2 Max. forces and stresses (m, kN, kNm, N/mm2)", "Max. negative moment",
                             "Max. posetive moment", "Sigma", "Tau", "Force"})
        EXPECT_TRUE(page2.simplified().contains(text)) << text << "\n" << page2.toStdString();
    EXPECT_TRUE(page3.simplified().contains("4.3 Max. and min. forces and deformations(m, kN, kNm, mm)"))
        << page3.toStdString();

    // Stresses of the start-up beam, two decimals where the window shows one:
    // q = 6.9 kN/m on two 5 m spans; support moment qL^2/8 = 21.5625 kNm
    // over Wyy of the H section; shear 5qL/8 = 21.5625 kN over Azz.
    const QString stresses = page2.simplified();
    EXPECT_TRUE(stresses.contains("8.34")) << page2.toStdString();
    EXPECT_TRUE(stresses.contains("3.21")) << page2.toStdString();
    EXPECT_TRUE(stresses.contains("21.56")) << page2.toStdString();
}

TEST_F(Print_menu, CancelPrintsNothingAndKeepsTheMode) {
    report_mode = "max2";
    const QString file = Pdf_path("cancelled.pdf");
    Print(mnumax1_Click, file, false);
    EXPECT_EQ(dialog_calls, 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "User pressed the Cancel button");
    EXPECT_EQ(messages.messages[0].title, "");
    EXPECT_EQ(messages.messages[0].icon, Message_icon::exclamation);
    EXPECT_EQ(report_mode, "max2");
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(Print_menu, AFailedPrintSaysSoAndLeavesNoFile) {
    struct Case {
        const char* name;
        QString file;
        bool zero_span;  // a span without length reaches the report
    };
    const Case cases[] = {
        {"unwritable folder", Pdf_path("missing/folder/report.pdf"), false},
        {"span without length", Pdf_path("broken.pdf"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        const float kept = ffl_s[2];
        if (c.zero_span) ffl_s[2] = 0.0f;
        Print(mnumax2_Click, c.file);
        ffl_s[2] = kept;
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_NE(messages.messages[0].text, "User pressed the Cancel button");
        EXPECT_TRUE(messages.messages[0].text.startsWith("The report could not be printed on "))
            << messages.messages[0].text.toStdString();
        EXPECT_TRUE(messages.messages[0].text.contains(c.file));
        EXPECT_FALSE(QFileInfo::exists(c.file));
    }
}

TEST_F(Print_menu, ResultsOfAStoppedAnalysisAreNotPrinted) {
    // A refused load input stops the analysis before any result.
    load_input_error = true;
    {
        Message_capture during_analysis;
        Run_calculation();
    }
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        lang = language;
        messages.messages.clear();
        const QString file = Pdf_path("stale.pdf");
        Print(mnumax2_Click, file);
        EXPECT_EQ(dialog_calls, 0);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(messages.messages[0].text.contains(lang == "Eng" ? "no current results" : "ingen gyldige"))
            << messages.messages[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    lang = "Eng";
    load_input_error = false;
    EXPECT_EQ(report_mode, "");
}

// ---- a PDF that is not whole ------------------------------------------------------------

std::vector<std::string> Listing_of(const QTemporaryDir& dir) { return file_faults::Listing(dir.path().toStdString()); }

// The finished temporary file is cut after N bytes before it is checked: at
// its start, in its middle, inside its last line ("%%EOF"), and just before
// its cross-reference table. The old PDF stays byte for byte, no temporary
// file is left, and the message says so once.
TEST_F(Print_menu, ACutPdfLeavesTheOldFileAndSaysSoOnce) {
    const QString file = Pdf_path("report.pdf");
    const std::vector<unsigned char> old = {'o', 'l', 'd', ' ', 'r', 'e', 'p', 'o', 'r', 't'};
    for (const char* language : {"Eng", "Nor"})
        for (long keep : {0L, 1000L, -3L, -200L}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(keep));
            lang = language;
            ASSERT_TRUE(file_faults::Write_all(file.toStdString(), old));
            messages.messages.clear();
            file_faults::Failing_sink disk(file_faults::Failing_sink::Cut{keep});
            Print(mnumax1_Click, file);
            EXPECT_EQ(disk.cut_files.size(), 1u);
            ASSERT_EQ(messages.messages.size(), 1u);
            const QString expected = lang == "Eng" ? "The report could not be printed on " + file + ".\nThe file " +
                                                         file + " could not be written: the written file is incomplete."
                                                   : "Rapporten kunne ikke skrives ut på " + file + ".\nFilen " + file +
                                                         " kunne ikke skrives: den skrevne filen er ufullstendig.";
            EXPECT_EQ(messages.messages[0].text, expected);
            EXPECT_EQ(messages.messages[0].icon, Message_icon::critical);
            EXPECT_EQ(file_faults::Read_all(file.toStdString()), old);
            EXPECT_EQ(Listing_of(folder), std::vector<std::string>{"report.pdf"});
        }
    lang = "Eng";
    // Uncut, the same print replaces the old file with a whole report.
    messages.messages.clear();
    Print(mnumax1_Click, file);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(Pdf_pages(file), 2);
    EXPECT_EQ(Listing_of(folder), std::vector<std::string>{"report.pdf"});
}

// What the system refuses before a page is printed: a folder that takes no
// new file, a folder in the file's place. The message names the reason.
TEST_F(Print_menu, AFolderThatRefusesTheFileSaysWhyAndKeepsWhatWasThere) {
    const QString locked = Pdf_path("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString in_locked = locked + "/report.pdf";
    ASSERT_TRUE(file_faults::Write_all(in_locked.toStdString(), {'o', 'l', 'd'}));
    const QString folder_in_place = Pdf_path("a folder.pdf");
    ASSERT_TRUE(QDir().mkpath(folder_in_place));

    Print(mnumax2_Click, folder_in_place);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "The report could not be printed on " + folder_in_place + ".\nThe file " +
                                             folder_in_place + " could not be written: a folder has the file's name.");
    EXPECT_TRUE(QFileInfo(folder_in_place).isDir());
    EXPECT_TRUE(QDir(folder_in_place).isEmpty());

    messages.messages.clear();
    if (!file_faults::Lock_folder(locked.toStdString(), true)) GTEST_SKIP() << "the folder cannot be locked here";
    Print(mnumax2_Click, in_locked);
    file_faults::Lock_folder(locked.toStdString(), false);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "The report could not be printed on " + in_locked + ".\nThe file " +
                                             in_locked + " could not be written: writing there is not permitted.");
    EXPECT_EQ(file_faults::Read_all(in_locked.toStdString()), (std::vector<unsigned char>{'o', 'l', 'd'}));
    EXPECT_EQ(file_faults::Listing(locked.toStdString()), std::vector<std::string>{"report.pdf"});
}

// A PDF chosen through a link: the file the link names takes the whole
// report, the link stays a link, and nothing else stands in either folder.
// A FIFO no one writes to in the file's place is refused at once.
TEST_F(Print_menu, APdfBehindALinkIsPrintedThroughItAndAFifoIsRefused) {
    const QString real_folder = Pdf_path("real");
    ASSERT_TRUE(QDir().mkpath(real_folder));
    const QString real = real_folder + "/report.pdf";
    ASSERT_TRUE(file_faults::Write_all(real.toStdString(), {'o', 'l', 'd'}));
    const QString link = Pdf_path("linked.pdf");
    ASSERT_TRUE(QFile::link(real, link));
    Print(mnumax1_Click, link);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(Pdf_pages(real), 2);
    EXPECT_EQ(file_faults::Listing(real_folder.toStdString()), std::vector<std::string>{"report.pdf"});

    const QString fifo = Pdf_path("fifo.pdf");
    ASSERT_TRUE(other_user::Make_fifo(fifo.toStdString()));
    Print(mnumax1_Click, fifo);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "The report could not be printed on " + fifo + ".\nThe file " + fifo +
                                             " could not be written: it is a device, a pipe or a socket, not a file.");
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// A PDF of mode 0444, printed over by a user without root's rights: refused
// before a page is printed, with the print's message and the reason.
TEST_F(Print_menu, AWriteProtectedPdfIsRefusedForAUser) {
    const QString file = Pdf_path("protected.pdf");
    ASSERT_TRUE(file_faults::Write_all(file.toStdString(), {'o', 'l', 'd'}));
    ASSERT_EQ(chmod(file.toLocal8Bit().constData(), 0444), 0);
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0777), 0);
    const QString expected = "The report could not be printed on " + file + ".\nThe file " + file +
                             " could not be written: writing there is not permitted.";
    const int seen = other_user::Run_as_nobody([&] {
        Print(mnumax1_Click, file);
        return messages.messages.size() == 1 && messages.messages[0].text == expected ? 0 : 1;
    });
    if (seen < 0) GTEST_SKIP() << "no other user to write as";
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(file_faults::Read_all(file.toStdString()), (std::vector<unsigned char>{'o', 'l', 'd'}));
    EXPECT_EQ(Listing_of(folder), std::vector<std::string>{"protected.pdf"});
}

// A read-only file system, where the machine can mount one.
TEST_F(Print_menu, AReadOnlyDiskSaysWhyAndKeepsTheOldPdf) {
    file_faults::Small_disk disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs needs root";
    const QString file = QString::fromStdString(disk.path + "/report.pdf");
    ASSERT_TRUE(file_faults::Write_all(file.toStdString(), {'o', 'l', 'd'}));
    ASSERT_TRUE(disk.Make_read_only());
    Print(mnumax1_Click, file);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "The report could not be printed on " + file + ".\nThe file " + file +
                                             " could not be written: the file system is read-only.");
    EXPECT_EQ(file_faults::Read_all(file.toStdString()), (std::vector<unsigned char>{'o', 'l', 'd'}));
    EXPECT_EQ(file_faults::Listing(disk.path), std::vector<std::string>{"report.pdf"});
}

// A real full disk where the machine allows one: Qt's PDF engine does not
// report the failed writes, the check finds the file cut short.
TEST_F(Print_menu, ARealFullDiskLeavesTheOldPdf) {
    file_faults::Small_disk disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs needs root";
    const QString file = QString::fromStdString(disk.path + "/report.pdf");
    const std::vector<unsigned char> old(5000, 'p');
    ASSERT_TRUE(file_faults::Write_all(file.toStdString(), old));
    ASSERT_GT(disk.Fill(), 0);
    Print(mnumax2_Click, file);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.startsWith("The report could not be printed on " + file + ".\n"))
        << messages.messages[0].text.toStdString();
    EXPECT_EQ(file_faults::Read_all(file.toStdString()), old);
    EXPECT_EQ(file_faults::Listing(disk.path), (std::vector<std::string>{"filler", "report.pdf"}));
}

// The print commands with the main window shown and active, a box being
// typed into when the command is chosen.
class Print_while_typing : public Print_menu {
protected:
    void SetUp() override {
        Print_menu::SetUp();
        form->show();
        form->activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != form.get(); ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form.get());
        Settle();
        messages.messages.clear();
    }
    static void Settle() {
        Focus_events::Flush();
        QApplication::processEvents();
        Focus_events::Flush();
    }
    // Types over the box's text without leaving the box.
    void Type(Text_box* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->selectAll();
        box->insert(text);
    }
};

TEST_F(Print_while_typing, TheTypedValueIsPrinted) {
    // Span 1 of the start-up beam typed to 6.5 m: q = 6.9 kN/m on spans of
    // 6.5 and 5 m over rollers gives the support moment
    // q (L1^3 + L2^3) / (8 (L1 + L2)) = 6.9 * 399.625 / 92 = 29.97 kNm, where
    // the two 5 m spans give qL^2/8 = 21.56 (and 5qL/8 = 21.56 kN of shear);
    // the shear left of the support is q L1 - (q L1 / 2 - 29.97 / L1) = 27.04.
    Type(form->Txtfelt[0], "6.5");
    const QString file = Pdf_path("typed.pdf");
    Print(mnumax1_Click, file);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(dialog_calls, 1);
    EXPECT_FLOAT_EQ(ffl_s[1], 6.5f);
    EXPECT_EQ(form->Txtfelt[0]->text(), "6.500");
    EXPECT_EQ(QApplication::focusWidget(), form->Txtfelt[0]) << "the box keeps the focus";
    const QString page1 = Pdf_text(file, 1, 1).simplified(), page2 = Pdf_text(file, 2, 2).simplified();
    EXPECT_TRUE(page1.contains("6.500")) << page1.toStdString();
    EXPECT_TRUE(page2.contains("29.97")) << page2.toStdString();
    EXPECT_TRUE(page2.contains("-27.04")) << page2.toStdString();
    EXPECT_FALSE(page2.contains("21.56")) << page2.toStdString();
    if (const char* out = std::getenv("VEXO_TEST_OUTPUT")) {
        QDir().mkpath(out);
        QProcess::execute("pdftoppm", {"-r", "100", "-png", file, QDir(out).filePath("report_typed")});
    }

    // A project name typed without leaving its box heads the pages.
    Type(form->txtprosjekt, "Bridge 9");
    const QString named = Pdf_path("named.pdf");
    Print(mnumax1_Click, named);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(Pdf_text(named, 1, 1).contains("Bridge 9"));
    EXPECT_TRUE(Pdf_text(named, 2, 2).contains("Bridge 9"));
}

TEST_F(Print_while_typing, ARefusedValueIsTheOnlyMessageAndNothingIsPrinted) {
    struct Case {
        const char* name;
        Text_box* (*box)(frmMain&);
        const char* typed;
        const char* message;
    };
    auto span_1 = [](frmMain& f) { return f.Txtfelt[0]; };
    auto flange = [](frmMain& f) { return f.Txt_b1_h; };
    const Case cases[] = {
        {"a span length that is no number", span_1, "abc", "Input string mismatch "},
        {"an empty span length", span_1, "", "Length of span is missing"},
        {"a flange width of 0", flange, "0", "b1 value is missing or 0 mm "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text_box* box = c.box(*form);
        Type(box, c.typed);
        messages.messages.clear();
        const QString file = Pdf_path("refused.pdf");
        Print(mnumax2_Click, file);
        EXPECT_EQ(dialog_calls, 0);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text.toStdString(), c.message);
        EXPECT_FALSE(messages.messages[0].text.contains("no current results"));
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(Results_are_printable());
        // Corrected, the same command prints.
        Type(box, box == form->Txt_b1_h ? "300" : "5");
        messages.messages.clear();
        Print(mnumax2_Click, file);
        EXPECT_TRUE(messages.messages.empty()) << messages.messages[0].text.toStdString();
        EXPECT_EQ(dialog_calls, 1);
        EXPECT_TRUE(QFileInfo::exists(file));
        QFile::remove(file);
    }
}

TEST_F(Print_while_typing, ALoadRowTheTypedValuesAnalysisRefusesIsTheOnlyMessage) {
    // A Q1 row on span 7 stands in its window while the flag is down (a
    // valid box of the window left after its refusal): the analysis of the
    // typed span length reads the loads again and refuses the row, and that
    // refusal is all the print says.
    load_boxes->Set_text(Load_group::Q1, Load_kind::uniform, 0, 0, "7");
    load_boxes->Set_text(Load_group::Q1, Load_kind::uniform, 1, 0, "2");
    load_input_error = false;
    Type(form->Txtfelt[0], "6.5");
    messages.messages.clear();
    const QString file = Pdf_path("refused_row.pdf");
    Print(mnumax1_Click, file);
    EXPECT_EQ(dialog_calls, 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(messages.messages[0].text.contains("no current results")) << messages.messages[0].text.toStdString();
    EXPECT_TRUE(load_input_error);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(Results_are_printable());
}

}  // namespace
