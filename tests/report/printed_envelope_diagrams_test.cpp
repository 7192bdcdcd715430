// The envelope bands of section 4.1: their places on the page, the scale
// that puts the largest magnitude 7.5 from the zero line, the labels of the
// simple beam worked out by hand, zero points, span over deflection ratios
// and the band of zeros that keeps its zero line only.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "report/report_blocks.h"
#include "tests/report/report_page.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/reset_model.h"

namespace {

using namespace report_tests;

constexpr float top = 254;  // y of the first heading
constexpr float moment_line = top - 13, shear_line = top - 31, deflection_line = top - 53;

class Envelope_bands : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        lang = "Eng";
        load_mode = 1;
    }
    std::vector<Draw_call> Print() {
        float x = 15, y = top;
        int16_t size = 8;
        Print_max_results(page.canvas, x, y, size);
        EXPECT_EQ(x, 15);
        EXPECT_NEAR(page.canvas.Current_x(), 185, 1e-3);
        EXPECT_NEAR(page.canvas.Current_y(), deflection_line, 1e-3);
        return page.calls();
    }
    Report_page page;
};

// One span of 4 m on rollers under q = 34.5 kN/m (ULS) and 30 kN/m (SLS):
// M = -q x (L - x) / 2 (sagging negative), -69 at mid-span; V = q (L/2 - x),
// +-69 at the ends; a deflection of -0.5 mm at mid-span in a parabola.
void Simple_beam() {
    Set_beam({4}, "R", "R");
    Prepare_report_points();
    span_loaded[1] = true;
    const float q = 34.5f, L = 4;
    for (int p = 1; p <= nxtot_s[1]; ++p) {
        const float x = xl_s[1][p];
        const float v = q * (L / 2 - x);
        env_m_min[1][p] = -q * x * (L - x) / 2;
        env_v_max[1][p] = std::fabs(v) < 1e-3f ? 0 : std::max(v, 0.0f);
        env_v_min[1][p] = std::fabs(v) < 1e-3f ? 0 : std::min(v, 0.0f);
        env_defl_min[1][p] = -0.5f * x * (L - x) / 4;
    }
}

TEST_F(Envelope_bands, SimpleBeamIsLabelledAtItsPeaksAndShearEnds) {
    Simple_beam();
    const auto calls = Print();
    EXPECT_TRUE(Text_at(calls, "Moment and Shear", 15, top + 2));  // clear of a left-end label
    EXPECT_TRUE(Text_at(calls, "Deformations", 15, top - 43));
    for (float yb : {moment_line, shear_line, deflection_line}) {
        int axis = 0;
        for (const Draw_call& c : Of_kind(calls, Draw_call::Kind::line))
            axis +=
                c.width == 3 && Near(c.p1.y(), yb) && Near(c.p2.y(), yb) && Near(c.p1.x(), 15) && Near(c.p2.x(), 185);
        EXPECT_EQ(axis, 1) << yb;
    }
    // Moment: -69.0 at mid-span 7.5 under its line, with a line up to it.
    EXPECT_TRUE(Text_at(calls, "-69.0", 100, moment_line - 7.5, 1e-3));
    EXPECT_EQ(Count_lines(calls, 100, moment_line, 100, moment_line - 7.5, 1e-3), 1);
    // Shear: 69.0 above the start, -69.0 under the end.
    EXPECT_TRUE(Text_at(calls, "69.0", 15, shear_line + 10.5, 1e-3));
    EXPECT_TRUE(Text_at(calls, "-69.0", 178, shear_line - 8.5, 1e-3));
    EXPECT_EQ(Count_lines(calls, 15, shear_line, 15, shear_line + 7.5, 1e-3), 1);
    EXPECT_EQ(Count_lines(calls, 185, shear_line, 185, shear_line - 7.5, 1e-3), 1);
    // Deflection: -0.5 = L / 8000 (4000 mm over 0.5 mm).
    EXPECT_TRUE(Text_at(calls, "-0.5", 100, deflection_line - 8.5, 1e-3));
    EXPECT_TRUE(Text_at(calls, "= L /  ", 108, deflection_line - 8.5, 1e-3));
    EXPECT_TRUE(Text_at(calls, "8000", 115, deflection_line - 8.5, 1e-3));
    // The max curves of moment and deflection run on their lines: no other labels.
    EXPECT_EQ(Texts(calls).size(), 2u + 1 + 2 + 3);
    // The curves are drawn before their zero lines, which lie on top.
    std::size_t last_curve = 0, axis = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Draw_call& c = calls[i];
        if (c.kind != Draw_call::Kind::line) continue;
        if (c.width == 3 && Near(c.p1.y(), moment_line) && Near(c.p2.y(), moment_line))
            axis = i;
        else if (c.p1.y() < moment_line + 8 && c.p1.y() > moment_line - 8 && axis == 0)
            last_curve = i;
    }
    EXPECT_GT(axis, last_curve);
}

