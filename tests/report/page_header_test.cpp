// The page header on the recorded drawing calls: title and annex suffix by
// language, the project and identification texts cut at 37 and 29
// characters, and long texts kept inside the frame.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "report/page_header.h"
#include "tests/report/report_fixture.h"

namespace {

using report_test::Pdf_canvas;
using report_test::Texts;

// A text and the page position where it must start.
struct Expected_text {
    QString text;
    double x, y;
};

// Each "present" text must be printed exactly once at its position; no "absent" text may occur,
// not even as part of a longer one.
struct Header_case {
    const char* name;
    const char* lang;
    const char* annex;
    std::string project;
    std::string id;
    std::vector<Expected_text> present;
    std::vector<QString> absent;
};

class Page_header : public report_test::Started_program {
protected:
    std::vector<Draw_call> Header(int16_t page = 1) {
        Pdf_canvas pdf(Pdf_path("header.pdf"));
        float x = 15, y = 285;
        Print_page_header(*pdf.canvas, x, y, page);
        // The canvas ends with this method, so the pen width that the header leaves set is copied
        // out first.
        last_width = pdf.canvas->Draw_width();
        return pdf.Calls();
    }
    int last_width = 0;
};

// Short texts are padded with blanks to the full length of their line, and the padding is part of
// the recorded text.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Both texts fill two lines of 60 characters together: the project 37 + 23, the identification 29
// + 31. "Beam 1" therefore carries 23 blanks, and its second line is 31 blanks.
TEST_F(Page_header, PrintsTitleSuffixLabelsAndCutTexts) {
    // The cut after 37 falls inside the last word: the first line ends in "en", the second is
    // "dXY" and 20 blanks, 23 in all.
    const std::string forty =
        "Bridge over the river at the north end"  // 38 characters
        "XY";
    const Header_case cases[] = {
        {"English, annex Swe",
         "Eng",
         "Swe",
         "Project 1",
         "Beam 1",
         {{"Vexo EC", 16, 284.8},
          {"+ NA/Sweden", 40, 283.2},
          {"Version  1.3.1", 16, 279.2},
          {"Project:", 78, 284.2},
          {"Page:", 174, 284.3},
          {" 1 ", 174, 281.0},
          {"Identification:", 78, 276.3},
          {"File:", 16, 269.3},
          {"Date:", 163, 276.3},
          {"Time:", 163, 273.0}},
         {}},
        {"English, annex Euc: no suffix", "Eng", "Euc", "P", "I", {{"Vexo EC", 16, 284.8}}, {"+ NA"}},
        {"English, annex Use", "Eng", "Use", "P", "I", {{"Vexo", 16, 284.8}}, {"+ NA", "Vexo EC"}},
        {"Norwegian, annex Nor",
         "Nor",
         "Nor",
         "P",
         "I",
         {{"Vexo EC ", 16, 284.8},
          {"+ NA(Norge)", 40, 283.2},
          {"Versjon  1.3.1", 16, 279.2},
          {"Prosjekt:", 78, 284.2},
          {"Side:", 174, 284.3},
          {"Identifikation:", 78, 276.3},
          {"File:", 16, 269.3},
          {"Dato:", 163, 276.3},
          {"Tid:", 163, 273.0}},
         {}},
        {"Norwegian, annex Use", "Nor", "Use", "P", "I", {{"Vexo", 16, 284.8}}, {"+ NA"}},
        {"a 40-character name is split at 37",
         "Eng",
         "Euc",
         forty,
         "Beam 1",
         {{QString::fromStdString(forty.substr(0, 37)), 90, 284.2},
          {QString::fromStdString(forty.substr(37)) + Blanks(20), 90, 281.0},
          {QStringLiteral("Beam 1") + Blanks(23), 96, 276.3},
          {Blanks(31), 96, 273.0}},
         {}},
        {"empty texts leave both lines blank",
         "Eng",
         "Euc",
         "",
         "",
         {{Blanks(37), 90, 284.2},
          {Blanks(23), 90, 281.0},
          {Blanks(29), 96, 276.3},
          {Blanks(31), 96, 273.0},
          {"Project:", 78, 284.2}},
         {}},
    };
    for (const Header_case& c : cases) {
        SCOPED_TRACE(c.name);
        lang = c.lang;
        annex = c.annex;
        project_name = c.project;
        project_id = c.id;
        const auto calls = Header();
        for (const Expected_text& e : c.present) {
            const auto found = Texts(calls, e.text);
            // An ASSERT, because found[0] is read next and must exist.
            ASSERT_EQ(found.size(), 1u) << e.text.toStdString();
            EXPECT_NEAR(found[0].p1.x(), e.x, 1e-3) << e.text.toStdString();
            EXPECT_NEAR(found[0].p1.y(), e.y, 1e-3) << e.text.toStdString();
        }
        // With the third argument true a longer text matches too, so "+ NA" would also find "+
        // NA/Sweden".
        for (const QString& text : c.absent) EXPECT_TRUE(Texts(calls, text, true).empty()) << text.toStdString();
    }
    // Back to the settings that the other tests print with.
    lang = "Eng";
    annex = "Euc";
}

TEST_F(Page_header, DrawsTheFrameWithPenSixAndTheTimeOfTheClock) {
    const auto calls = Header(3);
    int lines = 0;
    for (const Draw_call& c : calls)
        if (c.kind == Draw_call::Kind::line) {
            ++lines;
            EXPECT_EQ(c.width, 6);
            // The frame is 170 wide and 19 high from (15, 285) downwards, so it spans x 15 to 185
            // and y 266 to 285. The small margin allows for rounding in the sums.
            for (double x : {c.p1.x(), c.p2.x()}) EXPECT_TRUE(x >= 15 - 1e-9 && x <= 185 + 1e-9);
            for (double y : {c.p1.y(), c.p2.y()}) EXPECT_TRUE(y >= 266 - 1e-9 && y <= 285 + 1e-9);
        }
    EXPECT_EQ(lines, 11);
    EXPECT_EQ(last_width, 6);
    EXPECT_EQ(Texts(calls, " 3 ").size(), 1u);
    // Relies on the test clock standing at this time; minutes and seconds keep their leading zero.
    const auto time = Texts(calls, "13:05:09");
    ASSERT_EQ(time.size(), 1u);
    EXPECT_NEAR(time[0].p1.y(), 273.0, 1e-3);
    EXPECT_GT(time[0].p1.x(), 163 + 2);
}

// The frame of 170 x 19 at (15, 285): its eleven lines in their order, each
// from and to the corners worked out from the offsets of the title, project,
// page, identification, date, time and file cells.
TEST_F(Page_header, TheElevenFrameLinesRunBetweenTheCellCorners) {
    struct Line {
        const char* name;
        double x1, y1, x2, y2;
    };
    // The order counts, as the lines are compared one by one: six horizontal lines from left to
    // right, then five vertical ones from bottom to top. The inner corners are offsets from the
    // frame, such as 77 = 15 + 62 and 273.5 = 285 - 11.5.
    const Line expected[] = {
        {"top edge", 15, 285, 185, 285},
        {"rule under the project and page cells", 77, 277, 185, 277},
        {"rule above the file strip", 15, 270, 185, 270},
        {"bottom edge", 15, 266, 185, 266},
        {"rule between the date and time cells", 162, 273.5, 185, 273.5},
        {"rule under the title", 15, 279.5, 77, 279.5},
        {"left edge", 15, 266, 15, 285},
        {"divider right of the title block", 77, 270, 77, 285},
        {"divider left of the date and time cells", 162, 270, 162, 277},
        {"divider left of the page cell", 173, 277, 173, 285},
        {"right edge", 185, 266, 185, 285},
    };
    std::vector<Draw_call> lines;
    // Header() returns a temporary that lasts only for this loop, so the lines are copied.
    for (const Draw_call& c : Header())
        if (c.kind == Draw_call::Kind::line) lines.push_back(c);
    // Stops here on a different count, since the loop indexes both lists together.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_NEAR(lines[i].p1.x(), e.x1, 1e-4);
        EXPECT_NEAR(lines[i].p1.y(), e.y1, 1e-4);
        EXPECT_NEAR(lines[i].p2.x(), e.x2, 1e-4);
        EXPECT_NEAR(lines[i].p2.y(), e.y2, 1e-4);
    }
}

