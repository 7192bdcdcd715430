// The result grid, checked cell by cell on made-up envelopes: the layout by
// span count and end supports, the grey cells, the empty and "0.0" cells,
// the headings in both languages, and a refill that leaves nothing behind.

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/points.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "tests/support/core/case_name.h"
#include "tests/support/core/reset_model.h"
#include "views/result_grid.h"

namespace {

const QColor grey(192, 192, 192);

// A beam of equal 4 m spans with its calculation and plot points, analysed
// as far as the grid cares: one arrangement ran.
void Set_grid_beam(int spans, const std::string& left, const std::string& right) {
    reset_data_model();
    lang = "Eng";
    decimal_comma = false;
    nspans = static_cast<int16_t>(spans);
    nnodes = static_cast<int16_t>(spans + 1);
    for (int s = 1; s <= spans; ++s) ffl_s[s] = 4.0f;
    for (int j = 1; j <= nnodes; ++j) sup_type[j] = "R";
    sup_type[1] = left;
    sup_type[nnodes] = right;
    nsup = 0;
    for (int j = 1; j <= nnodes; ++j) nsup += sup_type[j] != "F";
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    n_arrangements = 1;
}

// Every value a distinct, recognisable number: support k gets forces
// 100 k + 1..4; span s at point p the shear s + p / 1000 (max) and
// -(s + p / 1000) (min), moments and deflections likewise.
void Fill_distinct_envelopes() {
    for (int s = 1; s <= nspans; ++s)
        for (int p = 1; p <= nxtot_s[s]; ++p) {
            const float v = static_cast<float>(s) * 10.0f + static_cast<float>(p) / 10.0f;
            env_v_max[s][p] = v;
            env_v_min[s][p] = -v;
            env_m_max[s][p] = v + 1;
            env_m_min[s][p] = -v - 1;
            env_defl_max[s][p] = v + 2;
            env_defl_min[s][p] = -v - 2;
        }
    for (int k = 1; k <= nsup; ++k) {
        env_reaction_v_max[k] = 100.0f * k + 1;
        env_reaction_v_min[k] = -(100.0f * k + 2);
        env_reaction_m_max[k] = 100.0f * k + 3;
        env_reaction_m_min[k] = -(100.0f * k + 4);
    }
}

struct Grid_fixture : ::testing::Test {
    Grid grid;
    void SetUp() override { grid.resize(590, 250); }
    void TearDown() override { reset_data_model(); }
    std::string Text(int r, int c) const { return grid.Text(r, c).toStdString(); }
    bool Grey(int r, int c) const { return grid.Cell_back_colour(r, c) == grey; }
};

struct Layout_case {
    const char* name;
    int spans;
    const char* left;
    const char* right;
    int rows;
    std::vector<int> first_rows;
    // Rows that carry a support's values (node order), k = 1, 2, ...
    std::vector<int> support_rows;
};

const Layout_case layout_cases[] = {
    {"one span on rollers", 1, "R", "R", 15, {4}, {4, 14}},
    {"free left end", 1, "F", "R", 15, {4}, {14}},
    {"free left end two spans", 2, "F", "I", 27, {4, 16}, {15, 26}},
    {"two spans", 2, "R", "R", 27, {4, 16}, {4, 15, 26}},
    {"five spans", 5, "R", "R", 63, {4, 16, 28, 40, 52}, {4, 15, 27, 39, 51, 62}},
    {"five spans fixed right", 5, "R", "I", 63, {4, 16, 28, 40, 52}, {4, 15, 27, 39, 51, 62}},
};

class Grid_layout : public Grid_fixture, public ::testing::WithParamInterface<Layout_case> {};

TEST_P(Grid_layout, RowsSpansSupportsAndGreyCells) {
    const Layout_case& c = GetParam();
    Set_grid_beam(c.spans, c.left, c.right);
    Fill_distinct_envelopes();
    Fill_result_grid(grid);

    ASSERT_EQ(grid.Rows(), c.rows);
    EXPECT_EQ(grid.Cols(), 13);
    EXPECT_EQ(grid.Fixed_rows(), 4);
    for (int s = 1; s <= c.spans; ++s) {
        const int r0 = c.first_rows[static_cast<size_t>(s - 1)];
        EXPECT_EQ(grid_first_row[s], r0) << s;
        EXPECT_EQ(grid_last_row[s], r0 + 10) << s;
        EXPECT_EQ(Text(r0, 0), std::to_string(s));
        // x = 0, the tenths of the 4 m span, x = L.
        const char* const x_texts[] = {"0.000", "0.400", "0.800", "1.200", "1.600", "2.000",
                                       "2.400", "2.800", "3.200", "3.600", "4.000"};
        for (int k = 0; k <= 10; ++k) EXPECT_EQ(Text(r0 + k, 1), x_texts[k]) << s << " " << k;
        for (int r = r0 + 1; r <= r0 + 10; ++r) EXPECT_EQ(Text(r, 0), "") << r;
    }

    // Support k's values in its row, grey; every other row has cols 6..9
    // empty and in the grid's colour.
    std::set<int> support_rows(c.support_rows.begin(), c.support_rows.end());
    for (size_t k = 1; k <= c.support_rows.size(); ++k) {
        const int r = c.support_rows[k - 1];
        // 101.0, -102.0, 103.0, -104.0 for support 1, 201.0, ... for support 2.
        const std::string hundreds = std::to_string(k);
        EXPECT_EQ(Text(r, 6), hundreds + "01.0") << c.name << " support " << k;
        EXPECT_EQ(Text(r, 7), "-" + hundreds + "02.0");
        EXPECT_EQ(Text(r, 8), hundreds + "03.0");
        EXPECT_EQ(Text(r, 9), "-" + hundreds + "04.0");
    }
    for (int r = 4; r < c.rows; ++r)
        for (int col = 6; col <= 9; ++col) {
            EXPECT_EQ(Grey(r, col), support_rows.count(r) == 1) << "row " << r << " col " << col;
            if (!support_rows.count(r)) {
                EXPECT_EQ(Text(r, col), "") << "row " << r << " col " << col;
            }
        }

    // The beam's two ends are grey outside the support columns.
    const int last = c.rows - 1;
    for (int col : {0, 1, 2, 3, 4, 5, 10, 11}) EXPECT_TRUE(Grey(4, col)) << col;
    EXPECT_FALSE(Grey(last, 0));
    for (int col : {1, 2, 3, 4, 5, 10, 11}) EXPECT_TRUE(Grey(last, col)) << col;
    for (int col : {0, 1, 2, 3, 4, 5, 10, 11, 12}) {
        EXPECT_FALSE(Grey(5, col)) << col;
        EXPECT_FALSE(Grey(last - 1, col)) << col;
    }
    // The separating rows hold nothing but their support.
    for (int s = 1; s < c.spans; ++s)
        for (int col : {0, 1, 2, 3, 4, 5, 10, 11, 12}) EXPECT_EQ(Text(grid_last_row[s] + 1, col), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Grid_layout, ::testing::ValuesIn(layout_cases), test_cases::Case_name);

// Values at the ends and tenths: the ends show every value, "0.0" included;
// a tenth shows a max only above 0 and a min only below 0.
TEST_F(Grid_fixture, EndRowsShowZerosTenthRowsLeaveThemEmpty) {
    Set_grid_beam(1, "R", "R");
    // A linear shear from +5.4 at 0 to -4.4 at L, crossing 0 between two
    // tenths; max 0 where negative and min 0 where positive. No moment max,
    // no deflection max anywhere.
    for (int p = 1; p <= nxtot_s[1]; ++p) {
        const float x = xl_s[1][p];
        const float v = 5.4f * (1.0f - x / 2.2f);
        env_v_max[1][p] = v > 0 ? v : 0.0f;
        env_v_min[1][p] = v < 0 ? v : 0.0f;
        env_m_min[1][p] = -2.7f * x * (4.0f - x) / 2.0f;
        env_defl_min[1][p] = -x * (4.0f - x);
    }
    Fill_result_grid(grid);

    // Row 4 (x = 0): max shear, and "0.0" for every zero.
    EXPECT_EQ(Text(4, 2), "5.4");
    for (int col : {3, 4, 5, 10, 11}) EXPECT_EQ(Text(4, col), "0.0") << col;
    // Roller supports: moments "0.0" in cols 8 and 9, at both ends.
    for (int r : {4, 14})
        for (int col : {8, 9}) EXPECT_EQ(Text(r, col), "0.0") << r << " " << col;
    // Row 14 (x = L).
    EXPECT_EQ(Text(14, 3), "-4.4");
    for (int col : {2, 4, 5, 10, 11}) EXPECT_EQ(Text(14, col), "0.0") << col;
    // Tenths: x = 0.4 .. 3.6, with v = 5.4 (1 - x / 2.2) (4.418 at 0.4,
    // 0.491 at 2.0, -0.491 at 2.4, -3.436 at 3.6), M = -1.35 x (4 - x)
    // (-1.944 at 0.4, -5.184 at 1.6) and w = -x (4 - x) (-2.56 at 0.8).
    struct Tenth {
        const char *v_max, *v_min, *m_min, *defl_min;
    };
    const Tenth tenths[] = {
        {"4.4", "", "-1.9", "-1.4"},  {"3.4", "", "-3.5", "-2.6"},  {"2.5", "", "-4.5", "-3.4"},
        {"1.5", "", "-5.2", "-3.8"},  {"0.5", "", "-5.4", "-4.0"},  {"", "-0.5", "-5.2", "-3.8"},
        {"", "-1.5", "-4.5", "-3.4"}, {"", "-2.5", "-3.5", "-2.6"}, {"", "-3.4", "-1.9", "-1.4"},
    };
    for (int k = 1; k <= 9; ++k) {
        const int r = 4 + k;
        const Tenth& e = tenths[k - 1];
        SCOPED_TRACE(testing::Message() << "x = " << 0.4 * k);
        EXPECT_EQ(Text(r, 2), e.v_max);
        EXPECT_EQ(Text(r, 3), e.v_min);
        EXPECT_EQ(Text(r, 4), "");
        EXPECT_EQ(Text(r, 5), e.m_min);
        EXPECT_EQ(Text(r, 10), "");
        EXPECT_EQ(Text(r, 11), e.defl_min);
    }
    EXPECT_EQ(Text(9, 5), "-5.4");  // mid-span
}

TEST_F(Grid_fixture, HeadingsFollowTheLanguageAtEveryFilling) {
    Set_grid_beam(2, "R", "R");
    Fill_result_grid(grid);
    struct Heading {
        int row, col, merged;
        const char* eng;
        const char* nor;
    };
    const Heading headings[] = {
        {0, 0, 6, "               Forces and Moments", "               Krefter og  Momenter"},
        {0, 6, 4, "      Support Reactions", "      Oppleggskrefter"},
        {0, 10, 2, "Deformation", "Nedbøyning"},
        {1, 0, 1, "Span", "Felt"},
        {1, 1, 1, "   xl", "   xl"},
        {1, 2, 2, "Shear (kN)", "Skjærkraft (kN)"},
        {1, 4, 2, "Moment (kNm)", "Moment (kNm)"},
        {1, 6, 2, "  Force (kN)", "  Kraft (kN)"},
        {1, 8, 2, "Moment (kNm)", "Moment (kNm)"},
        {1, 10, 2, "        (mm)  ", "        (mm)  "},
        {2, 0, 1, " no.", " nr."},
        {2, 1, 1, "  m", "  m"},
        {2, 6, 1, "  max.", "  maks."},
        {2, 11, 1, "  min.", "  min."},
    };
    for (bool nor : {false, true}) {
        lang = nor ? "Nor" : "Eng";
        Fill_result_grid(grid);
        for (const Heading& h : headings) {
            EXPECT_EQ(grid.Merged_columns(h.row, h.col), h.merged) << h.eng;
            for (int c = h.col; c < h.col + h.merged; ++c)
                EXPECT_EQ(grid.Text(h.row, c), QString::fromUtf8(nor ? h.nor : h.eng)) << h.eng << " col " << c;
        }
        for (int c = 2; c <= 11; ++c)
            EXPECT_EQ(grid.Text(2, c), QString::fromUtf8(c % 2 == 0 ? (nor ? "  maks." : "  max.") : "  min."));
        for (int c = 0; c <= 12; ++c) EXPECT_EQ(grid.Text(3, c), "");
    }
}

TEST_F(Grid_fixture, SizesFollowTheGridWidth) {
    Set_grid_beam(1, "R", "R");
    Fill_result_grid(grid);
    // w = width / 13 + 40 twips; the widths are w - 10 with each column's change.
    const double w = std::round(Pixels_to_twips(grid.width()) / 13.0 + 40.0);
    const double widths[13] = {w - 150, w - 45, w - 10, w + 100, w - 10,  w + 100, w - 10,
                               w + 40,  w - 10, w + 40, w - 100, w - 120, 100};
    for (int c = 0; c < 13; ++c) EXPECT_EQ(grid.Col_width_pixels(c), Twips_to_pixels(widths[c])) << c;
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(grid.Row_height_pixels(r), 20) << r;
    EXPECT_EQ(grid.Row_height_pixels(3), 2);  // the hairline
}

// From five spans back to one, and a refill after a stopped analysis: no
// text, no grey of the earlier filling stays.
TEST_F(Grid_fixture, ARefillLeavesNothingBehind) {
    Set_grid_beam(2, "R", "R");
    Fill_distinct_envelopes();
    Fill_result_grid(grid);
    ASSERT_TRUE(Grey(15, 6));
    ASSERT_EQ(Text(15, 6), "201.0");

    Set_grid_beam(3, "F", "R");
    Fill_distinct_envelopes();
    Fill_result_grid(grid);
    EXPECT_EQ(Text(4, 6), "");
    EXPECT_FALSE(Grey(4, 6));
    EXPECT_TRUE(Grey(15, 6));
    EXPECT_EQ(Text(15, 6), "101.0");  // node 2 is the first support now
    EXPECT_FALSE(Grey(26, 1));        // no longer the last row

    // The analysis stopped: the layout stays, no value is shown.
    n_arrangements = 0;
    Fill_result_grid(grid);
    ASSERT_EQ(grid.Rows(), 39);
    for (int r = 4; r < grid.Rows(); ++r)
        for (int col = 1; col <= 12; ++col) EXPECT_EQ(Text(r, col), "") << r << " " << col;
    EXPECT_EQ(Text(28, 0), "3");
    EXPECT_TRUE(Grey(27, 6));
    EXPECT_TRUE(Grey(38, 1));
}

// A decimal comma shows in every number.
TEST_F(Grid_fixture, NumbersUseTheDecimalSeparator) {
    Set_grid_beam(1, "R", "R");
    Fill_distinct_envelopes();
    decimal_comma = true;
    Fill_result_grid(grid);
    EXPECT_EQ(Text(5, 1), "0,400");
    EXPECT_EQ(Text(4, 6), "101,0");
    decimal_comma = false;
}

}  // namespace