TEST_F(Envelope_bands, ABandOfZerosDrawsItsZeroLineOnly) {
    Simple_beam();
    env_v_max = {};
    env_v_min = {};
    const auto calls = Print();
    int in_shear_band = 0;
    for (const Draw_call& c : calls) {
        EXPECT_TRUE(std::isfinite(c.p1.x()) && std::isfinite(c.p1.y()) && std::isfinite(c.p2.x()) &&
                    std::isfinite(c.p2.y()));
        const bool near = std::fabs(c.p1.y() - shear_line) < 9 || std::fabs(c.p2.y() - shear_line) < 9;
        in_shear_band += near;
        if (near) {
            EXPECT_EQ(c.kind, Draw_call::Kind::line);
            EXPECT_EQ(c.width, 3);
            EXPECT_NEAR(c.p1.y(), shear_line, 1e-4);
        }
    }
    EXPECT_EQ(in_shear_band, 1);
    // All three bands zero: the headings and the three zero lines.
    env_m_min = {};
    env_defl_min = {};
    Report_page empty;
    float x = 15, y = top;
    int16_t size = 8;
    Print_max_results(empty.canvas, x, y, size);
    EXPECT_EQ(Texts(empty.calls()).size(), 2u);
    EXPECT_EQ(Of_kind(empty.calls(), Draw_call::Kind::line).size(), 3u);
}

TEST_F(Envelope_bands, ZeroPointsFollowTheLabellingOfTheLoadMode) {
    // Two spans of 5 m; span 1 carries a moment that changes sign at 2.0 m
    // on the min curve, and is exactly 0 there.
    Set_beam({5, 5}, "R", "R");
    Prepare_report_points();
    span_loaded[1] = span_loaded[2] = true;
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= nxtot_s[s]; ++p) {
            const float x = xl_s[s][p];
            env_m_min[s][p] = s == 1 && x > 2.05f ? -(x - 2.0f) : 0;
            env_m_max[s][p] = s == 1 && x < 1.95f ? 2.0f - x : 0;
        }
    struct Case {
        int16_t mode;
        int over, under;
    };
    for (const Case c : {Case{2, 1, 1}, Case{1, 1, 0}}) {
        SCOPED_TRACE(c.mode);
        load_mode = c.mode;
        Report_page p;
        float x = 15, y = top;
        int16_t size = 8;
        Print_max_results(p.canvas, x, y, size);
        int over = 0, under = 0;
        for (const Draw_call& t : Texts_equal(p.calls(), "x =")) {
            EXPECT_EQ(t.font_size, 7);
            over += Near(t.p1.y(), moment_line + 4);
            under += Near(t.p1.y(), moment_line - 2);
        }
        EXPECT_EQ(over, c.over);
        EXPECT_EQ(under, c.under);
        // The positions: the middle of the segment into or out of zero.
        EXPECT_FALSE(Texts_equal(p.calls(), "2.050").empty() && Texts_equal(p.calls(), "1.950").empty());
    }
}

TEST_F(Envelope_bands, FreeEndDeflectionsCarryTheirRatio) {
    // A cantilever of 2 m free at the left: the tip deflection -12.5 mm
    // gives L / 160; a tip of -0.09 mm gets its line but no label.
    struct Case {
        float tip;
        bool labelled;
    };
    for (const Case c : {Case{-12.5f, true}, Case{-0.09f, false}}) {
        SCOPED_TRACE(c.tip);
        reset_data_model();
        lang = "Eng";
        Set_beam({2}, "F", "I");
        Prepare_report_points();
        for (int p = 1; p <= nxtot_s[1]; ++p) {
            const float x = xl_s[1][p];
            env_defl_min[1][p] = c.tip * (2 - x) / 2;
        }
        Report_page p;
        float x = 15, y = top;
        int16_t size = 8;
        Print_max_results(p.canvas, x, y, size);
        EXPECT_EQ(Count_lines(p.calls(), 15, deflection_line, 15, deflection_line - 7.5, 1e-3), 1);
        EXPECT_EQ(!Texts_equal(p.calls(), "-12.5").empty(), c.labelled);
        EXPECT_EQ(!Texts_equal(p.calls(), "160").empty(), c.labelled);
        EXPECT_EQ(Texts_equal(p.calls(), "= L /  ").size(), c.labelled ? 1u : 0u);
    }
}

// Every text of the bands inside the frame, x 15 to 185.
void Expect_inside_the_frame(const std::vector<Draw_call>& calls) {
    for (const Draw_call& t : Texts(calls)) {
        const Text_box b = Box_of(t);
        EXPECT_GE(b.left, 15 - 1e-6) << t.text.toStdString();
        EXPECT_LE(b.right, 185 + 1e-6) << t.text.toStdString();
    }
}

