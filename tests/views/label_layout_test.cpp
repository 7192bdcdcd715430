// Labels kept apart and inside their picture: a label wanted over another is
// moved beside it, by the least distance, or left out when no place is near
// enough; a label wanted across an edge is moved inside.
#include <gtest/gtest.h>

#include <QRectF>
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
        {"over a label, moved left", {95, 10, 30, 10}, {{110, 10, 40, 10}}, true, 77, 10},
        {"another line is free", {100, 21, 30, 10}, {{100, 10, 30, 10}}, true, 100, 21},
        {"no place near enough", {100, 10, 30, 10}, {{40, 10, 150, 10}}, false, 0, 0},
        {"between two, moved past both", {100, 10, 30, 10}, {{90, 10, 20, 10}, {111, 10, 20, 10}}, true, 134, 10},
    };
    for (const Case& c : cases) {
        const auto place = Free_label_place(c.wanted, c.taken, 500, 100, 40);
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
    const auto place = Free_label_place({95, 10, 30, 10}, {{110, 10, 40, 10}}, 500, 100, 60, Label_move::rightward);
    ASSERT_TRUE(place.has_value());
    EXPECT_DOUBLE_EQ(place->left(), 153);
    EXPECT_FALSE(Free_label_place({95, 10, 30, 10}, {{110, 10, 40, 10}}, 500, 100, 40, Label_move::rightward));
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

}  // namespace