TEST_F(Page_header, LongTextsStayInsideTheirCells) {
    // 189 characters, far more than the file strip holds even in small print.
    const std::string path = "/home/engineer/projects/" + std::string(150, 'w') + "/final beam.vxc";
    current_file = path;
    // Wide letters at the full 60 characters, so both lines of each cell are as long as they can
    // get.
    project_name = std::string(60, 'W');
    project_id = std::string(60, 'M');
    // Kept in the test output folder for looking at, when there is one.
    const char* out = std::getenv("VEXO_TEST_OUTPUT");
    // mkpath creates the folder if needed; if that fails or no folder is named, the file goes to
    // the test's own path.
    const QString pdf_file =
        out && QDir().mkpath(out) ? QDir(out).filePath("report_long_header.pdf") : Pdf_path("long.pdf");
    // Not printed through Header(), because the widths are measured on this canvas afterwards.
    Pdf_canvas pdf(pdf_file);
    float x = 15, y = 285;
    int16_t page = 1;
    Print_page_header(*pdf.canvas, x, y, page);
    struct Cell {
        double x, y, right;
    };
    // The file strip up to the right edge; the project cell up to the page
    // cell; the identification cell up to the date cell.
    const Cell cells[] = {{23, 269.3, 185}, {90, 284.2, 173}, {90, 281.0, 173}, {96, 276.3, 162}, {96, 273.0, 162}};
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.y);
        const Draw_call* text = nullptr;
        // Found by position, as the printed text may be a shortened form of the one given.
        for (const Draw_call& c : pdf.Calls())
            if (c.kind == Draw_call::Kind::text && std::abs(c.p1.x() - cell.x) < 1e-3 &&
                std::abs(c.p1.y() - cell.y) < 1e-3)
                text = &c;
        ASSERT_NE(text, nullptr);
        // A long text may be printed in a smaller font, so each is measured in the font recorded
        // with it. The size may shrink to 6 points but not below.
        pdf.canvas->Set_font_name(text->font_name);
        pdf.canvas->Set_font_size(text->font_size);
        pdf.canvas->Set_font_bold(text->font_bold);
        EXPECT_LE(cell.x + pdf.canvas->Text_width(text->text), cell.right) << text->text.toStdString();
        EXPECT_GE(text->font_size, 6.0);
    }
    // The path keeps its start and its file name, shortened in the middle.
    const auto file = Texts(pdf.Calls(), "/home/engineer/", true);
    ASSERT_EQ(file.size(), 1u);
    // Start, ellipsis and file name together show that the cut was made in the middle.
    EXPECT_TRUE(file[0].text.contains(QStringLiteral("…")));
    EXPECT_TRUE(file[0].text.endsWith("final beam.vxc"));
    // A short path prints whole in 8 points.
    current_file = "/home/engineer/beam.vxc";
    const auto calls = Header();
    const auto whole = Texts(calls, "/home/engineer/beam.vxc");
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_DOUBLE_EQ(whole[0].font_size, 8);
}

}  // namespace
