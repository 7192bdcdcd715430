// Whole pages on a PDF printer: the start-up beam's detailed report, whose
// result tables must carry the values worked out by hand, and the heaviest
// input (five spans, every load table full), whose tables must be complete
// with nothing below the bottom margin and no text over another. Every page
// is also rasterised into the build folder to be looked at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/record_files.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "report/page_breaks.h"
#include "report/page_header.h"
#include "report/print_menu.h"
#include "report/print_report.h"
#include "report/report_blocks.h"
#include "tests/report/report_fixture.h"
#include "tests/report/report_page.h"
#include "tests/report/report_words.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"
#include "tests/support/core/worst_case_beam.h"
#include "tests/support/ui/test_output.h"
#include "views/result_grid.h"

namespace {

using namespace report_tests;

QString Run_tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << args.join(' ').toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int Page_count(const QString& pdf) {
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(Run_tool("pdfinfo", {pdf})).captured(1).toInt();
}

// Every page as a PNG at 100 dpi beside the PDF.
void Rasterise(const QString& pdf) {
    const QString stem = pdf.left(pdf.size() - 4);
    Run_tool("pdftoppm", {"-r", "100", "-png", pdf, stem});
}

// No word below the bottom margin and no word over another on any page.
void Expect_nothing_below_the_margin_or_overlapping(const std::vector<Word>& words) {
    for (const Word& w : words)
        EXPECT_GE(w.y_min, report_bottom_margin - 0.5) << w.text.toStdString() << " p" << w.page;
    for (const auto& [a, b] : Overlapping_words(words))
        ADD_FAILURE() << a.text.toStdString() << " and " << b.text.toStdString() << " on page " << a.page;
}

// The program as it starts: the start-up beam read from its load windows
// and analysed.
class Printed_start_up : public report_test::Started_program {};

TEST_F(Printed_start_up, DetailedReportCarriesTheHandWorkedResults) {
    const QString pdf = Output_folder() + "/report_start_up_detailed.pdf";
    Print_detailed_pdf(pdf);
    EXPECT_EQ(Page_count(pdf), 3);
    Rasterise(pdf);
    Expect_nothing_below_the_margin_or_overlapping(Words(pdf));

    // Page 3 in reading order: the rows of span 1 at x = 0.00 ... 5.00, as
    // worked out by hand and as the result grid shows them.
    const QString text = Run_tool("pdftotext", {"-layout", "-f", "3", "-l", "3", pdf, "-"});
    const QStringList lines = text.split('\n');
    // Two equal spans of 5 m under q = 1.35 x 2 + 1.05 x 4 = 6.9 kN/m: the
    // outer reaction 3qL/8, V(x) = 3qL/8 - q x, sagging M(x) = 3qLx/8 - q x^2/2
    // (printed negative, hogging positive), the inner support moment qL^2/8.
    const double q = 6.9, L = 5, r1 = 3 * q * L / 8;
    // The result grid of the same results: span 1 from its first row, one
    // row per tenth, V max/min in columns 2/3, M max/min in 4/5 ("##0.0").
    Grid grid;
    Fill_result_grid(grid);
    const auto expect_as_grid = [&](int k, int col, const QString& printed) {
        QString shown = grid.Text(grid_first_row[1] + k, col);
        shown.replace(',', '.');
        EXPECT_FALSE(shown.isEmpty()) << "grid row " << k << " col " << col;
        EXPECT_NEAR(printed.toDouble(), shown.toDouble(), 0.05 + 1e-9) << "grid row " << k << " col " << col;
    };
    int row = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.simplified().split(' ');
        if (row > 10 || cells.size() < 3) continue;
        const bool start = row == 0 && cells[0] == "1";
        const QStringList c = start ? cells.mid(1) : cells;
        const double x = 0.5 * row;
        if (c[0] != QString::asprintf("%.2f", x)) continue;
        SCOPED_TRACE(line.toStdString());
        const double v = r1 - q * x, m = r1 * x - q * x * x / 2;
        if (row == 0) {
            EXPECT_EQ(c.mid(1, 4), QStringList({QString::asprintf("%.2f", v), "0.00", "0.00", "0.00"}));
            for (int col = 2; col <= 5; ++col) expect_as_grid(row, col, c[col - 1]);
        } else if (row == 10) {
            EXPECT_EQ(c.mid(1, 4), QStringList({"0.00", QString::asprintf("%.2f", v),
                                                QString::asprintf("%.2f", q * L * L / 8), "0.00"}));
            for (int col = 2; col <= 5; ++col) expect_as_grid(row, col, c[col - 1]);
        } else {
            // Interior rows: the shear of its sign and the sagging moment.
            EXPECT_EQ(c[1], QString::asprintf("%.2f", v));
            EXPECT_EQ(c[2], QString::asprintf("%.2f", -m));
            expect_as_grid(row, v > 0 ? 2 : 3, c[1]);
            expect_as_grid(row, -m > 0 ? 4 : 5, c[2]);
        }
        ++row;
    }
    EXPECT_EQ(row, 11);
    // Support reactions 3qL/8, 10qL/8, 3qL/8: 12.9375, 43.125, 12.9375 kN.
    const QRegularExpression reaction(QStringLiteral("^\\s*(\\d)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s*$"));
    QStringList reactions;
    bool in_reactions = false;
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("Support Reactions"))) in_reactions = true;
        const auto m = reaction.match(line);
        if (in_reactions && m.hasMatch()) reactions << m.captured(1) + " " + m.captured(2) + " " + m.captured(5);
    }
    EXPECT_EQ(reactions, QStringList({"1 12.94 0.00", "2 43.13 0.00", "3 12.94 0.00"}));
}