TEST_F(Envelope_bands, LabelsNearTheRightEndStayInsideTheFrameAndWhole) {
    {
        SCOPED_TRACE("a zero point 0.25 m before the right end");
        // Two spans of 5 m; span 2 changes sign at 4.75 m (x 180.75).
        Set_beam({5, 5}, "R", "R");
        Prepare_report_points();
        span_loaded[1] = span_loaded[2] = true;
        load_mode = 2;
        for (int p = 1; p <= nxtot_s[2]; ++p) {
            const float x = xl_s[2][p];
            env_m_min[2][p] = x > 4.8f ? -(x - 4.75f) : 0;
            env_m_max[2][p] = x < 4.7f ? 4.75f - x : 0;
        }
        const auto calls = Print();
        Expect_inside_the_frame(calls);
        // "x =" and its position stay together, 4 (over) or 5 (under) apart.
        const auto signs = Texts_equal(calls, "x =");
        const auto texts = Texts(calls);
        ASSERT_EQ(signs.size(), 2u);
        for (const Draw_call& sign : signs) {
            const bool over = Near(sign.p1.y(), moment_line + 4);
            // The texts outlive the loop: position points into them.
            const std::vector<Draw_call> texts = Texts(calls);
            const Draw_call* position = nullptr;
            for (const Draw_call& t : texts)
                if (t.text.startsWith("4.") && Near(t.p1.y(), sign.p1.y())) position = &t;
            ASSERT_NE(position, nullptr);
            EXPECT_NEAR(position->p1.x() - sign.p1.x(), over ? 4 : 5, 1e-3);
            // Moved left into the frame, and from there no further than the
            // screen's limit (40 pixels at 96 dpi) past the end value.
            EXPECT_LE(Box_of(*position).right, 185 + 1e-6);
            EXPECT_GE(Box_of(*position).right, 185 - 40 * 25.4 / 96 - 1e-6);
        }
    }
    {
        SCOPED_TRACE("the ratio of a free right end");
        // A cantilever of 2 m fixed at the left: the tip -12.5 mm, L / 160.
        reset_data_model();
        SetUp();
        Set_beam({2}, "I", "F");
        Prepare_report_points();
        for (int p = 1; p <= nxtot_s[1]; ++p) env_defl_min[1][p] = -12.5f * xl_s[1][p] / 2;
        const auto calls = Print();
        Expect_inside_the_frame(calls);
        const auto value = Texts_equal(calls, "-12.5"), sign = Texts_equal(calls, "= L /  "),
                   ratio = Texts_equal(calls, "160");
        ASSERT_EQ(value.size(), 1u);
        ASSERT_EQ(sign.size(), 1u);
        ASSERT_EQ(ratio.size(), 1u);
        // One label: the value 12 before "= L /", the ratio 7 after it.
        EXPECT_NEAR(sign[0].p1.x() - value[0].p1.x(), 12, 1e-3);
        EXPECT_NEAR(ratio[0].p1.x() - sign[0].p1.x(), 7, 1e-3);
        EXPECT_NEAR(Box_of(ratio[0]).right, 185, 1e-3);
    }
}

TEST_F(Envelope_bands, TheFirstHeadingStandsClearOfALeftEndMomentLabel) {
    // A fixed left end with its largest moment there: the label 10.5 over
    // the moment line, under the heading with a visible gap.
    Set_beam({4}, "I", "R");
    Prepare_report_points();
    span_loaded[1] = true;
    for (int p = 1; p <= nxtot_s[1]; ++p) env_m_max[1][p] = 20 * (1 - xl_s[1][p] / 4);
    const auto calls = Print();
    const auto heading = Texts_equal(calls, "Moment and Shear"), label = Texts_equal(calls, "20.0");
    ASSERT_EQ(heading.size(), 1u);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(label[0].p1.y(), moment_line + 10.5, 1e-3);
    EXPECT_NEAR(label[0].p1.x(), 15, 1e-3);
    EXPECT_GE(Box_of(heading[0]).bottom - Box_of(label[0]).top, 0.5);
}

TEST_F(Envelope_bands, WhereValuesCrowdTheLargestKeepsItsPlace) {
    // Two spans of 8 m (10.625 per metre); in span 1 between 3.2 and 4.8 m a
    // sag every 0.32 m (3.4 apart, half a value's width), -20 at 3.84 m amid
    // -18.0 .. -19.0, their labels on one line.
    Set_beam({8, 8}, "R", "R");
    Prepare_report_points();
    span_loaded[1] = true;
    for (int p = 1; p <= nxtot_s[1]; ++p) {
        const int k = static_cast<int>(std::lround(xl_s[1][p] / 0.16f));
        const bool sag = k >= 20 && k <= 30 && k % 2 == 0;
        env_m_min[1][p] = sag ? (k == 24 ? -20.0f : -(18.0f + 0.1f * (k - 20))) : -1.0f;
    }
    const auto calls = Print();
    EXPECT_TRUE(Text_at(calls, "-20.0", 15 + 10.625 * 3.84, moment_line - 7.5, 1e-3));
    // Some of the others give way, and no two values meet.
    std::vector<Text_box> values;
    for (const Draw_call& t : Texts(calls)) {
        if (!t.text.startsWith("-")) continue;
        const Text_box b = Box_of(t);
        for (const Text_box& o : values) EXPECT_FALSE(Over_each_other(b, o)) << t.text.toStdString();
        values.push_back(b);
    }
    EXPECT_LT(values.size(), 6u);
    EXPECT_GE(values.size(), 2u);
}

}  // namespace
