// The beam sketch of the main window: equal spans with their numbers, one
// dimension line with the total length, support symbols and node numbers,
// checked on the recorded drawing calls.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "platform/canvas.h"
#include "tests/support/core/case_name.h"
#include "tests/support/ui/image_canvas.h"
#include "views/beam_sketch.h"
#include "views/load_pictures.h"

namespace {

// A 500 x 100 pixel picture in the user scale (0, 100)-(100, 0), in the
// sketch's own font (Arial 9): the user point (x, y) is the pixel (5 x, 100 - y).
struct Image_canvas : test_pictures::Image_canvas {
    Image_canvas() {
        canvas.Set_font_name("Arial");
        canvas.Set_font_size(9);
        canvas.Set_fore_color(QColor(0, 0, 0));
    }
};

void Set_beam(const std::vector<float>& lengths, const std::string& left, const std::string& right) {
    nspans = static_cast<int16_t>(lengths.size());
    ffl_s = {};
    for (std::size_t i = 0; i < lengths.size(); ++i) ffl_s[i + 1] = lengths[i];
    nnodes = static_cast<int16_t>(nspans + 1);
    sup_type = {};
    for (int j = 1; j <= nnodes; ++j) sup_type[j] = "R";
    sup_type[1] = left;
    sup_type[nnodes] = right;
    span_draw_width = {};
    decimal_comma = false;
}

struct Sketch_case {
    const char* name;
    std::vector<float> lengths;
    std::string left, right;
    const char* total;
};

const Sketch_case sketch_cases[] = {
    {"5 m and 10 m", {5.0f, 10.0f}, "R", "R", " 15.000 "}, {"five spans", {1, 2, 3, 4, 5}, "R", "R", " 15.000 "},
    {"free left end", {4.0f}, "F", "R", " 4.000 "},        {"fixed left end", {4.0f, 2.5f}, "I", "R", " 6.500 "},
    {"fixed right end", {7.25f}, "R", "I", " 7.250 "},
};

class Beam_sketch : public ::testing::TestWithParam<Sketch_case> {};

TEST_P(Beam_sketch, SpansDimensionSymbolsAndNodeNumbers) {
    const Sketch_case& c = GetParam();
    Set_beam(c.lengths, c.left, c.right);
    Image_canvas pic;
    float x0 = 10, top = 90;
    Plot_beam_geometry(pic.canvas, x0, top);
    EXPECT_EQ(top, 90) << "the caller's top value stays";

    const int n = static_cast<int>(c.lengths.size());
    for (int i = 1; i <= n; ++i) EXPECT_FLOAT_EQ(span_draw_width[i], 16);
    const double xe = 10 + 16.0 * n;

    std::vector<Draw_call> user, pixels;
    for (const Draw_call& call : pic.canvas.Calls()) (call.pixels ? pixels : user).push_back(call);

    // Span numbers and the beam line: per span the number at its middle, 18
    // above the line (its top at 103), then the span's piece of the line.
    std::size_t at = 0;
    for (int i = 1; i <= n; ++i) {
        const double xs = 10 + 16.0 * (i - 1);
        ASSERT_LT(at + 1, user.size());
        const Draw_call& number = user[at++];
        EXPECT_EQ(number.kind, Draw_call::Kind::text);
        EXPECT_EQ(number.text.toStdString(), " " + std::to_string(i) + " ");
        EXPECT_NEAR(number.p1.x(), xs + 8, 1e-4);
        EXPECT_NEAR(number.p1.y(), 103, 1e-4);
        const Draw_call& piece = user[at++];
        EXPECT_EQ(piece.kind, Draw_call::Kind::line);
        EXPECT_NEAR(piece.p1.x(), xs, 1e-4);
        EXPECT_NEAR(piece.p2.x(), xs + 16, 1e-4);
        EXPECT_NEAR(piece.p1.y(), 85, 1e-4);
        EXPECT_NEAR(piece.p2.y(), 85, 1e-4);
    }
    // The dimension line at 36, extension lines 32..54, slanted ticks, and
    // the total with its top at 52 between the extension lines.
    for (int i = 1; i <= n; ++i) {
        ASSERT_LT(at, user.size());
        const Draw_call& piece = user[at++];
        EXPECT_NEAR(piece.p1.x(), 10 + 16.0 * (i - 1), 1e-4);
        EXPECT_NEAR(piece.p2.x(), 10 + 16.0 * i, 1e-4);
        EXPECT_NEAR(piece.p1.y(), 36, 1e-4);
    }
    const std::vector<std::pair<QPointF, QPointF>> marks = {
        {{10, 32}, {10, 54}}, {{xe, 32}, {xe, 54}}, {{9.3, 32}, {10.7, 40}}, {{xe - 0.7, 32}, {xe + 0.7, 40}}};
    for (const auto& [a, b] : marks) {
        ASSERT_LT(at, user.size());
        const Draw_call& line = user[at++];
        EXPECT_NEAR(line.p1.x(), a.x(), 1e-4);
        EXPECT_NEAR(line.p1.y(), a.y(), 1e-4);
        EXPECT_NEAR(line.p2.x(), b.x(), 1e-4);
        EXPECT_NEAR(line.p2.y(), b.y(), 1e-4);
    }
    ASSERT_EQ(at + 1, user.size());
    const Draw_call& total = user[at];
    EXPECT_EQ(total.text.toStdString(), c.total);
    EXPECT_NEAR(total.p1.x(), (10 + xe) / 2 - 4, 1e-4);
    EXPECT_NEAR(total.p1.y(), 52, 1e-4);
    EXPECT_EQ(total.font_size, 9) << "the picture's own font";

    // The nodes in pixels (beam line at pixel y 15): a roller is an 8 px
    // triangle with its ground line 8.3776 px down, its number 5 px left of
    // the node and 2 px under the ground line; a free end's number 8 px left
    // and 2 px down; a fixed end's wall, its number 20 px (left end) or
    // 10 px (right end) left of the node and 12 px down.
    at = 0;
    for (int j = 1; j <= n + 1; ++j) {
        const std::string code = sup_type[j];
        SCOPED_TRACE("node " + std::to_string(j) + " " + code);
        const double px = 5 * (10 + 16.0 * (j - 1)), py = 15;
        QPointF number_at;
        if (code == "R") {
            ASSERT_LT(at + 1, pixels.size());
            const Draw_call& tri = pixels[at++];
            ASSERT_EQ(tri.kind, Draw_call::Kind::polygon);
            const int ax = Nearest(px);
            EXPECT_EQ(tri.polygon, (std::vector<QPoint>{{ax, 15}, {ax + 4, 23}, {ax - 4, 23}}));
            EXPECT_EQ(tri.fill_colour, QColor(0, 0, 0));
            EXPECT_TRUE(tri.filled);
            const Draw_call& ground = pixels[at++];
            EXPECT_NEAR(ground.p1.x(), px - 10, 1e-4);
            EXPECT_NEAR(ground.p2.x(), px + 10, 1e-4);
            EXPECT_NEAR(ground.p1.y(), py + 8.3776, 1e-3);
            number_at = {px - 5, py + 8.3776 + 2};
        } else if (code == "F") {
            number_at = {px - 8, py + 2};
        } else {
            const bool left = j == 1;
            ASSERT_LE(at + 6, pixels.size());
            const Draw_call& wall = pixels[at++];
            EXPECT_NEAR(wall.p1.x(), px, 1e-4);
            EXPECT_NEAR(wall.p1.y(), py - 10, 1e-4);
            EXPECT_NEAR(wall.p2.y(), py + 10, 1e-4);
            for (int d = -10; d <= 10; d += 5) {
                const Draw_call& stroke = pixels[at++];
                EXPECT_NEAR(stroke.p2.x(), px + (left ? -5 : 5), 1e-4);
                EXPECT_NEAR(stroke.p2.y(), py + d, 1e-4);
            }
            number_at = {left ? px - 20 : px - 10, py + 12};
        }
        ASSERT_LT(at, pixels.size());
        const Draw_call& number = pixels[at++];
        EXPECT_EQ(number.kind, Draw_call::Kind::text);
        EXPECT_EQ(number.text.toStdString(), " " + std::to_string(j) + " ");
        EXPECT_NEAR(number.p1.x(), number_at.x(), 1e-4);
        EXPECT_NEAR(number.p1.y(), number_at.y(), 1e-3);
        EXPECT_EQ(number.font_name, "Arial");
        EXPECT_EQ(number.font_size, 9);
    }
    EXPECT_EQ(at, pixels.size());
    EXPECT_EQ(pic.canvas.Scale_mode_now(), Scale_mode::user);
    EXPECT_EQ(pic.canvas.Scale_top(), 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, Beam_sketch, ::testing::ValuesIn(sketch_cases), test_cases::Case_name);

TEST(Span_draw_widths, AFifthOfTheWidthBetweenTheMarginsForTheSpansOnly) {
    Set_beam({1, 2, 3}, "R", "R");
    span_draw_width = {0, 0, 0, 0, 7.5f, 9.5f};
    Set_span_draw_widths(3.0f);
    EXPECT_FLOAT_EQ(span_draw_width[1], 18.8f);
    EXPECT_FLOAT_EQ(span_draw_width[2], 18.8f);
    EXPECT_FLOAT_EQ(span_draw_width[3], 18.8f);
    EXPECT_FLOAT_EQ(span_draw_width[4], 7.5f);
    EXPECT_FLOAT_EQ(span_draw_width[5], 9.5f);
    Set_span_draw_widths(10.0f);
    EXPECT_FLOAT_EQ(span_draw_width[1], 16.0f);
}

TEST(Beam_sketch_text, TheTotalFollowsTheDecimalComma) {
    Set_beam({5.0f, 5.0f}, "R", "R");
    decimal_comma = true;
    Image_canvas pic;
    Plot_beam_geometry(pic.canvas, 10.0f, 90.0f);
    decimal_comma = false;
    bool found = false;
    for (const Draw_call& call : pic.canvas.Calls()) found = found || call.text == " 10,000 ";
    EXPECT_TRUE(found);
}

}  // namespace