// Texts that stood almost on each other: the lines of the notes of the
// section table, and each heading below a group of load tables, whose
// uniform table has five rows whatever it holds.
TEST_F(Printed_start_up, StackedLinesAndTheHeadingsBelowTheLoadTablesKeepAGap) {
    for (const char* language : {"Eng", "Nor"}) {
        SCOPED_TRACE(language);
        lang = language;
        const QString pdf = Output_folder() + "/report_gaps_" + language + ".pdf";
        std::vector<Draw_call> calls;
        {
            report_test::Pdf_canvas printed(pdf);
            Print_report(*printed.canvas);
            calls = printed.Calls();
        }
        Rasterise(pdf);
        const std::vector<Word> words = Words(pdf);

        // The section table's box runs from y 245 down to 217; its second
        // column (x 37 to 58) holds "Profile- / dimension" and the note.
        std::vector<Word> column;
        for (const Word& w : words)
            if (w.page == 1 && w.x_min > 37.5 && w.x_min < 58 && w.y_max < 240 && w.y_min > 216) column.push_back(w);
        std::sort(column.begin(), column.end(), [](const Word& a, const Word& b) { return a.y_max > b.y_max; });
        std::vector<Word> lines;  // the first word of each line, top down
        for (const Word& w : column)
            if (lines.empty() || lines.back().y_max - w.y_max > 1.0) lines.push_back(w);
        ASSERT_EQ(lines.size(), lang == "Eng" ? 4u : 5u);
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_GE(lines[i - 1].y_min - lines[i].y_max, 0.4)
                << lines[i - 1].text.toStdString() << " over " << lines[i].text.toStdString();
        EXPECT_GE(lines.back().y_min, 217 + 0.3) << "inside the box";

        // Each heading below the tables: a gap under the uniform table's
        // bottom line (x 15 to 42) above it, on the calls and on the page.
        const QString headings[] = {
            lang == "Eng" ? "Variable loads Q1: " : "Variabel last Q1: ",
            lang == "Eng" ? "Variable loads Q2: " : "Variabel last Q2: ",
            lang == "Eng" ? "3.2  Plots of beam and loadings " : "3.2  Plot av bjelke og laster"};
        for (const QString& heading : headings) {
            SCOPED_TRACE(heading.toStdString());
            const auto found = report_test::Texts(report_test::Page(calls, 1), heading);
            ASSERT_EQ(found.size(), 1u);
            const double top = found[0].p1.y();
            double line = 1e9;
            for (const Draw_call& c : report_test::Page(calls, 1))
                if (c.kind == Draw_call::Kind::line && c.p1.y() == c.p2.y() && std::abs(c.p1.x() - 15) < 1e-3 &&
                    std::abs(c.p2.x() - 42) < 1e-3 && c.p1.y() > top)
                    line = std::min(line, c.p1.y());
            ASSERT_LT(line, 1e9);
            EXPECT_GE(line - top, 1.9);
            const QString first = heading.split(' ', Qt::SkipEmptyParts)[0];
            bool on_page = false;
            for (const Word& w : words)
                if (w.page == 1 && w.text == first && std::abs(w.x_min - 15) < 0.5 && w.y_max < line &&
                    w.y_max > line - 5) {
                    on_page = true;
                    EXPECT_GE(line - w.y_max, 1.5);
                }
            EXPECT_TRUE(on_page);
        }
    }
    lang = "Eng";
}

