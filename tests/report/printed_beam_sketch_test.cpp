// The printed beam sketch: beam line, dimension line with node ticks, span
// lengths and circled numbers, tenth-point ticks, node numbers and the
// symbols of roller, fixed and free ends; the hatched triangles.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "analysis/data_model.h"
#include "report/printed_beam_sketch.h"
#include "tests/report/report_page.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/reset_model.h"

namespace {

using namespace report_tests;

constexpr float beam_y = 82;

// The beam model is global, so it is reset before each beam is set up. The calls are returned by
// value and outlive the page.
std::vector<Draw_call> Sketch(const std::vector<float>& lengths, const char* left, const char* right) {
    reset_data_model();
    Set_beam(lengths, left, right);
    Prepare_report_points();
    Report_page page;
    float x = 15, y = beam_y;
    Print_beam_sketch(page.canvas, x, y);
    // Checked on each use: the pen width and font the sketch leaves set on the canvas after it
    // returns.
    EXPECT_EQ(page.canvas.Draw_width(), 1);
    EXPECT_EQ(page.canvas.Font_name(), "Arial");
    EXPECT_EQ(page.canvas.Font_size(), 7);
    return page.calls();
}

// Each line is handed to Count_lines alone, in a list of one, so that its ends and its pen width
// are tested on the same line.
int Lines_of_width(const std::vector<Draw_call>& calls, double x1, double y1, double x2, double y2, int width) {
    int n = 0;
    for (const Draw_call& c : Of_kind(calls, Draw_call::Kind::line))
        n += c.width == width && Count_lines({c}, x1, y1, x2, y2) == 1;
    return n;
}

TEST(Printed_beam_sketch, OneSpanOnRollers) {
    const auto calls = Sketch({5}, "R", "R");
    EXPECT_EQ(Lines_of_width(calls, 15, beam_y, 185, beam_y, 3), 1);  // beam line
    EXPECT_EQ(Lines_of_width(calls, 15, 75, 185, 75, 1), 1);          // dimension line
    for (double xk : {15.0, 185.0}) {
        EXPECT_EQ(Lines_of_width(calls, xk, 74, xk, 76, 3), 1);
        // The oblique tick crosses the node at 45 degrees, for the first node from (14, 74) to
        // (16, 76).
        EXPECT_EQ(Lines_of_width(calls, xk - 1, 74, xk + 1, 76, 3), 1);
    }
    // Nine tenth-point ticks, 17 apart.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(Count_lines(calls, 15 + 17 * k, 81, 15 + 17 * k, 83, 1e-3), 1) << k;
    EXPECT_TRUE(Text_at(calls, "5.000", 100, 78));
    const auto circles = Of_kind(calls, Draw_call::Kind::circle);
    ASSERT_EQ(circles.size(), 1u);
    // The circle's centre lies 1 left of and 1 above the place of the length text (100, 78); the
    // number starts 1.3 left of and 1.3 above that centre.
    EXPECT_NEAR(circles[0].p1.x(), 99, 1e-4);
    EXPECT_NEAR(circles[0].p1.y(), 79, 1e-4);
    EXPECT_NEAR(circles[0].radius, 1.7, 1e-6);
    EXPECT_FALSE(circles[0].filled);
    EXPECT_TRUE(Text_at(calls, " 1 ", 97.7, 80.3, 1e-4));
    // Node numbers and the rollers: outline, 20 hatch lines, ground line.
    EXPECT_TRUE(Text_at(calls, " 1 ", 15, 79));
    // The last inside the frame, ending at its node.
    EXPECT_TRUE(Text_at(calls, " 2 ", 185 - Label_width(" 2 "), 79));
    for (double xk : {15.0, 185.0}) {
        // 2.598 is the height of an equilateral triangle of side 3. The ground line is off centre,
        // 3.5 to the left and 4 to the right.
        EXPECT_EQ(Lines_of_width(calls, xk - 1.5, beam_y - 2.598, xk + 1.5, beam_y - 2.598, 3), 1);
        EXPECT_EQ(Lines_of_width(calls, xk - 3.5, beam_y - 2.598, xk + 4, beam_y - 2.598, 3), 1);
        int hatch = 0;
        for (const Draw_call& c : Of_kind(calls, Draw_call::Kind::line))
            hatch += c.width == 5 && c.p1.x() >= xk - 1.5 && c.p2.x() <= xk + 1.5 && Near(c.p1.y(), c.p2.y());
        EXPECT_EQ(hatch, 20);
    }
}

TEST(Printed_beam_sketch, EndSymbolsFollowTheSupportCodes) {
    struct Case {
        const char* name;
        const char *left, *right;
        int rollers;
        int left_strokes, right_strokes;  // strokes of 2 to the outside
    };
    const Case cases[] = {
        {"fixed at both ends", "I", "I", 2, 5, 5},
        {"free left end", "F", "I", 2, 0, 5},
        {"free right end", "R", "F", 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three spans have four nodes: " 1 " to " 3 " appear twice, as span and as node number, "
        // 4 " only as a node.
        const auto calls = Sketch({2, 4, 4}, c.left, c.right);
        int grounds = 0, left = 0, right = 0;
        for (const Draw_call& l : Of_kind(calls, Draw_call::Kind::line)) {
            // A roller is recognised by its ground line, 3.5 + 4 = 7.5 long.
            grounds += l.width == 3 && Near(l.p2.x() - l.p1.x(), 7.5) && Near(l.p1.y(), beam_y - 2.598);
            left += l.width == 1 && Near(l.p1.x(), 15) && Near(l.p2.x(), 13) && Near(l.p1.y(), l.p2.y());
            right += l.width == 1 && Near(l.p1.x(), 185) && Near(l.p2.x(), 187) && Near(l.p1.y(), l.p2.y());
        }
        EXPECT_EQ(grounds, c.rollers);
        EXPECT_EQ(left, c.left_strokes);
        EXPECT_EQ(right, c.right_strokes);
        // The upright stroke of a fixed end, 6 high and centred on the beam, is expected just
        // where the short strokes are.
        EXPECT_EQ(Lines_of_width(calls, 15, beam_y - 3, 15, beam_y + 3, 2), c.left_strokes ? 1 : 0);
        // Every node keeps its number, a free end too.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(Texts_equal(calls, QString(" %1 ").arg(k)).size(), k <= 3 ? 2u : 1u);
        // Spans of 2, 4, 4 m: 34, 68, 68 wide.
        EXPECT_TRUE(Text_at(calls, "2.000", 32, 78));
        // Middles of the spans: 15 + 34 + 34 = 83, then 83 + 68 = 151.
        EXPECT_TRUE(Text_at(calls, "4.000", 83, 78));
        EXPECT_TRUE(Text_at(calls, "4.000", 151, 78));
    }
}

TEST(Printed_beam_sketch, FiveSpansHaveSixNodesAndFivePieces) {
    const auto calls = Sketch({1, 2, 3, 4, 12.25f}, "R", "R");
    int vertical = 0, oblique = 0, pieces = 0;
    for (const Draw_call& c : Of_kind(calls, Draw_call::Kind::line)) {
        // Both ticks run from y 74 to 76, so only their x extent, 0 or 2, tells them apart.
        vertical += c.width == 3 && Near(c.p1.x(), c.p2.x()) && Near(c.p1.y(), 74) && Near(c.p2.y(), 76);
        oblique += c.width == 3 && Near(c.p2.x() - c.p1.x(), 2) && Near(c.p1.y(), 74) && Near(c.p2.y(), 76);
        // The beam line is drawn span by span. The rollers' lines have the same width but lie
        // lower and are not counted.
        pieces += c.width == 3 && Near(c.p1.y(), beam_y) && Near(c.p2.y(), beam_y);
    }
    EXPECT_EQ(vertical, 6);
    EXPECT_EQ(oblique, 6);
    EXPECT_EQ(pieces, 5);
    EXPECT_EQ(Of_kind(calls, Draw_call::Kind::circle).size(), 5u);
    EXPECT_EQ(Texts_equal(calls, "12.250").size(), 1u);
    // With five spans, 6 can only be a node number.
    EXPECT_EQ(Texts_equal(calls, " 6 ").size(), 1u);
}

TEST(Printed_beam_sketch, HatchedTrianglesKeepTheirSixtyDegreeSides) {
    Report_page page;
    // A full triangle ends in a point; a low one in a flat top of
    // width - 2 height / sqrt 3.
    Print_hatched_triangle_up(page.canvas, 50, 50, 3, 2.598f);
    Print_hatched_triangle_up(page.canvas, 100, 50, 3, 1);
    Print_hatched_triangle_down(page.canvas, 150, 50, 2, 1.732f);
    const auto lines = Of_kind(page.calls(), Draw_call::Kind::line);
    // Twenty lines per triangle in the order of the calls: 0 to 19, 20 to 39, 40 to 59.
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_NEAR(lines[0].p1.y(), 50 - 2.598 + 2.598 / 20, 1e-4);
    // The last line shrinks to the tip; the rounded height 2.598 leaves about 0.0001 of width,
    // within the tolerance.
    EXPECT_NEAR(lines[19].p2.x() - lines[19].p1.x(), 0, 1e-3);
    EXPECT_NEAR(lines[19].p1.y(), 50, 1e-4);
    // Height 1 cuts the triangle off at 3 - 1.155 = 1.845 wide.
    EXPECT_NEAR(lines[39].p2.x() - lines[39].p1.x(), 3 - 2 / 1.7320508, 1e-4);
    // Pointing down, the given y is the base: the first line lies a twentieth of the height under
    // it, the last at the tip.
    EXPECT_NEAR(lines[40].p1.y(), 50 - 1.732 / 20, 1e-4);
    EXPECT_NEAR(lines[59].p1.y(), 50 - 1.732, 1e-4);
    EXPECT_NEAR(lines[59].p2.x() - lines[59].p1.x(), 0, 1e-3);
}

}  // namespace
