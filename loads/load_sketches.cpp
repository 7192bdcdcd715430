/*
 * Draws the three load sketches in two coordinate systems: lines and labels in the user scale in
 * force on entry, filled shapes in pixels. The filled shapes start with Solid_fill, which switches
 * to pixels, so user-scale parts are drawn either before them or after a new Set_scale.
 * Make_quad_points and Make_triangle_points leave their corners in the shared list pts, and
 * Moved_points copies them out at the wanted place before the next shape overwrites them.
 */
#include "loads/load_sketches.h"

#include <cmath>
#include <vector>

#include "platform/canvas.h"

namespace {

const QColor sketch_blue(0, 0, 250);
const QColor sketch_red(250, 0, 0);

// The nearest integer, a half going to the even one (the default rounding
// mode of the floating-point unit).
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

void Label_font(Canvas& picture) {
    picture.Set_font_name("arial");
    picture.Set_font_size(8);
}

void Label(Canvas& picture, double x, double y, const char* text) {
    picture.Set_current(x, y);
    picture.Print(text);
}

// Pixels per user unit of a picture in the pixel scale mode.
double Sx(const Canvas& picture) { return picture.Scale_width() / 100.0; }
// Gives pixels only after Solid_fill has switched the scale mode: a height of 200 pixels is then 2
// pixels per unit.
double Sy(const Canvas& picture) { return picture.Scale_height() / 100.0; }

// The first n points of pts, moved by (dx, dy) and rounded.
std::vector<QPoint> Moved_points(int16_t n, double dx, double dy) {
    // pts is filled from index 1, so its element 0 is skipped. Rounding comes after the shift, so
    // a fractional origin is not rounded on its own.
    std::vector<QPoint> points;
    for (int i = 1; i <= n; ++i) points.emplace_back(Nearest(dx + pts[i].x()), Nearest(dy + pts[i].y()));
    return points;
}

void Solid_fill(Canvas& picture, const QColor& colour) {
    picture.Set_scale_mode(Scale_mode::pixels);
    picture.Set_fill_style(Fill_style::solid);
    picture.Set_fill_color(colour);
    picture.Set_draw_width(1);
}

}  // namespace

void Make_quad_points(double a, double b, double c, double d, double e, double f, int16_t& n) {
    pts[1] = QPoint(0, 0);
    pts[2] = QPoint(Nearest(a), Nearest(b));
    // Pixel y grows downwards, so the heights d and f are negated to point up.
    pts[3] = QPoint(Nearest(c), Nearest(-d));
    pts[4] = QPoint(Nearest(e), Nearest(-f));
    n = 4;
}

void Make_triangle_points(int16_t s, int16_t& n) {
    pts[1] = QPoint(0, 0);
    pts[2] = QPoint(s, 0);
    // The tip lies below the middle of the base: s = 10 gives (5, 10), while an odd s = 5 gives
    // 2.5 and so x = 2.
    pts[3] = QPoint(Nearest(s / 2.0), s);
    n = 3;
}

void Draw_blue_line(Canvas& picture, const float& x1, const float& x2, const float& y1, const float& y2) {
    picture.Line(x1, y1, x2, y2, sketch_blue);
}

void Draw_trapezoid_labels(Canvas& picture, const float& x1, const float& x2, const float& y1, const float& y2) {
    // With x1 = 5, x2 = 90 and y1 = 50 this gives ya = 35, yb = 20, xa = 25 and xb = 70. The area
    // in Draw_trapezoid_area runs from 25 to 70 as well, so the two must change together.
    const float ya = y1 - 15.0f;
    const float yb = y1 - 30.0f;
    const float xa = x1 + 20.0f;
    const float xb = x2 - 20.0f;
    picture.Line(x1, ya, xa, ya, sketch_red);
    picture.Line(x1, ya - 15.0f, x1, ya + 30.0f, sketch_red);
    picture.Line(xa, ya - 5.0f, xa, ya + 5.0f, sketch_red);
    picture.Line(x1, yb, xb, yb, sketch_red);
    picture.Line(xb, yb - 5.0f, xb, yb + 5.0f, sketch_red);
    Label_font(picture);
    Label(picture, x1 + 12.0f, ya + 17.0f, "x1");
    Label(picture, x1 + 40.0f, yb + 20.0f, "x2");
    Label(picture, x1 + 12.0f, y2 + 35.0f, "q1");
    Label(picture, xb + 4.0f, y2 + 38.0f, "q2");
}

