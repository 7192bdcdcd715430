// The explanatory sketches of the load windows, drawn into a picture of
// 200 x 60 pixels (sx = 2, sy = 0.6 pixels per unit): the recorded drawing
// calls at the points the sketches are made of, and the pixels of the filled
// shapes, which are placed in pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <vector>

#include "loads/frm_load_window.h"
#include "loads/load_sketches.h"
#include "platform/canvas.h"
#include "platform/picture_box.h"

namespace {

using Kind = Draw_call::Kind;

const QColor blue(0, 0, 250);
const QColor red(250, 0, 0);

class Load_sketch : public ::testing::Test {
protected:
    void SetUp() override {
        picture.Set_border(false);
        picture.resize(200, 60);
        picture.Set_back_color(Qt::white);
        picture.Set_fore_color(Qt::black);
        // Left 0, top 100, right 100, bottom 0: user y grows upwards while pixel y grows
        // downwards. A point (x, y) lands at pixel (2x, 0.6 (100 - y)), so the beam height y = 50
        // is pixel row 30.
        picture.Set_scale(0, 100, 100, 0);
        picture.Cls();
    }
    // Copies out the calls of one kind in the order they were recorded, so the expected lists in
    // the tests follow the drawing order.
    std::vector<Draw_call> Of(Kind kind) const {
        std::vector<Draw_call> calls;
        for (const Draw_call& c : picture.Calls())
            if (c.kind == kind) calls.push_back(c);
        return calls;
    }
    QColor Pixel(int x, int y) { return picture.Image().pixelColor(x, y); }

    Picture_box picture;
};

// A line in user units with a direction: p1 is compared with the first pair and p2 with the
// second, so the same line drawn from its other end fails.
struct Segment {
    double x1, y1, x2, y2;
};

void Expect_lines(const std::vector<Draw_call>& lines, const std::vector<Segment>& expected, const QColor& colour) {
    // A fatal failure here leaves just this helper, before the loop could index past the end of
    // expected; the calling test goes on.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // The call must have been made in the user scale, otherwise the coordinates below would be
        // pixels and could not be compared with units.
        EXPECT_FALSE(lines[i].pixels);
        EXPECT_NEAR(lines[i].p1.x(), expected[i].x1, 1e-4);
        EXPECT_NEAR(lines[i].p1.y(), expected[i].y1, 1e-4);
        EXPECT_NEAR(lines[i].p2.x(), expected[i].x2, 1e-4);
        EXPECT_NEAR(lines[i].p2.y(), expected[i].y2, 1e-4);
        EXPECT_EQ(lines[i].colour, colour);
    }
}

struct Label {
    const char* text;
    double x, y;
};

// Checks text, position and font of the labels in drawing order. The trace carries the label's
// text, so a failure names the label and not just its index.
void Expect_labels(const std::vector<Draw_call>& texts, const std::vector<Label>& expected) {
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_NEAR(texts[i].p1.x(), expected[i].x, 1e-4);
        EXPECT_NEAR(texts[i].p1.y(), expected[i].y, 1e-4);
        EXPECT_EQ(texts[i].font_name.toLower(), "arial");
        EXPECT_EQ(texts[i].font_size, 8);
    }
}

// Drops the beam line and keeps all other colours, so a line that is neither blue nor red stays in
// the list and fails the colour check of Expect_lines.
std::vector<Draw_call> Without_blue(const std::vector<Draw_call>& lines) {
    std::vector<Draw_call> rest;
    for (const Draw_call& l : lines)
        if (l.colour != blue) rest.push_back(l);
    return rest;
}

