// Placing controls in twips: one rounding rule for every window, edges to
// the nearest whole pixel, so that controls that meet in twips meet on
// screen; and the layout's memory of the unrounded rectangles.

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/twips_layout.h"

namespace {

TEST(Place_in_twips, RoundsTheEdgesSoThatNeighboursMeet) {
    QWidget container;
    // 110 twips is 7.33 pixels: four neighbours in a row and in a column.
    // By hand, edges at 0, 7.33, 14.67, 22, 29.33 px round to 0, 7, 15, 22,
    // 29; rounding each size (7 px) instead would leave the third a pixel
    // left of where the second ends.
    const std::vector<int> edges = {0, 7, 15, 22, 29};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QWidget across(&container), down(&container);
        const QRect a = Place_in_twips(&across, {110.0 * i, 30, 110, 45});
        const QRect d = Place_in_twips(&down, {30, 110.0 * i, 45, 110});
        EXPECT_EQ(a, across.geometry());
        EXPECT_EQ(d, down.geometry());
        EXPECT_EQ(a, QRect(edges[i], 2, edges[i + 1] - edges[i], 3));
        EXPECT_EQ(d, QRect(2, edges[i], 3, edges[i + 1] - edges[i]));
    }
    // A frame of the setup window: left 116.736, width 5544.96 twips, edges at
    // 7.78 and 377.45 px: 8 and 377, 369 px wide (370 rounded on its own).
    QWidget frame(&container);
    EXPECT_EQ(Place_in_twips(&frame, {116.736, 0, 5544.96, 15}), QRect(8, 0, 369, 1));
}

TEST(Twips_layout, KeepsTheUnroundedRectangleAndOnlyResizesAWindow) {
    const double keep = std::numeric_limits<double>::quiet_NaN();
    QWidget window;
    QWidget* control = new QWidget(&window);
    Twips_layout layout;
    layout.Place(control, 110, 220, 1500, 300);
    layout.Place(control, keep, 330, keep, keep);
    const Twips_rect r = layout.Twips(control);
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.top, 330);
    EXPECT_EQ(r.width, 1500);
    EXPECT_EQ(r.height, 300);
    EXPECT_EQ(control->geometry(), QRect(7, 22, 100, 20));
    window.move(40, 50);
    layout.Place(&window, 1500, 1500, 3000, 1500);
    EXPECT_EQ(window.size(), QSize(200, 100));
    EXPECT_EQ(window.pos(), QPoint(40, 50));
}

}  // namespace