void Draw_trapezoid_area(Canvas& picture) {
    Solid_fill(picture, Qb_colour(8));
    const double sx = Sx(picture);
    const double sy = Sy(picture);
    const double h = picture.Scale_height();
    // On a picture of 200 by 200 pixels the base starts at (50, 90), 5 units above the beam line.
    // The corners become (50, 90), (140, 90), (140, 10) and (50, 50): 20 units high on the left
    // and 40 on the right.
    picture.Set_current(25.0 * sx, h - 55.0 * sy);
    int16_t n = 0;
    Make_quad_points(45.0 * sx, 0.0, 45.0 * sx, 40.0 * sy, 0.0, 20.0 * sy, n);
    picture.Polygon(Moved_points(n, picture.Current_x(), picture.Current_y()), Qt::WindingFill);
}

void Draw_trapezoid_sketch(Canvas& picture) {
    Draw_blue_line(picture, 5, 90, 50, 50);
    Draw_trapezoid_labels(picture, 5, 90, 50, 50);
    // Must come last: it leaves the picture in pixels, where the coordinates of the lines and
    // labels above would land elsewhere.
    Draw_trapezoid_area(picture);
}

void Draw_point_load_labels(Canvas& picture, const float& x1, const float& x2, const float& y1, const float& y2) {
    (void)x2;
    const float ya = y1 - 20.0f;
    const float xa = x1 + 35.0f;
    picture.Line(x1, ya, xa, ya, sketch_red);
    picture.Line(x1, ya - 15.0f, x1, ya + 30.0f, sketch_red);
    picture.Line(xa, ya - 5.0f, xa, ya + 5.0f, sketch_red);
    Label_font(picture);
    Label(picture, x1 + 20.0f, ya + 17.0f, "x");
    Label(picture, x1 + 25.0f, y2 + 35.0f, "P");
}

void Draw_point_load_arrow(Canvas& picture) {
    Solid_fill(picture, Qb_colour(0));
    const double sx = Sx(picture);
    const double sy = Sy(picture);
    const double h = picture.Scale_height();
    // The extra 5 pixels cancel out below: the head's base lies 15 pixels above this point and its
    // tip 10 lower, which is exactly on the beam line.
    picture.Set_current(40.0 * sx, h - 50.0 * sy + 5.0);
    const double cx = picture.Current_x();
    const double cy = picture.Current_y();
    int16_t n = 0;
    Make_triangle_points(10, n);
    picture.Polygon(Moved_points(n, cx - 5.0, cy - 15.0), Qt::WindingFill);
    // The shaft: 20 pixels straight up from the head's base.
    picture.Line(cx, cy - 15.0, cx, cy - 35.0, Qb_colour(0));
}

void Draw_point_load_sketch(Canvas& picture) {
    Draw_blue_line(picture, 5, 90, 50, 50);
    Draw_point_load_labels(picture, 5, 90, 50, 50);
    Draw_point_load_arrow(picture);
    Set_scale(picture, 0, 100, 100, 0);
}

void Draw_moment_labels(Canvas& picture, const float& x1, const float& x2, const float& y1, const float& y2) {
    (void)x2;
    const float ya = y1 - 25.0f;
    const float xa = x1 + 35.0f;
    picture.Line(x1, ya, xa, ya, sketch_red);
    picture.Line(x1, ya - 15.0f, x1, ya + 30.0f, sketch_red);
    picture.Line(xa, ya - 10.0f, xa, ya + 10.0f, sketch_red);
    Label_font(picture);
    Label(picture, x1 + 20.0f, ya + 25.0f, "x");
    Label(picture, x1 + 32.0f, y2 + 35.0f, "+M");
}

void Draw_moment_symbol(Canvas& picture, const float& x1, const float& y2) {
    Solid_fill(picture, Qb_colour(0));
    const double sx = Sx(picture);
    const double sy = Sy(picture);
    const double h = picture.Scale_height();
    picture.Set_current(50.0 * sx, h - 50.0 * sy + 5.0);
    int16_t n = 0;
    Make_triangle_points(8, n);
    picture.Polygon(Moved_points(n, picture.Current_x() - 4.0, picture.Current_y() - 12.0), Qt::WindingFill);
    // The arc is given in user units, so the scale has to return before it is drawn. Its centre at
    // 41 and radius of 10 bring it to 51, beside the arrow head at 50.
    Set_scale(picture, 0, 100, 100, 0);
    picture.Set_fill_style(Fill_style::transparent);
    // A true circle: the radius is measured along x.
    picture.Arc(x1 + 36.0f, y2, 10.0, 0.3, 3.0);
}

void Draw_moment_sketch(Canvas& picture) {
    Draw_blue_line(picture, 5, 90, 50, 50);
    Draw_moment_labels(picture, 5, 90, 50, 50);
    Draw_moment_symbol(picture, 5, 50);
    Set_scale(picture, 0, 100, 100, 0);
}
