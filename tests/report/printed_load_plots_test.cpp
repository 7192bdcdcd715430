// The load plots of section 3.2: the places of the group blocks and their
// rows, the factor lines, and the pictures of every kind of load: moment
// arcs, point arrows, trapezoidal and uniform blocks with their arrows.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "report/printed_beam_sketch.h"
#include "report/printed_load_plots.h"
#include "report/report_blocks.h"
#include "tests/report/report_page.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/reset_model.h"

namespace {

using namespace report_tests;

class Load_plots : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        lang = "Eng";
        annex = "Euc";
        equation = "610a";
        lf.lf_g_sls = 1;
        lf.lf_g_610a = 1.35f;
        lf.lf_g_610b = 1.15f;
        lf.lf_q1_sls = 1;
        lf.lf_q1_610a = 1.05f;
        lf.lf_q1_610b = 1.5f;
        lf.lf_q2_sls = 1;
        lf.lf_q2_610a = 1.05f;
        lf.lf_q2_610b = 1.05f;
        no_load_g = no_load_q1 = no_load_q2 = true;
    }
    std::vector<Draw_call> Print(float from = 117) {
        float x = 15, y = from;
        int16_t size = 8;
        Print_load_plots(page.canvas, x, y, size);
        return page.calls();
    }
    Report_page page;
};

// The arrow heads of the line whose tip stands at (x, y): +1 pointing down
// (the head's lines start at the tip and rise), -1 up, 0 none.
int Arrow_at(const std::vector<Draw_call>& calls, double x, double tip_y, double w) {
    for (const Draw_call& c : Of_kind(calls, Draw_call::Kind::line)) {
        if (!Near(c.p1.x(), x) || !Near(c.p1.y(), tip_y) || !Near(std::fabs(c.p2.x() - x), w / 2)) continue;
        return c.p2.y() > c.p1.y() ? 1 : -1;
    }
    return 0;
}

TEST_F(Load_plots, TheSimpleBeamShowsTwoUniformBlocksOverItsSketch) {
    // One span of 4 m, G 10 and Q1 20 kN/m.
    Set_beam({4}, "R", "R");
    Prepare_report_points();
    feltE_j[1] = 1;
    qE_j[1] = 10;
    antE_j = 1;
    feltN_j[1] = 1;
    qN_j[1] = 20;
    antN_j = 1;
    no_load_g = no_load_q1 = false;
    const auto calls = Print();
    const std::pair<const char*, std::pair<double, double>> texts[] = {
        {"Permanent load  :", {15, 113}},
        {"SLS =", {80, 113}},
        {"1.00", {90, 113}},
        {"ULS =", {100, 113}},
        {"1.35", {110, 113}},
        {"10.00", {100, 102}},
        {"Variable load Q1:", {15, 98}},
        {"1.05", {110, 98}},
        {"20.00", {100, 87}},
        {"4.000", {100, 78}},
        {" 1 ", {15, 79}},
        {" 2 ", {185 - Label_width(" 2 "), 79}},  // inside the frame
    };
    for (const auto& [text, at] : texts) EXPECT_TRUE(Text_at(calls, text, at.first, at.second, 1e-3)) << text;
    // Each block 3 high over its whole span, base and top thin, sides thick.
    for (double base : {103.0, 88.0}) {
        EXPECT_EQ(Count_lines(calls, 15, base, 185, base), 1) << base;
        EXPECT_EQ(Count_lines(calls, 15, base + 3, 185, base + 3), 1) << base;
        EXPECT_EQ(Count_lines(calls, 185, base, 185, base + 3), 1) << base;
        for (double xa : {57.5, 100.0, 142.5}) EXPECT_EQ(Arrow_at(calls, xa, base, 1), 1) << xa;
    }
    EXPECT_EQ(Count_lines(calls, 15, 82, 185, 82), 1);  // the beam 5 below the last row
}

