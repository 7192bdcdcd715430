// The beam in the load picture of G: proportional spans, their lengths, the
// tenth ticks and the support symbols, checked on the recorded drawing calls.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/points.h"
#include "platform/canvas.h"
#include "tests/support/core/case_name.h"
#include "tests/support/ui/image_canvas.h"
#include "views/load_pictures.h"

namespace {

using test_pictures::Image_canvas;

void Set_beam(const std::vector<float>& lengths, const std::string& left, const std::string& right) {
    nspans = static_cast<int16_t>(lengths.size());
    ffl_s = {};
    for (std::size_t i = 0; i < lengths.size(); ++i) ffl_s[i + 1] = lengths[i];
    nnodes = static_cast<int16_t>(nspans + 1);
    sup_type = {};
    for (int j = 1; j <= nnodes; ++j) sup_type[j] = "R";
    sup_type[1] = left;
    sup_type[nnodes] = right;
    Init_span_points(nxplot_s, 10, xplot_s);
    decimal_comma = false;
}

struct Beam_case {
    const char* name;
    std::vector<float> lengths;
    std::string left, right;
    std::vector<double> node_x;             // user x of every node
    std::vector<const char*> length_texts;  // "##0.000" of every span
};

// One span of any length fills 2..98; 5 m and 10 m get 32 and 64; five spans
// draw six symbols, the four inner ones rollers.
const Beam_case beam_cases[] = {
    {"one span", {4.0f}, "R", "R", {2, 98}, {"4.000"}},
    {"5 m and 10 m", {5.0f, 10.0f}, "R", "R", {2, 34, 98}, {"5.000", "10.000"}},
    {"free left end", {6.0f}, "F", "R", {2, 98}, {"6.000"}},
    {"fixed both ends", {3.5f}, "I", "I", {2, 98}, {"3.500"}},
    {"five spans", {1, 2, 3, 4, 6}, "I", "F", {2, 8, 20, 38, 62, 98}, {"1.000", "2.000", "3.000", "4.000", "6.000"}},
};

class Beam_of_the_g_picture : public ::testing::TestWithParam<Beam_case> {};

TEST_P(Beam_of_the_g_picture, LineLengthsTicksAndSymbols) {
    const Beam_case& c = GetParam();
    Set_beam(c.lengths, c.left, c.right);
    Image_canvas pic;
    Plot_beam(pic.canvas, 2.0f, 10.0f);

    std::vector<Draw_call> beam, ticks, texts, pixels;
    for (const Draw_call& call : pic.canvas.Calls()) {
        if (call.pixels)
            pixels.push_back(call);
        else if (call.kind == Draw_call::Kind::text)
            texts.push_back(call);
        else if (call.kind == Draw_call::Kind::line && call.p1.y() == call.p2.y())
            beam.push_back(call);
        else
            ticks.push_back(call);
    }
    const std::size_t n = c.lengths.size();

    // The beam line, span by span, at y = 10.
    ASSERT_EQ(beam.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(beam[i].p1.x(), c.node_x[i], 1e-4);
        EXPECT_NEAR(beam[i].p2.x(), c.node_x[i + 1], 1e-4);
        EXPECT_NEAR(beam[i].p1.y(), 10, 1e-6);
    }
    // Each length starts 1.8 left of its span's middle, 2 under the line, Arial 7.
    ASSERT_EQ(texts.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(texts[i].text.toStdString(), c.length_texts[i]);
        EXPECT_NEAR(texts[i].p1.x(), (c.node_x[i] + c.node_x[i + 1]) / 2 - 1.8, 1e-3);
        EXPECT_NEAR(texts[i].p1.y(), 8, 1e-3);
        EXPECT_EQ(texts[i].font_name.toLower(), "arial");
        EXPECT_EQ(texts[i].font_size, 7);
    }
    // Nine ticks per span at the tenths; the fifth wider and reaching lower.
    ASSERT_EQ(ticks.size(), 9 * n);
    for (std::size_t i = 0; i < n; ++i)
        for (int m = 1; m <= 9; ++m) {
            const Draw_call& t = ticks[9 * i + m - 1];
            const double x = c.node_x[i] + (c.node_x[i + 1] - c.node_x[i]) * m / 10.0;
            EXPECT_NEAR(t.p1.x(), x, 1e-3);
            EXPECT_NEAR(t.p2.x(), x, 1e-3);
            EXPECT_NEAR(t.p1.y(), m == 5 ? 8.5 : 8.8, 1e-4) << "span " << i + 1 << " tick " << m;
            EXPECT_NEAR(t.p2.y(), 11.5, 1e-4);
            EXPECT_EQ(t.width, m == 5 ? 2 : 1);
        }

    // The symbols in pixels, node by node: a roller is a filled black
    // triangle (apex on the beam, base 6 px lower and 6 px wide) and a 20 px
    // ground line h(6) = 6.2832 px under the apex; a fixed end a 20 px wall
    // with five 5 px strokes away from the beam; a free end nothing.
    std::size_t at = 0;
    for (std::size_t j = 0; j <= n; ++j) {
        const std::string code = j == 0 ? c.left : j == n ? c.right : "R";
        const double px = 5 * c.node_x[j], py = 90;
        SCOPED_TRACE("node " + std::to_string(j + 1) + " " + code);
        if (code == "R") {
            ASSERT_LT(at + 1, pixels.size());
            const Draw_call& tri = pixels[at++];
            ASSERT_EQ(tri.kind, Draw_call::Kind::polygon);
            const int ax = Nearest(px);
            EXPECT_EQ(tri.polygon, (std::vector<QPoint>{{ax, 90}, {Nearest(px + 3), 96}, {Nearest(px - 3), 96}}));
            EXPECT_TRUE(tri.filled);
            EXPECT_EQ(tri.fill_colour, QColor(0, 0, 0));
            const Draw_call& ground = pixels[at++];
            ASSERT_EQ(ground.kind, Draw_call::Kind::line);
            EXPECT_NEAR(ground.p1.x(), px - 10, 1e-6);
            EXPECT_NEAR(ground.p2.x(), px + 10, 1e-6);
            EXPECT_NEAR(ground.p1.y(), py + 6.2832, 1e-3);
            EXPECT_NEAR(ground.p2.y(), py + 6.2832, 1e-3);
        } else if (code == "I") {
            const double side = j == 0 ? -5 : 5;
            ASSERT_LE(at + 6, pixels.size());
            const Draw_call& wall = pixels[at++];
            EXPECT_EQ(wall.p1, QPointF(px, py - 10));
            EXPECT_EQ(wall.p2, QPointF(px, py + 10));
            for (int d = -10; d <= 10; d += 5) {
                const Draw_call& stroke = pixels[at++];
                EXPECT_EQ(stroke.p1, QPointF(px, py + d));
                EXPECT_EQ(stroke.p2, QPointF(px + side, py + d));
            }
        }
    }
    EXPECT_EQ(at, pixels.size()) << "a free end draws nothing";

    // Left in the user scale with line width 1 and a solid black fill.
    EXPECT_EQ(pic.canvas.Scale_mode_now(), Scale_mode::user);
    EXPECT_EQ(pic.canvas.Scale_top(), 100);
    EXPECT_EQ(pic.canvas.Scale_height(), -100);
    EXPECT_EQ(pic.canvas.Draw_width(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Beam_of_the_g_picture, ::testing::ValuesIn(beam_cases), test_cases::Case_name);

TEST(Symbol_geometry, TriangleHeightIsSixtyTimesTheSineOfOneDegree) {
    EXPECT_NEAR(Triangle_height(6), 6.2832, 1e-3);
    EXPECT_NEAR(Triangle_height(8), 8.3776, 1e-3);
    EXPECT_EQ(Nearest(Triangle_height(4)), 4);
    EXPECT_EQ(Nearest(Triangle_height(6)), 6);
    EXPECT_EQ(Nearest(Triangle_height(8)), 8);
    // Halves go to the even neighbour.
    EXPECT_EQ(Nearest(2.5), 2);
    EXPECT_EQ(Nearest(3.5), 4);
    EXPECT_EQ(Nearest(-2.5), -2);
}

TEST(Beam_of_the_g_picture_text, TheLengthsFollowTheDecimalComma) {
    Set_beam({5.0f, 5.0f}, "R", "R");
    decimal_comma = true;
    Image_canvas pic;
    Plot_beam(pic.canvas, 2.0f, 10.0f);
    decimal_comma = false;
    std::vector<std::string> texts;
    for (const Draw_call& call : pic.canvas.Calls())
        if (call.kind == Draw_call::Kind::text) texts.push_back(call.text.toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"5,000", "5,000"}));
}

}  // namespace
