// The result tables of page 3: the rows of the forces table at the report
// points, the cells each row prints, their right alignment, the support
// rows labelled by their nodes, and the continuation of long tables.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "report/page_breaks.h"
#include "report/report_blocks.h"
#include "tests/report/report_page.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/reset_model.h"

namespace {

using namespace report_tests;

// Shear 10 (L/2 - x), split by sign; sagging moment -x (L - x) (hogging is
// positive); deflection -x (L - x) / 10, downward only.
void Set_envelopes() {
    for (int s = 1; s <= nspans; ++s) {
        const float L = ffl_s[s];
        for (int p = 1; p <= nxtot_s[s]; ++p) {
            const float x = xl_s[s][p];
            // Exactly zero at mid-span, as an envelope without a value of either sign holds.
            const float v = std::fabs(x - L / 2) < 1e-3f ? 0.0f : 10 * (L / 2 - x);
            env_v_max[s][p] = std::max(v, 0.0f);
            env_v_min[s][p] = std::min(v, 0.0f);
            env_m_max[s][p] = 0;
            env_m_min[s][p] = -x * (L - x);
            env_defl_max[s][p] = 0;
            env_defl_min[s][p] = -x * (L - x) / 10;
        }
    }
}

class Result_tables : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        lang = "Eng";
    }
    void Print_table(Report_page& page) {
        float x = 15, y = 258;
        int16_t size = 8, first = 1, last = nspans;
        Print_forces_table(page.canvas, x, y, size, first, last);
    }
};

// The rows of the forces table: the texts by their y, from the top.
std::vector<std::vector<Draw_call>> Rows(const std::vector<Draw_call>& calls, double below) {
    std::map<double, std::vector<Draw_call>, std::greater<>> by_y;
    for (const Draw_call& c : Texts(calls))
        if (c.p1.y() < below && !c.font_bold) by_y[std::round(c.p1.y() * 1000) / 1000].push_back(c);
    std::vector<std::vector<Draw_call>> rows;
    for (auto& [y, texts] : by_y) rows.push_back(texts);
    return rows;
}

// The text of the row that ends at the edge (measured with a trailing blank
// when blank_measured); "" when none.
QString Cell(Report_page& page, const std::vector<Draw_call>& row, double edge, bool blank_measured) {
    for (const Draw_call& c : row) {
        const QString measured = blank_measured && !c.text.endsWith(' ') ? c.text + ' ' : c.text;
        if (Near(c.p1.x() + page.canvas.Text_width(measured), edge, 1e-3)) return c.text;
    }
    return {};
}

TEST_F(Result_tables, TwoPlainSpansGiveElevenRowsEachWithTheCellsOfTheirSigns) {
    Set_beam({5, 5}, "R", "R");
    Prepare_report_points();
    Set_envelopes();
    Report_page page;
    Print_table(page);
    page.canvas.Set_font_name("Times New Roman");
    page.canvas.Set_font_size(8);
    page.canvas.Set_font_bold(false);
    const double lh = page.canvas.Text_height();

    EXPECT_TRUE(Text_at(page.calls(), "F o r c e s   a n d   M o m e n t s", 49, 258));
    EXPECT_TRUE(Text_at(page.calls(), "D e f o r m a t i o n s", 111, 258));
    EXPECT_TRUE(Text_at(page.calls(), "Span no.", 15, 258 - lh, 1e-3));
    EXPECT_TRUE(Text_at(page.calls(), "Shear force", 50, 258 - lh, 1e-3));
    EXPECT_TRUE(Text_at(page.calls(), "Min.", 130, 258 - 2 * lh, 1e-3));

    const auto rows = Rows(page.calls(), 258 - 2 * lh - 1);
    ASSERT_EQ(rows.size(), 22u);
    const char* xs[] = {"0.00", "0.50", "1.00", "1.50", "2.00", "2.50", "3.00", "3.50", "4.00", "4.50", "5.00"};
    for (int r = 0; r < 22; ++r) EXPECT_EQ(Cell(page, rows[r], 35, true), xs[r % 11]) << r;
    // The first row 4 below the "Max." line; span 2 starts 4 plus a line below span 1.
    EXPECT_NEAR(rows[0][0].p1.y(), 258 - 3 * lh - 4, 1e-3);
    EXPECT_NEAR(rows[10][0].p1.y() - rows[11][0].p1.y(), lh + 4, 1e-3);
    EXPECT_TRUE(Text_at(page.calls(), "1", 20, rows[0][0].p1.y()));
    EXPECT_TRUE(Text_at(page.calls(), "2", 20, rows[11][0].p1.y()));

    struct Row_case {
        int row;
        const char* v_max;
        const char* v_min;
        const char* m_max;
        const char* m_min;
        const char* d_max;
        const char* d_min;
    };
    const Row_case cases[] = {
        {0, "25.00 ", "0.00 ", "0.00 ", "0.00 ", "0.0", "0.0"},    // start row: every cell, zeros too
        {1, "20.00 ", "", "", "-2.25 ", "", "-0.2"},               // 0.50: only the cells of their sign
        {5, "", "", "", "-6.25 ", "", "-0.6"},                     // 2.50: no shear of either sign
        {9, "", "-20.00 ", "", "-2.25 ", "", "-0.2"},              // 4.50
        {10, "0.00 ", "-25.00 ", "0.00 ", "0.00 ", "0.0", "0.0"},  // end row
    };
    for (const Row_case& c : cases) {
        SCOPED_TRACE(c.row);
        const auto& row = rows[c.row];
        EXPECT_EQ(Cell(page, row, 51, false), c.v_max);
        EXPECT_EQ(Cell(page, row, 67, false), c.v_min);
        EXPECT_EQ(Cell(page, row, 83, false), c.m_max);
        EXPECT_EQ(Cell(page, row, 100, false), c.m_min);
        EXPECT_EQ(Cell(page, row, 122, false), c.d_max);
        EXPECT_EQ(Cell(page, row, 134, false), c.d_min);
    }
    // The position is left a line below the last row.
    EXPECT_NEAR(page.canvas.Current_y(), rows[21][0].p1.y() - lh, 1e-3);
}

