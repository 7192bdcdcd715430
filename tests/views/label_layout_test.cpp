// Labels kept apart and inside their picture: a label wanted over another is
// moved beside it, by the least distance, or left out when no place is near
// enough; a label wanted across an edge is moved inside.
#include <gtest/gtest.h>

#include <QRectF>
#include <cmath>
#include <vector>

#include "tests/support/ui/image_canvas.h"
#include "views/label_layout.h"

namespace {

TEST(Label_layout, AFreePlaceIsTheNearestOneBesideTheLabelsAlreadyThere) {
    struct Case {
        const char* what;
        QRectF wanted;
        std::vector<QRectF> taken;
        bool placed;
        double left, top;
    };
    const Case cases[] = {
        {"free as wanted", {100, 10, 30, 10}, {{10, 10, 30, 10}}, true, 100, 10},
        {"across the left edge", {-12, 10, 30, 10}, {}, true, 0, 10},
        {"across the right edge", {480, 10, 30, 10}, {}, true, 470, 10},
        {"across the bottom edge", {100, 95, 30, 10}, {}, true, 100, 90},
        {"over a label, moved right", {105, 10, 30, 10}, {{100, 10, 20, 10}}, true, 123, 10},
        {"touching a label, moved to the gap", {120, 14, 30, 10}, {{100, 10, 20, 10}}, true, 123, 14},
        {"over a label, moved left", {95, 10, 30, 10}, {{110, 10, 40, 10}}, true, 77, 10},
        {"another line is free", {100, 21, 30, 10}, {{100, 10, 30, 10}}, true, 100, 21},
        // Right of the label there: 90 + 47 + 3 = 140, a move of exactly 40; left: 43.
        {"moved by exactly the limit", {100, 10, 30, 10}, {{90, 10, 47, 10}}, true, 140, 10},
        {"a hair beyond the limit", {100, 10, 30, 10}, {{90, 10, 47.5, 10}}, false, 0, 0},
        {"no place near enough", {100, 10, 30, 10}, {{40, 10, 150, 10}}, false, 0, 0},
        {"between two, moved past both", {100, 10, 30, 10}, {{90, 10, 20, 10}, {111, 10, 20, 10}}, true, 134, 10},
    };
    for (const Case& c : cases) {
        const auto place = Free_label_place(c.wanted, c.taken, QRectF(0, 0, 500, 100), 40);
        ASSERT_EQ(place.has_value(), c.placed) << c.what;
        if (!place) continue;
        EXPECT_DOUBLE_EQ(place->left(), c.left) << c.what;
        EXPECT_DOUBLE_EQ(place->top(), c.top) << c.what;
        EXPECT_EQ(place->size(), c.wanted.size()) << c.what;
        for (const QRectF& t : c.taken) EXPECT_FALSE(place->intersects(t)) << c.what;
    }
}

TEST(Label_layout, ALabelThatKeepsItsOrderOnlyMovesRight) {
    // Nearer to the left of the label there, but kept to its right.
    const auto place =
        Free_label_place({95, 10, 30, 10}, {{110, 10, 40, 10}}, QRectF(0, 0, 500, 100), 60, Label_move::rightward);
    ASSERT_TRUE(place.has_value());
    EXPECT_DOUBLE_EQ(place->left(), 153);
    EXPECT_FALSE(
        Free_label_place({95, 10, 30, 10}, {{110, 10, 40, 10}}, QRectF(0, 0, 500, 100), 40, Label_move::rightward));
}

TEST(Label_layout, LabelsOfOneDrawingAreNeverPrintedOverEachOther) {
    test_pictures::Image_canvas picture;
    Canvas& c = picture.canvas;
    c.Set_font_name("Arial");
    c.Set_font_size(7);
    ASSERT_TRUE(Print_label_at(c, 40, 50, "2.00"));
    ASSERT_TRUE(Print_label_at(c, 40.5, 50, "3.00"));  // wanted over the first
    ASSERT_EQ(c.Label_areas().size(), 2u);
    EXPECT_FALSE(c.Label_areas()[0].intersects(c.Label_areas()[1]));
    // Drawn where the areas say: the second moved right of the first.
    EXPECT_GT(c.Calls().back().p1.x(), 40.5);
    // A new page, and a new drawing, start without labels.
    c.New_page();
    EXPECT_TRUE(c.Label_areas().empty());
    ASSERT_TRUE(Print_label_at(c, 40, 50, "2.00"));
    c.Cls();
    EXPECT_TRUE(c.Label_areas().empty());
    ASSERT_TRUE(Print_label_at(c, 40.5, 50, "3.00"));
    EXPECT_DOUBLE_EQ(c.Calls().back().p1.x(), 40.5);
}

TEST(Label_layout, APartOfALabelMovesWithTheRest) {
    test_pictures::Image_canvas picture;
    Canvas& c = picture.canvas;
    c.Set_font_name("Arial");
    // "x =" wanted 4 units left of a zero point at 1.5: across the left edge.
    ASSERT_TRUE(Print_label_parts_at(c, 1.5 - 4, 83, {{"x =", 7, 0, 0}, {"0.150", 6, 3, 0}}));
    const std::vector<Draw_call>& calls = c.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_GE(calls[0].p1.x(), 0.0);
    EXPECT_NEAR(calls[1].p1.x() - calls[0].p1.x(), 3.0, 1e-9);
    EXPECT_EQ(calls[1].font_size, 6);
}

TEST(Label_layout, APairThatWouldMeetIsPrintedSideBySideInsideThePicture) {
    test_pictures::Image_canvas picture;
    Canvas& c = picture.canvas;
    c.Set_font_name("Arial");
    c.Set_font_size(7);
    // Wanted apart: printed where wanted.
    ASSERT_TRUE(Print_label_pair_at(c, 10, 30, 50, " 2.00 ", " 3.00 "));
    ASSERT_EQ(c.Calls().size(), 2u);
    EXPECT_DOUBLE_EQ(c.Calls()[0].p1.x(), 10);
    EXPECT_DOUBLE_EQ(c.Calls()[1].p1.x(), 30);
    // Wanted over each other at the right edge: side by side, both inside.
    c.Cls();
    ASSERT_TRUE(Print_label_pair_at(c, 97, 96, 50, " 2.00 ", " 3.00 "));
    ASSERT_EQ(c.Calls().size(), 2u);
    const double w = c.Text_width(" 2.00 ");
    EXPECT_GE(c.Calls()[1].p1.x(), c.Calls()[0].p1.x() + w);
    EXPECT_LE(c.Calls()[1].p1.x() + c.Text_width(" 3.00 "), 100.0 + 1e-9);
}

// Wanted apart, the second label of a pair that finds another label in its
// way goes right of it, though a free place left of it is nearer: moved
// left, it would read as the first of the two.
TEST(Label_layout, TheSecondOfAPairNeverMovesLeftOfWhereItWasWanted) {
    test_pictures::Image_canvas picture;
    Canvas& c = picture.canvas;
    c.Set_font_name("Arial");
    c.Set_font_size(7);
    ASSERT_TRUE(Print_label_at(c, 41, 50, "8.000"));  // in the second's way
    const QRectF in_the_way = c.Label_areas().back();
    // On the device (5 pixels a unit): the free place left of the label in
    // the way is nearer than the one right of it, both within the limit.
    const double wanted = c.To_device(40, 50).x();
    const double width = 5 * c.Text_width(" 3.00 ");
    const double to_the_left = wanted - (in_the_way.left() - label_gap - width);
    const double to_the_right = in_the_way.right() + label_gap - wanted;
    ASSERT_LT(to_the_left, to_the_right);
    ASSERT_LT(to_the_right, label_max_shift);

    ASSERT_TRUE(Print_label_pair_at(c, 10, 40, 50, " 2.00 ", " 3.00 "));
    const std::vector<Draw_call>& calls = c.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_DOUBLE_EQ(calls[1].p1.x(), 10);
    EXPECT_GE(calls[2].p1.x(), 40);
    EXPECT_FALSE(c.Label_areas().back().intersects(in_the_way));
}

TEST(Label_layout, ARoomKeepsLabelsInsideItsFrameAndLimitsTheMoveInItsUnits) {
    // The picture is 100 units (500 pixels) wide; the room is x 15..85 with
    // moves of at most 5 units (25 pixels) and labels 1 unit apart.
    test_pictures::Image_canvas picture;
    Canvas& c = picture.canvas;
    c.Set_font_name("Arial");
    c.Set_font_size(7);
    const Label_room room{15, 0, 85, 100, 5, 1};
    const double w = c.Text_width("8.00");
    // Wanted across the right edge of the frame: moved inside it.
    ASSERT_TRUE(Print_label_at(c, 84, 50, "8.00", room));
    EXPECT_NEAR(c.Calls().back().p1.x(), 85 - w, 1e-6);
    // Across the left edge.
    ASSERT_TRUE(Print_label_at(c, 13, 50, "1.00", room));
    EXPECT_NEAR(c.Calls().back().p1.x(), 15, 1e-6);
    // Over a label: beside it, 1 unit apart.
    ASSERT_TRUE(Print_label_at(c, 40, 50, "2.00", room));
    ASSERT_TRUE(Print_label_at(c, 41, 50, "3.00", room));
    EXPECT_NEAR(c.Calls().back().p1.x(), 40 + w + 1, 1e-6);
    // No free place within 5 units: left out, nothing drawn.
    const std::size_t drawn = c.Calls().size();
    ASSERT_TRUE(Print_label_at(c, 60, 50, "4.00000000", room));
    EXPECT_FALSE(Print_label_at(c, 61, 50, "5.00000000", room));
    EXPECT_EQ(c.Calls().size(), drawn + 1);
}

TEST(Label_layout, ALabelAgainstAnEdgeOfThePictureIsDrawnWhole) {
    // Print starts a text at a whole pixel: a label whose width ends in a
    // fraction of a pixel, pressed against an edge, starts at the pixel
    // inside, not half a pixel over the edge.
    test_pictures::Image_canvas picture;
    Canvas& c = picture.canvas;
    c.Set_font_name("Arial");
    c.Set_font_size(7);
    for (const char* text : {"-2420.7", "10374.2", "-1.5", "x ="}) {
        SCOPED_TRACE(text);
        const double w = c.Text_width(text) * 5;  // pixels
        ASSERT_TRUE(Print_label_at(c, 99.5, 50, text));
        const double right_start = std::round(c.To_device(c.Calls().back().p1.x(), 0).x());
        EXPECT_LE(right_start + w, 500.0);
        EXPECT_GT(right_start + w, 499.0) << "as far right as it can be";
        ASSERT_TRUE(Print_label_at(c, -1, 30, text));
        EXPECT_GE(std::round(c.To_device(c.Calls().back().p1.x(), 0).x()), 0.0);
        c.Cls();
    }
}

}  // namespace
