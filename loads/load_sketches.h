#pragma once
// The explanatory sketches of the load windows: a trapezoidal load with x1,
// x2, q1 and q2 (Pictrapes), a point load P at x (Picpunkt) and a moment +M
// at x (Picmom). Each shows a blue beam line from (5, 50) to (90, 50), the
// load, and red dimension lines with their labels (Arial 8, in the picture's
// fore colour). Lines and labels follow the picture's (0, 100)-(100, 0)
// scale; the filled shapes are placed in pixels, so the point-load arrow
// (10 x 30 pixels) and the moment's arrow head (8 pixels) keep their size.
//
// Every coordinate is a constant: drawing a sketch again over itself shows
// the same picture.

#include <QPoint>
#include <array>
#include <cstdint>

class Canvas;

void Draw_trapezoid_sketch(Canvas& picture);   // leaves the picture in pixels
void Draw_point_load_sketch(Canvas& picture);  // leaves the user scale (0, 100)-(100, 0)
void Draw_moment_sketch(Canvas& picture);      // leaves the user scale (0, 100)-(100, 0)

// A blue line from (x1, y1) to (x2, y2); note the order of the arguments.
void Draw_blue_line(Canvas& picture, const float& x1, const float& x2, const float& y1, const float& y2);
void Draw_trapezoid_labels(Canvas& picture, const float& x1, const float& x2, const float& y1, const float& y2);
void Draw_point_load_labels(Canvas& picture, const float& x1, const float& x2, const float& y1, const float& y2);
void Draw_moment_labels(Canvas& picture, const float& x1, const float& x2, const float& y1, const float& y2);
void Draw_trapezoid_area(Canvas& picture);
void Draw_point_load_arrow(Canvas& picture);
void Draw_moment_symbol(Canvas& picture, const float& x1, const float& y2);

// The vertex list of the filled shapes, in pixels, entries 1..10.
inline std::array<QPoint, 11> pts{};
// pts(1) = (0, 0), pts(2) = (a, b), pts(3) = (c, -d), pts(4) = (e, -f),
// each rounded to the nearest integer (a half to even); n = 4.
void Make_quad_points(double a, double b, double c, double d, double e, double f, int16_t& n);
// pts(1) = (0, 0), pts(2) = (s, 0), pts(3) = (nearest(s / 2), s); n = 3:
// a downward triangle s pixels wide and high.
void Make_triangle_points(int16_t s, int16_t& n);