TEST_F(Load_plots, RowsStandAtTheirStepsAndEmptyGroupsTakeNoRoom) {
    Set_beam({5, 5}, "R", "R");
    Prepare_report_points();
    struct Case {
        const char* name;
        bool g, q1, q2;
        bool self_weight_g_rows;  // G without rows (self weight only)
        float beam_y;
    };
    const Case cases[] = {
        {"nothing at all", false, false, false, false, 112},
        {"self weight alone, then Q2 uniform", true, false, true, true, 117 - 4 - 3 - 5 - 3 - 8 - 5},
        {"every row of Q1", false, true, false, false, 117 - 4 - 3 - 6 - 4 - 8 - 8 - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_data_model();
        SetUp();
        Set_beam({5, 5}, "R", "R");
        Prepare_report_points();
        no_load_g = !c.g;
        no_load_q1 = !c.q1;
        no_load_q2 = !c.q2;
        if (c.q2) {
            feltN_2_j[1] = 1;
            qN_2_j[1] = 1;
            antN_2_j = 1;
        }
        if (c.q1) {
            feltN_m[1] = 1;
            mN[1] = 1;
            dN[1] = 1;
            antN_m = 1;
            feltN_p[1] = 1;
            pN[1] = 1;
            cN[1] = 1;
            antN_p = 1;
            feltN_t[1] = 1;
            q1N_t[1] = 1;
            q2N_t[1] = 1;
            aN_t[1] = 0;
            bN_t[1] = 1;
            antN_t = 1;
            feltN_j[1] = 1;
            qN_j[1] = 1;
            antN_j = 1;
        }
        Report_page p;
        float x = 15, y = 117;
        int16_t size = 8;
        Print_load_plots(p.canvas, x, y, size);
        EXPECT_EQ(Count_lines(p.calls(), 15, c.beam_y, 100, c.beam_y), 1);
        EXPECT_NEAR(Load_plots_bottom(117), c.beam_y - 8, 1e-4);
        if (c.self_weight_g_rows) {
            EXPECT_TRUE(Text_at(p.calls(), "Permanent load  :", 15, 113));
        }
        if (c.q2) {
            EXPECT_TRUE(Text_at(p.calls(), "Variable load (Q2)  :", 15, 117 - 4 - 3 - 5));
        }
    }
}

TEST_F(Load_plots, EveryKindOfLoadIsDrawnToTheBeamScale) {
    // Two spans of 5 m: 17 units per metre. Q1 on span 2 (from x 100).
    Set_beam({5, 5}, "R", "R");
    Prepare_report_points();
    no_load_q1 = false;
    feltN_m[1] = 2;
    mN[1] = 12.5f;
    dN[1] = 1;  // at x 117
    feltN_m[2] = 1;
    mN[2] = -3;
    dN[2] = 2;  // at x 49
    antN_m = 2;
    feltN_p[1] = 2;
    pN[1] = 20;
    cN[1] = 2;  // at x 134
    feltN_p[2] = 1;
    pN[2] = -5;
    cN[2] = 4;  // at x 83
    antN_p = 2;
    feltN_t[1] = 1;
    q1N_t[1] = 0;
    q2N_t[1] = 6;
    aN_t[1] = 1;
    bN_t[1] = 3;  // downward, from zero: x 32..66
    feltN_t[2] = 2;
    q1N_t[2] = -3;
    q2N_t[2] = -1.5f;
    aN_t[2] = 0;
    bN_t[2] = 4;  // upward: x 100..168
    antN_t = 2;
    feltN_j[1] = 1;
    qN_j[1] = 4;
    feltN_j[2] = 2;
    qN_j[2] = -2;
    antN_j = 2;
    const auto calls = Print();
    const float title = 113, moment = title - 3 - 6, point = moment - 4, trapezoid = point - 8, uniform = trapezoid - 8;
    EXPECT_TRUE(Text_at(calls, "Variable load Q1:", 15, title));

    // Moments: heads 4 right of a positive, 4 left of a negative one; the
    // upper half circle stands on the head's base; values unsigned.
    EXPECT_EQ(Arrow_at(calls, 121, moment, 2), 1);
    EXPECT_EQ(Arrow_at(calls, 45, moment, 2), 1);
    const auto arcs = Of_kind(calls, Draw_call::Kind::arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].p1.x(), 117, 1e-4);
    EXPECT_NEAR(arcs[0].p1.y(), moment + 1.732, 1e-3);
    EXPECT_NEAR(arcs[0].radius, 4, 1e-6);
    EXPECT_NEAR(arcs[0].start, 0, 1e-9);
    EXPECT_NEAR(arcs[0].end, 3.14, 1e-9);
    EXPECT_TRUE(Text_at(calls, "12.50", 123.5, moment + 2, 1e-3));
    EXPECT_TRUE(Text_at(calls, "3.00", 55.5, moment + 2, 1e-3));
    EXPECT_EQ(Text_at(calls, "12.50", 123.5, moment + 2, 1e-3)->font_name, "Arial");

    // Point loads: 4 long, down for P > 0 (tip at y - 3), up otherwise (tip at y + 1).
    EXPECT_EQ(Arrow_at(calls, 134, point - 3, 2), 1);
    EXPECT_EQ(Arrow_at(calls, 83, point + 1, 2), -1);
    // Wanted at 131, 0.5 after "12.50" of the moment a line higher: moved to
    // stand 1.5 after it.
    EXPECT_TRUE(Text_at(calls, "20.00", 123.5 + Label_width("12.50") + 1.5, point + 4, 1e-3));
    EXPECT_TRUE(Text_at(calls, "5.00", 80, point + 4, 1e-3));

    // Trapezoids: the largest |q| of the table 3 high; signed values, q2 with
    // one decimal; the arrows follow the sign of the load where they stand.
    EXPECT_EQ(Count_lines(calls, 32, trapezoid, 66, trapezoid, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 66, trapezoid, 66, trapezoid + 3, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 66, trapezoid + 3, 32, trapezoid, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 168, trapezoid, 168, trapezoid + 0.75, 1e-3), 1);
    EXPECT_TRUE(Text_at(calls, "0.00", 32, trapezoid - 0.2, 1e-3));
    EXPECT_TRUE(Text_at(calls, "6.0", 62, trapezoid - 0.2, 1e-3));
    EXPECT_TRUE(Text_at(calls, "-3.00", 100, trapezoid - 0.2, 1e-3));
    EXPECT_TRUE(Text_at(calls, "-1.5", 164, trapezoid - 0.2, 1e-3));
    for (double xa : {40.5, 49.0, 57.5}) EXPECT_EQ(Arrow_at(calls, xa, trapezoid, 1), 1) << xa;
    for (int k = 1; k <= 3; ++k) {
        const double top_y = trapezoid + 1.5 + k * (0.75 - 1.5) / 4;
        EXPECT_EQ(Arrow_at(calls, 100 + 17 * k, top_y, 1), -1) << k;
    }

    // Uniform: 3 high for the largest, 1.5 for the other; down for q > 0.
    EXPECT_EQ(Count_lines(calls, 15, uniform + 4, 100, uniform + 4, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 100, uniform + 2.5, 185, uniform + 2.5, 1e-3), 1);
    EXPECT_EQ(Arrow_at(calls, 36.25, uniform + 1, 1), 1);
    EXPECT_EQ(Arrow_at(calls, 121.25, uniform + 2.5, 1), -1);
    EXPECT_TRUE(Text_at(calls, "4.00", 57.5, uniform, 1e-3));
    EXPECT_TRUE(Text_at(calls, "2.00", 142.5, uniform, 1e-3));
    EXPECT_EQ(Count_lines(calls, 15, uniform - 5, 100, uniform - 5), 1);  // the beam
}

