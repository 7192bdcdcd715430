// The load tables of section 3.1: the places of the three group blocks, the
// four tables of a row with their titles, headings and cells, and the long
// tables that push the next group down or onto a new page.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "report/page_breaks.h"
#include "report/printed_load_plots.h"
#include "report/report_blocks.h"
#include "tests/report/report_page.h"
#include "tests/support/core/reset_model.h"

namespace {

using namespace report_tests;

class Load_tables : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        lang = "Eng";
        nspans = 2;
        ffl_s[1] = ffl_s[2] = 5;
        no_load_q2 = true;
        Prepare_report_points();
    }
};

// Print_load_cases as the driver calls it; returns y_after.
float Print(Report_page& page) {
    float x = 15, y = 211, y_after = -1;
    int16_t size = 8, step = 3;
    Print_load_cases(page.canvas, x, y, size, y_after, step);
    EXPECT_EQ(y, y_after);
    EXPECT_EQ(x, 15);
    return y_after;
}

// Top lines of the four tables of a row at Y: x 15-42, 47-94, 99-135, 140-176.
void Expect_table_row(const std::vector<Draw_call>& calls, double Y) {
    EXPECT_EQ(Count_lines(calls, 15, Y, 42, Y), 1) << Y;
    EXPECT_EQ(Count_lines(calls, 47, Y, 94, Y), 1) << Y;
    EXPECT_EQ(Count_lines(calls, 99, Y, 135, Y), 1) << Y;
    EXPECT_EQ(Count_lines(calls, 140, Y, 176, Y), 1) << Y;
}

using Placed = std::pair<const char*, std::pair<double, double>>;

// Height of every text line on the page, as text calls see it.
double Line_height(Report_page& page) {
    page.canvas.Set_font_name("Times New Roman");
    page.canvas.Set_font_size(8);
    page.canvas.Set_font_bold(false);
    return page.canvas.Text_height();
}

// From the tops of a group's tables down to the next heading while every
// table fits in five rows: the uniform table's five rows end 10 plus five
// lines below the tops (25.9 in this font), and the next heading keeps 2
// below that, so that the two never touch.
double Group_pitch(Report_page& page) { return 10 + 5 * Line_height(page) + 2; }