TEST_F(Result_tables, APointLoadAddsItsTwoRows) {
    Set_beam({5}, "R", "R");
    feltE_p[1] = 1;
    pE[1] = 10;
    cE[1] = 2.2f;
    antE_p = 1;
    Build_calculation_points();
    Prepare_report_points();
    Set_envelopes();
    Report_page page;
    Print_table(page);
    std::vector<QString> xl;
    for (const auto& row : Rows(page.calls(), 250)) xl.push_back(Cell(page, row, 35, true));
    ASSERT_EQ(xl.size(), 13u);
    EXPECT_EQ(std::count(xl.begin(), xl.end(), QString("2.20")), 2);
    EXPECT_EQ(xl[4], "2.00");
    EXPECT_EQ(xl[5], "2.20");  // 0.001 m before the load
    EXPECT_EQ(xl[6], "2.20");
    EXPECT_EQ(xl[7], "2.50");
}

TEST_F(Result_tables, SupportRowsAreLabelledByTheirNodes) {
    struct Case {
        const char* name;
        std::vector<float> lengths;
        const char *left, *right;
        std::vector<QString> labels;
    };
    const Case cases[] = {
        {"three spans", {4, 5, 4}, "R", "R", {"1 ", "2 ", "3 ", "4 "}},
        {"cantilever free at the left", {3}, "F", "I", {"2 "}},
        {"free right end", {4, 2}, "R", "F", {"1 ", "2 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_data_model();
        lang = "Eng";
        Set_beam(c.lengths, c.left, c.right);
        for (int k = 1; k <= nsup; ++k) {
            env_reaction_v_max[k] = 10.0f * k;
            env_reaction_m_min[k] = -1.5f * k;
        }
        Report_page page;
        float x = 15, y = 150;
        int16_t size = 8;
        Print_support_reactions(page.canvas, x, y, size);
        EXPECT_TRUE(Text_at(page.calls(), "S u p p o r t   R e a c t i o n s", 49, 150));
        const auto rows = Rows(page.calls(), 150 - 2 * page.canvas.Text_height() - 0.5);
        ASSERT_EQ(rows.size(), c.labels.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_TRUE(Text_at(rows[k], c.labels[k], 20, rows[k][0].p1.y()));
            EXPECT_EQ(Cell(page, rows[k], 51, false), QString::asprintf("%.2f ", 10.0 * (k + 1)));
            EXPECT_EQ(Cell(page, rows[k], 67, false), "0.00 ");
            EXPECT_EQ(Cell(page, rows[k], 83, false), "0.00 ");
            EXPECT_EQ(Cell(page, rows[k], 99, false), QString::asprintf("%.2f ", -1.5 * (k + 1)));
        }
    }
}

TEST_F(Result_tables, NorwegianTitles) {
    lang = "Nor";
    Set_beam({5}, "R", "R");
    Prepare_report_points();
    Report_page page;
    float x = 15, y = 258;
    int16_t size = 8, first = 1, last = 1;
    Print_forces_table(page.canvas, x, y, size, first, last);
    y = static_cast<float>(page.canvas.Current_y());
    Print_support_reactions(page.canvas, x, y, size);
    for (const char* text : {"K r e f t e r   o g   M o m e n t e r", "D e f o r m a s j o n e r", "Felt nr.", "xl (m)",
                             "Skjærkraft", "Moment", "O p p l e g g s k r e f t e r", "Oppleggs nr.", "Kraft"})
        EXPECT_FALSE(Texts_equal(page.calls(), QString::fromUtf8(text)).empty()) << text;
    EXPECT_EQ(Texts_equal(page.calls(), "Maks.").size(), 5u);
    EXPECT_EQ(Texts_equal(page.calls(), "Min.").size(), 5u);
    EXPECT_TRUE(Texts_equal(page.calls(), "Max.").empty());
}

TEST_F(Result_tables, LongTablesContinueOnNewPagesUnderTheirTitles) {
    // Five spans of 5 m, on every span six point loads and one moment, each
    // off the tenth points: 11 + 2 x 7 = 25 rows per span, 125 rows.
    Set_beam({5, 5, 5, 5, 5}, "R", "R");
    for (int i = 1; i <= 10; ++i) {
        const int16_t span = static_cast<int16_t>(1 + (i - 1) % 5);
        const float second = (i - 1) / 5 * 1.0f;
        feltE_p[i] = span;
        pE[i] = 1;
        cE[i] = 0.25f + second;
        feltN_p[i] = span;
        pN[i] = 1;
        cN[i] = 2.25f + second;
        feltN_2_p[i] = span;
        pN_2[i] = 1;
        cN_2[i] = 3.75f + second;
    }
    antE_p = antN_p = antN_2_p = 10;
    for (int i = 1; i <= 5; ++i) {
        feltE_m[i] = static_cast<int16_t>(i);
        mE[i] = 1;
        dE[i] = 0.65f;
    }
    antE_m = 5;
    Build_calculation_points();
    Prepare_report_points();
    Set_envelopes();
    for (int k = 1; k <= nsup; ++k) env_reaction_v_max[k] = 1;

    Report_page page;
    float x = 15, y = 258;
    int16_t size = 8, first = 1, last = 5;
    Print_forces_table(page.canvas, x, y, size, first, last);
    y = static_cast<float>(page.canvas.Current_y());
    Print_support_reactions(page.canvas, x, y, size);

    page.canvas.Set_font_name("Times New Roman");
    page.canvas.Set_font_size(8);
    page.canvas.Set_font_bold(false);
    const double lh = page.canvas.Text_height();
    const auto& calls = page.calls();
    const auto pages = Of_kind(calls, Draw_call::Kind::new_page).size();
    ASSERT_GE(pages, 1u);
    // The titles repeated on every page, no text below the bottom margin.
    EXPECT_EQ(Texts_equal(calls, "F o r c e s   a n d   M o m e n t s").size(), pages + 1);
    EXPECT_EQ(Texts_equal(calls, "Span no.").size(), pages + 1);
    for (const Draw_call& c : Texts(calls))
        EXPECT_GE(c.p1.y() - lh, report_bottom_margin - 1e-3) << c.text.toStdString();

    // Every row is there: the xl cells, page by page.
    int rows = 0, spans_numbered = 0;
    std::vector<Draw_call> on_page;
    const auto count_page = [&] {
        for (const auto& row : Rows(on_page, 1000)) {
            if (Cell(page, row, 35, true).isEmpty()) continue;
            ++rows;
            for (const Draw_call& c : row) spans_numbered += Near(c.p1.x(), 20) && c.text.size() == 1;
        }
        on_page.clear();
    };
    for (const Draw_call& c : calls) {
        if (c.kind == Draw_call::Kind::new_page)
            count_page();
        else
            on_page.push_back(c);
    }
    count_page();
    EXPECT_EQ(rows, 125);
    EXPECT_GE(spans_numbered, 5);  // every span, and a span cut by a page again
    EXPECT_EQ(Texts_equal(calls, "S u p p o r t   R e a c t i o n s").size(), 1u);
    EXPECT_EQ(Texts_equal(calls, "6 ").size(), 1u);
}

}  // namespace