TEST_F(Load_sketch, TrapezoidWithItsDimensionsAndAGreyArea) {
    Draw_trapezoid_sketch(picture);
    const auto lines = Of(Kind::line);
    // Stops the test before lines[0] is read from an empty list.
    ASSERT_FALSE(lines.empty());
    Expect_lines({lines[0]}, {{5, 50, 90, 50}}, blue);
    Expect_lines(Without_blue(lines),
                 {{5, 35, 25, 35}, {5, 20, 5, 65}, {25, 30, 25, 40}, {5, 20, 70, 20}, {70, 15, 70, 25}}, red);
    Expect_labels(Of(Kind::text), {{"x1", 17, 52}, {"x2", 45, 40}, {"q1", 17, 85}, {"q2", 74, 88}});

    // Corners (25, 55), (70, 55), (70, 95), (25, 75) in pixels.
    const auto polygons = Of(Kind::polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // Worked with the scale of the fixture: (25, 75) gives x = 2 * 25 = 50 and y = 0.6 * (100 -
    // 75) = 15. The points are whole pixels and are compared exactly, in drawing order.
    EXPECT_EQ(polygons[0].polygon, (std::vector<QPoint>{{50, 27}, {140, 27}, {140, 3}, {50, 15}}));
    EXPECT_TRUE(polygons[0].filled);
    EXPECT_EQ(polygons[0].fill_colour, QColor(128, 128, 128));
    // At pixel column 120 the sloping top edge lies at 15 - 12 * 70 / 90 = 5.7 and the bottom at
    // 27, so row 15 is inside. At column 60 the edge is at 13.7, which leaves row 8 on the white
    // background.
    EXPECT_EQ(Pixel(120, 15), QColor(128, 128, 128));  // inside
    EXPECT_EQ(Pixel(60, 8), QColor(Qt::white));        // above the low side
    EXPECT_EQ(Pixel(170, 30), blue);                   // the beam line
    // Called directly, this sketch leaves the picture in the pixel scale, unlike the point load
    // sketch, which ends in the user scale. After Form_Activate the last test expects the user
    // scale here too.
    EXPECT_EQ(picture.Scale_mode_now(), Scale_mode::pixels);
}

TEST_F(Load_sketch, PointLoadArrowIsTenPixelsWideWithItsApexOnTheBeam) {
    Draw_point_load_sketch(picture);
    const auto lines = Of(Kind::line);
    Expect_lines({lines[0]}, {{5, 50, 90, 50}}, blue);
    Expect_labels(Of(Kind::text), {{"x", 25, 47}, {"P", 30, 85}});

    // The head: base 10 pixels above the beam line (y = 30) at x = 80 +- 5.
    const auto polygons = Of(Kind::polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // The centre is the user position 40, where the dimension line ends: 2 * 40 = 80. The half
    // width of 5 and the height of 10 are pixels and do not go through the scale.
    EXPECT_EQ(polygons[0].polygon, (std::vector<QPoint>{{75, 20}, {85, 20}, {80, 30}}));
    EXPECT_EQ(polygons[0].fill_colour, QColor(Qt::black));
    EXPECT_EQ(Pixel(80, 23), QColor(Qt::black));
    // The shaft, 20 pixels up from the head's base, drawn in pixels.
    const Draw_call& shaft = lines.back();
    EXPECT_TRUE(shaft.pixels);
    EXPECT_EQ(shaft.p1, QPointF(80, 20));
    EXPECT_EQ(shaft.p2, QPointF(80, 0));
    EXPECT_EQ(Pixel(80, 10), QColor(Qt::black));
    // The red dimension lines are the three in the user scale before it.
    std::vector<Draw_call> red_lines;
    for (const Draw_call& l : lines)
        if (l.colour == red) red_lines.push_back(l);
    Expect_lines(red_lines, {{5, 30, 40, 30}, {5, 15, 5, 60}, {40, 25, 40, 35}}, red);
    EXPECT_EQ(picture.Scale_mode_now(), Scale_mode::user);
}

TEST_F(Load_sketch, MomentWithItsArrowHeadAndArc) {
    Draw_moment_sketch(picture);
    const auto lines = Of(Kind::line);
    Expect_lines({lines[0]}, {{5, 50, 90, 50}}, blue);
    Expect_lines(Without_blue(lines), {{5, 25, 40, 25}, {5, 10, 5, 55}, {40, 15, 40, 35}}, red);
    Expect_labels(Of(Kind::text), {{"x", 25, 50}, {"+M", 37, 85}});

    // The head at x = 50: base 7 pixels above the beam line, apex 1 below.
    const auto polygons = Of(Kind::polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // The centre follows the scale, 2 * 50 = 100, while the half width of 4 and the offsets of 7
    // and 1 from row 30 are pixels.
    EXPECT_EQ(polygons[0].polygon, (std::vector<QPoint>{{96, 23}, {104, 23}, {100, 31}}));
    const auto arcs = Of(Kind::arc);
    ASSERT_EQ(arcs.size(), 1u);
    // Centre and radius are in user units and the angles in radians, measured from the positive x
    // axis. The ends worked out below follow from these numbers.
    EXPECT_EQ(arcs[0].p1, QPointF(41, 50));
    EXPECT_EQ(arcs[0].radius, 10);
    EXPECT_EQ(arcs[0].start, 0.3);
    EXPECT_EQ(arcs[0].end, 3.0);
    EXPECT_FALSE(arcs[0].filled);
    // Its right end lies over the head (x ~ 50.6), its left end just above
    // the beam line (x ~ 31.1).
    EXPECT_NEAR(41 + 10 * std::cos(0.3), 50.6, 0.05);
    EXPECT_NEAR(41 + 10 * std::cos(3.0), 31.1, 0.05);
}

TEST_F(Load_sketch, AWiderPictureStretchesTheLinesButNotTheArrow) {
    // Doubling the width makes sx = 4 without a new Set_scale, so position 40 moves to pixel 160.
    // The head still spans 5 pixels to either side, and its rows stay at 20 and 30 because the
    // height is unchanged.
    picture.resize(400, 60);
    picture.Cls();
    Draw_point_load_sketch(picture);
    const auto polygons = Of(Kind::polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].polygon, (std::vector<QPoint>{{155, 20}, {165, 20}, {160, 30}}));
}

TEST(Load_window_sketches, EveryActivationDrawsTheSameSketches) {
    Load_window& w = frm_V_nyttelast();
    w.Form_Activate();
    // Calls and image are kept by value, so the later activations cannot change what they are
    // compared with.
    const std::vector<Draw_call> first = w.Picmom->Calls();
    const QImage image = w.Pictrapes->Image();
    w.Form_Activate();
    w.Form_Activate();
    // An equal count shows that repeated activations replace the recorded calls instead of adding
    // to them.
    ASSERT_EQ(w.Picmom->Calls().size(), first.size());
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(w.Pictrapes->Image(), image);
    EXPECT_EQ(w.Picpunkt->Scale_mode_now(), Scale_mode::user);
    EXPECT_EQ(w.Pictrapes->Scale_mode_now(), Scale_mode::user);
    // The height is bottom minus top, 0 - 100 = -100; the negative sign is what makes y grow
    // upwards in the sketches.
    EXPECT_EQ(w.Pictrapes->Scale_top(), 100);
    EXPECT_EQ(w.Pictrapes->Scale_height(), -100);
}

}  // namespace