// The heaviest input the load windows allow, analysed with the analysis's
// own fakes of the windows.
class Printed_worst_case : public Printed_beam_test {};

// The loads spread two by two over the spans, or all on span 3, whose rows
// then run over more than a page.
void Expect_whole_tables(bool concentrated) {
    reset_data_model();
    record_folder.clear();
    Worst_case_beam(concentrated);
    Run_calculation();
    for (int s = 1; s <= 5; ++s) span_loaded[s] = true;  // as the load reading leaves them
    ASSERT_EQ(n_arrangements, 17);
    const QString pdf =
        Output_folder() + (concentrated ? "/report_worst_case_concentrated.pdf" : "/report_worst_case.pdf");
    Print_detailed_pdf(pdf);
    Rasterise(pdf);
    const std::vector<Word> words = Words(pdf);
    // Page count: the plots move to page 2, the diagrams to page 3; the
    // forces table fills the pages from 4 on, with its title on each.
    const int pages = Page_count(pdf);
    Expect_nothing_below_the_margin_or_overlapping(words);
    int forces_titles = 0, support_titles = 0;
    for (const Word& w : words) {
        // The letter-spaced titles come out letter by letter.
        forces_titles += w.text == "F" && std::abs(w.x_min - 49) < 0.5;
        support_titles += w.text == "S" && std::abs(w.x_min - 49) < 0.5;
    }
    EXPECT_EQ(support_titles, 1);
    // The header of every page, numbered on: the number under "Page:" at x 174.
    for (int p = 1; p <= pages; ++p) {
        int numbers = 0;
        for (const Word& w : words)
            numbers += w.page == p && w.text == QString::number(p) && std::abs(w.x_min - 175) < 1.5 && w.y_min > 277;
        EXPECT_EQ(numbers, 1) << "page " << p;
    }
    EXPECT_EQ(forces_titles, pages - 3);
    EXPECT_GE(pages, 5);

    // Every table complete: the load rows (12 tables, 93 rows) and one
    // forces row per matching report point of every span.
    int expected_rows = 0;
    for (int s = 1; s <= 5; ++s) {
        expected_rows += 2;
        for (int j = 3; j <= nxtot_s[s]; ++j)
            for (int k = 3; k <= nxprint_s[s]; ++k)
                if (std::fabs(xl_s[s][j] - xprint_s[s][k]) < 0.0001f) {
                    ++expected_rows;
                    break;
                }
    }
    int xl_cells = 0;
    for (const Word& w : words)
        xl_cells += w.page > 3 && w.y_max < 262.5 && std::abs(w.x_max - 35 + 0.7) < 0.8 && w.text.contains('.');
    EXPECT_EQ(xl_cells, expected_rows);
}

TEST_F(Printed_worst_case, EveryTableIsWholeAndNothingPassesTheMargin) {
    {
        SCOPED_TRACE("spread");
        Expect_whole_tables(false);
    }
    SCOPED_TRACE("concentrated on span 3");
    Expect_whole_tables(true);
}

}  // namespace