TEST_F(Load_tables, GroupBlocksKeepTheirFixedPlaces) {
    Report_page measure;
    const double pitch = Group_pitch(measure);
    EXPECT_GT(pitch, 26 + 1.5) << "a visible gap above each heading";
    // With G rows: the headings at 208, q1 and q2, the tables 5 and 4 below.
    const double q1 = 203 - pitch, q2 = q1 - 4 - pitch, after = q2 - 4 - pitch;
    // Without G: the starred note, Q1 at 191.
    const double q2_no_g = 187 - pitch, after_no_g = q2_no_g - 4 - pitch;
    struct Case {
        const char* name;
        const char* lang;
        bool no_g, self_weight;
        double y_after;
        std::vector<Placed> texts;
        std::vector<double> table_tops;
    };
    const Case cases[] = {
        {"G with rows",
         "Eng",
         false,
         false,
         after,
         {{"Permanent loads G: ", {15, 208}},
          {"Variable loads Q1: ", {15, q1}},
          {"Variable loads Q2: ", {15, q2}},
          {"Uniform loads", {16, 202.5}},
          {"Trapezoidal loads", {52, 202.5}},
          {"Moment loads", {104, 202.5}},
          {"Point loads", {145, 202.5}},
          {"Span", {16, 198.5}},
          {"q", {27, 198.5}},
          {"q1", {58, 198.5}},
          {"q2 ", {67, 198.5}},
          {"x1", {76, 198.5}},
          {"x2", {86, 198.5}},
          {"M", {113, 198.5}},
          {"x ", {125, 198.5}},
          {"P", {154, 198.5}},
          {"x ", {166, 198.5}}},
         {203, q1 - 4, q2 - 4}},
        {"no G load",
         "Eng",
         true,
         false,
         after_no_g,
         {{"Permanent loads G: ", {15, 208}},
          {"* ", {15, 205}},
          {"Variable loads Q1: ", {15, 191}},
          {"Variable loads Q2: ", {15, q2_no_g}}},
         {187, q2_no_g - 4}},
        {"self weight without rows",
         "Eng",
         false,
         true,
         after,
         {{"Permanent loads G:", {15, 208}}, {"(Selfweight of beam included as permanent load)", {40, 208}}},
         {203, q1 - 4, q2 - 4}},
        {"Norwegian",
         "Nor",
         false,
         false,
         after,
         {{"Permanent last G: ", {15, 208}},
          {"Variabel last Q1: ", {15, q1}},
          {"Variabel last Q2: ", {15, q2}},
          {"Jevnt fordelt last", {16, 202.5}},
          {"Trapes laster", {52, 202.5}},
          {"Moment laster", {104, 202.5}},
          {"Punkt laster", {145, 202.5}},
          {"Felt", {16, 198.5}},
          {"Felt", {141, 198.5}},
          {"q2 ", {67, 198.5}}},
         {203, q1 - 4, q2 - 4}},
        {"Norwegian without G", "Nor", true, false, after_no_g, {{"Ingen permanent last: ", {15, 0}}}, {187}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lang = c.lang;
        no_load_g = c.no_g;
        self_weight_on = c.self_weight;
        Report_page page;
        EXPECT_NEAR(Print(page), c.y_after, 1e-3);
        for (const auto& [text, at] : c.texts) {
            if (std::string(text) == "Ingen permanent last: ") {  // the third starred line
                EXPECT_EQ(Texts_equal(page.calls(), text).size(), 1u);
                continue;
            }
            EXPECT_TRUE(Text_at(page.calls(), QString::fromUtf8(text), at.first, at.second)) << text;
        }
        for (double top : c.table_tops) Expect_table_row(page.calls(), top);
        if (c.no_g) {
            // Five starred lines instead of the G tables.
            EXPECT_EQ(Texts_equal(page.calls(), "* ").size(), 2u);
            EXPECT_EQ(Texts_equal(page.calls(), "*").size(), 2u);
            EXPECT_EQ(Count_lines(page.calls(), 15, 203, 42, 203), 0);
        }
        EXPECT_TRUE(Of_kind(page.calls(), Draw_call::Kind::new_page).empty());
    }
}

TEST_F(Load_tables, CellsUseTheirFormatsAndEmptyTablesKeepTheirBody) {
    // Q1: two uniform rows, one trapezoid 1.25 .. 3.5 m, one moment -12.5.
    feltN_j[1] = 1;
    qN_j[1] = 2.5f;
    feltN_j[2] = 2;
    qN_j[2] = 1234.567f;
    antN_j = 2;
    feltN_t[1] = 2;
    q1N_t[1] = 0.004f;
    q2N_t[1] = -3;
    aN_t[1] = 1.25f;
    bN_t[1] = 3.5f;
    antN_t = 1;
    feltN_m[1] = 1;
    mN[1] = -12.5f;
    dN[1] = 2;
    antN_m = 1;
    Report_page page;
    Print(page);
    const auto& calls = page.calls();
    const double lh = page.canvas.Text_height();  // Times New Roman 8, as the tables leave it
    const double q1_tops = 203 - Group_pitch(page) - 4, q2_tops = q1_tops - Group_pitch(page) - 4;
    const double first_row = q1_tops - 9;
    const Placed cells[] = {
        {" 1 ", {16, first_row}},          {"2.50", {26, first_row}},    {" 2 ", {16, first_row - lh}},
        {"1234.57", {26, first_row - lh}}, {" 2 ", {48, first_row}},     {"0.00", {57, first_row}},
        {"-3.00", {66, first_row}},        {"1.250", {75, first_row}},   {"3.50", {85, first_row}},
        {" 1 ", {100, first_row}},         {"-12.50", {112, first_row}}, {"2.00", {124, first_row}},
    };
    for (const auto& [text, at] : cells)
        EXPECT_TRUE(Text_at(calls, text, at.first, at.second, 1e-3)) << text << " at " << at.second;

    // The uniform table keeps five rows: its bottom 1 below the fifth row.
    const double uniform_bottom = first_row - 5 * lh - 1;
    EXPECT_EQ(Count_lines(calls, 15, uniform_bottom, 42, uniform_bottom, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 15, uniform_bottom, 15, q1_tops, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 24, uniform_bottom, 24, q1_tops - 4, 1e-3), 1);  // separator up to the heading line
    // One trapezoid row: bottom 1 below it; the empty point table 13 below its top.
    const double trapezoid_bottom = first_row - lh - 1;
    EXPECT_EQ(Count_lines(calls, 47, trapezoid_bottom, 94, trapezoid_bottom, 1e-3), 1);
    for (double s : {56.0, 65.0, 74.0, 84.0})
        EXPECT_EQ(Count_lines(calls, s, trapezoid_bottom, s, q1_tops - 4, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 140, q1_tops - 13, 176, q1_tops - 13, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 140, q2_tops - 13, 176, q2_tops - 13, 1e-3), 1);  // the empty Q2 point table
}

TEST_F(Load_tables, LongTablesPushTheNextGroupDownInsteadOfPrintingOverIt) {
    // G: eight point loads; Q1 none; Q2 one uniform row.
    for (int i = 1; i <= 8; ++i) {
        feltE_p[i] = 1 + i % 2;
        pE[i] = 10;
        cE[i] = 0.5f * i;
    }
    antE_p = 8;
    feltN_2_j[1] = 1;
    qN_2_j[1] = 1;
    antN_2_j = 1;
    no_load_q2 = false;
    no_load_q1 = true;
    Report_page page;
    const double lh = Line_height(page);
    const float y_after = Print(page);
    const double g_bottom = 203 - 9 - 8 * lh - 1;
    EXPECT_EQ(Count_lines(page.calls(), 140, g_bottom, 176, g_bottom, 1e-3), 1);
    // Q1 4 below the longest G table; Q2 and y_after each a group pitch
    // below the five-row tables before them.
    const double q1 = g_bottom - 4;
    EXPECT_TRUE(Text_at(page.calls(), "Variable loads Q1: ", 15, q1, 1e-3));
    EXPECT_TRUE(Text_at(page.calls(), "Variable loads Q2: ", 15, q1 - 4 - Group_pitch(page), 1e-3));
    EXPECT_NEAR(y_after, q1 - 4 - Group_pitch(page) - 4 - Group_pitch(page), 1e-3);
    // Every Q1 text stands below the G tables.
    bool below = false;
    for (const Draw_call& c : Texts(page.calls())) {
        if (c.text == "Variable loads Q1: ") below = true;
        if (below) {
            EXPECT_LT(c.p1.y(), g_bottom) << c.text.toStdString();
        }
    }
    EXPECT_TRUE(Of_kind(page.calls(), Draw_call::Kind::new_page).empty());
}

TEST_F(Load_tables, PlotsThatNoLongerFitStartOnANewPage) {
    // Every table of every group full: the tables flow down to about 55, and
    // the plots below them would pass the bottom margin.
    const auto fill = [](auto& felt_j, auto& q, int16_t& n_j, auto& felt_t, auto& q1, auto& q2, auto& a, auto& b,
                         int16_t& n_t, auto& felt_p, auto& p, auto& c, int16_t& n_p, auto& felt_m, auto& m, auto& d,
                         int16_t& n_m) {
        for (int i = 1; i <= 5; ++i) {
            felt_j[i] = 1 + i % 2;
            q[i] = 1;
        }
        n_j = 5;
        for (int i = 1; i <= 10; ++i) {
            felt_t[i] = 1 + i % 2;
            q1[i] = 1;
            q2[i] = 2;
            a[i] = 0.4f * (i / 2);
            b[i] = a[i] + 0.3f;
        }
        n_t = 10;
        for (int i = 1; i <= 10; ++i) {
            felt_p[i] = 1 + i % 2;
            p[i] = 5;
            c[i] = 0.4f * i;
        }
        n_p = 10;
        for (int i = 1; i <= 6; ++i) {
            felt_m[i] = 1 + i % 2;
            m[i] = 2;
            d[i] = 0.6f * i;
        }
        n_m = 6;
    };
    fill(feltE_j, qE_j, antE_j, feltE_t, q1E_t, q2E_t, aE_t, bE_t, antE_t, feltE_p, pE, cE, antE_p, feltE_m, mE, dE,
         antE_m);
    fill(feltN_j, qN_j, antN_j, feltN_t, q1N_t, q2N_t, aN_t, bN_t, antN_t, feltN_p, pN, cN, antN_p, feltN_m, mN, dN,
         antN_m);
    fill(feltN_2_j, qN_2_j, antN_2_j, feltN_2_t, q1N_2_t, q2N_2_t, aN_2_t, bN_2_t, antN_2_t, feltN_2_p, pN_2, cN_2,
         antN_2_p, feltN_2_m, mN_2, dN_2, antN_2_m);
    no_load_q2 = false;
    Report_page page;
    const double lh = Line_height(page);
    const float y_after = Print(page);
    // Each group 4 below the longest table of the one before.
    const double q1 = 203 - 10 - 10 * lh - 4;
    const double q2 = q1 - 4 - 10 - 10 * lh - 4;
    EXPECT_TRUE(Text_at(page.calls(), "Variable loads Q1: ", 15, q1, 1e-3));
    EXPECT_TRUE(Text_at(page.calls(), "Variable loads Q2: ", 15, q2, 1e-3));
    // Nothing of the tables below the margin; section 3.2 on the next page.
    for (const Draw_call& c : page.calls()) {
        if (c.kind == Draw_call::Kind::new_page) continue;
        EXPECT_GT(c.p1.y() - (c.kind == Draw_call::Kind::text ? lh : 0), report_bottom_margin);
    }
    ASSERT_EQ(Of_kind(page.calls(), Draw_call::Kind::new_page).size(), 1u);
    // After the new page only its header, above the y at which section 3.2 starts.
    bool new_page = false;
    for (const Draw_call& c : page.calls()) {
        if (new_page) {
            EXPECT_GT(c.p1.y(), y_after) << c.text.toStdString();
        }
        new_page = new_page || c.kind == Draw_call::Kind::new_page;
    }
    EXPECT_GT(y_after, 200);
    EXPECT_GE(Load_plots_bottom(y_after), report_bottom_margin);
    EXPECT_LT(Load_plots_bottom(q2 - 4 - 10 - 10 * lh - 4), report_bottom_margin);
}

}  // namespace