// The screen's largest move of a label, 40 pixels at 96 dpi, in mm.
constexpr double largest_move = 40 * 25.4 / 96;

TEST_F(Load_plots, LabelsStayInsideTheFrameApartAndNearTheirLoads) {
    struct Case {
        const char* name;
        std::vector<float> spans;
        const char *left, *right;
        std::vector<std::pair<float, float>> point_loads;  // (P, position) of Q1 in the last span
        int left_out;                                      // point-load values that find no place
    };
    std::vector<std::pair<float, float>> ten;
    for (int r = 0; r < 10; ++r) ten.push_back({6.0f + r, 1.5f + 0.45f * r});
    const Case cases[] = {
        // The tip load wanted 3 left of the tip, 185 - 3 + its width.
        {"cantilever tip load", {3}, "I", "F", {{8, 3}}, 0},
        // 3.2 mm apart, each value about 6 wide: every other one fits, one
        // more beside the last.
        {"ten loads 0.45 m apart", {8, 8, 8}, "R", "R", ten, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_data_model();
        SetUp();
        Set_beam(c.spans, c.left, c.right);
        Prepare_report_points();
        no_load_q1 = false;
        antN_p = static_cast<int16_t>(c.point_loads.size());
        for (int16_t r = 1; r <= antN_p; ++r) {
            feltN_p[r] = static_cast<int16_t>(c.spans.size());
            pN[r] = c.point_loads[r - 1].first;
            cN[r] = c.point_loads[r - 1].second;
        }
        page.canvas.Cls();
        const auto calls = Print();
        const float point_row = 113 - 3 - 4;
        const float span_start = Printed_node_x(15, nspans);
        std::vector<Text_box> values;
        int shown = 0;
        for (const Draw_call& t : Texts(calls)) {
            const Text_box b = Box_of(t);
            EXPECT_GE(b.left, 15 - 1e-6) << t.text.toStdString();
            EXPECT_LE(b.right, 185 + 1e-6) << t.text.toStdString();
            if (!Near(t.p1.y(), point_row + 4)) continue;
            // A value apart from the others and near its own load: wanted 3
            // left of the arrow.
            for (const Text_box& o : values) EXPECT_FALSE(Over_each_other(b, o)) << t.text.toStdString();
            values.push_back(b);
            ++shown;
            const float P = t.text.toFloat();
            const auto load = std::find_if(c.point_loads.begin(), c.point_loads.end(),
                                           [&](const auto& l) { return std::fabs(l.first - P) < 1e-3f; });
            ASSERT_NE(load, c.point_loads.end()) << t.text.toStdString();
            const double wanted = span_start + pr_scale_x * load->second - 3;
            EXPECT_LE(std::fabs(t.p1.x() - std::min(wanted, 185 - Label_width(t.text))), largest_move + 1e-6)
                << t.text.toStdString();
        }
        EXPECT_EQ(shown, static_cast<int>(c.point_loads.size()) - c.left_out);
        // Every load keeps its arrow.
        for (const auto& [P, at] : c.point_loads)
            EXPECT_EQ(Arrow_at(calls, span_start + pr_scale_x * at, point_row - 3, 2), 1) << P;
    }
}

TEST_F(Load_plots, AShortTrapezoidPrintsItsTwoValuesSideBySide) {
    // 0.3 m of a 10 m span: its ends 5.1 apart, less than "2.30" is wide.
    Set_beam({10}, "R", "R");
    Prepare_report_points();
    no_load_g = false;
    feltE_t[1] = 1;
    q1E_t[1] = 2.3f;
    q2E_t[1] = 1.2f;
    aE_t[1] = 4;
    bE_t[1] = 4.3f;
    antE_t = 1;
    const auto calls = Print();
    const auto first = Texts_equal(calls, "2.30"), second = Texts_equal(calls, "1.2");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(first[0].p1.x(), 15 + 17 * 4, 1e-3);
    // The second 1.5 after the first, in their order.
    EXPECT_NEAR(second[0].p1.x(), first[0].p1.x() + Label_width("2.30") + 1.5, 1e-3);
    EXPECT_NEAR(second[0].p1.y(), first[0].p1.y(), 1e-9);
}

TEST_F(Load_plots, FactorLinesTakeTheFactorsOfTheAnnexInUse) {
    Set_beam({5}, "R", "R");
    Prepare_report_points();
    user_lf.lfE_bruk_a = 1.1f;
    user_lf.lfE_bruk_b = 0.95f;
    user_lf.lfE_brudd_a = 1.25f;
    user_lf.lfE_brudd_b = 1.5f;
    user_lf.lfN_2_bruk_b = 0.8f;
    user_lf.lfN_2_brudd_b = 1.6f;
    no_load_g = no_load_q2 = false;
    struct Case {
        const char *annex, *equation, *lang;
        const char *g_sls, *g_uls, *q2_sls, *q2_uls;
        const char *g_title, *q2_title;
    };
    const Case cases[] = {
        {"Euc", "610a", "Eng", "1.00", "1.35", "1.00", "1.05", "Permanent load  :", "Variable load (Q2)  :"},
        {"Nor", "610b", "Nor", "1.00", "1.15", "1.00", "1.05", "Permanent last  :", "Variabel last (Q2)  :"},
        {"Use", "610b", "Eng", "0.95", "1.50", "0.80", "1.60", "Permanent load  :", "Variable load (Q2)  :"},
        {"Use", "610a", "Eng", "1.10", "1.25", "0.00", "0.00", "Permanent load  :", "Variable load (Q2)  :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.annex) + c.equation);
        annex = c.annex;
        equation = c.equation;
        lang = c.lang;
        Report_page p;
        float x = 15, y = 117;
        int16_t size = 8;
        Print_load_plots(p.canvas, x, y, size);
        const float q2 = 117 - 4 - 3 - 5;
        EXPECT_TRUE(Text_at(p.calls(), c.g_title, 15, 113));
        EXPECT_TRUE(Text_at(p.calls(), c.g_sls, 90, 113));
        EXPECT_TRUE(Text_at(p.calls(), c.g_uls, 110, 113));
        EXPECT_TRUE(Text_at(p.calls(), c.q2_title, 15, q2));
        EXPECT_TRUE(Text_at(p.calls(), c.q2_sls, 90, q2));
        EXPECT_TRUE(Text_at(p.calls(), c.q2_uls, 110, q2));
    }
    // Another language code: no titles and no factors.
    lang = "Swe";
    Report_page p;
    float x = 15, y = 117;
    int16_t size = 8;
    Print_load_plots(p.canvas, x, y, size);
    EXPECT_TRUE(Texts_equal(p.calls(), "SLS =").empty());
}

TEST_F(Load_plots, LineLoadsOfZeroIntensityAreDrawnFlatWithoutAScale) {
    // Rows the load input never stores, but whose table has nothing to scale.
    Set_beam({5}, "R", "R");
    Prepare_report_points();
    no_load_g = false;
    feltE_j[1] = 1;
    qE_j[1] = 0;
    antE_j = 1;
    feltE_t[1] = 1;
    q1E_t[1] = 0;
    q2E_t[1] = 0;
    aE_t[1] = 1;
    bE_t[1] = 2;
    antE_t = 1;
    const auto calls = Print();
    ASSERT_FALSE(calls.empty());
    for (const Draw_call& c : calls)
        EXPECT_TRUE(std::isfinite(c.p1.x()) && std::isfinite(c.p1.y()) && std::isfinite(c.p2.x()) &&
                    std::isfinite(c.p2.y()));
    EXPECT_TRUE(Text_at(calls, "0.00", 100, 113 - 3 - 8 - 8, 1e-3));
}

}  // namespace
