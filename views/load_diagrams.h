#pragma once
// The loads of one load group drawn into its load picture of the main window:
// G into Picegenlast (above the beam of load_pictures.h), Q1 into
// Picnyttelast, Q2 into Picnyttelast_2. The load-factor caption runs along
// the top edge; up to four rows of loads are stacked from a base height
// upward, one row per kind present, in the order uniform, trapezoidal, point,
// moment. Uniform and trapezoidal loads are light-grey blocks whose height is
// proportional to the load (the largest load of the kind fills the row), with
// five arrows each; point loads full-row arrows; moments a half-circle arc
// with an arrow head. Every load carries its magnitude as a blue label; the
// sign shows in the direction of the arrows.
//
// The pictures are in the user scale (0, 100)-(100, 0) when a driver starts
// (the Q2 driver sets it itself) and are left in it; the blocks, heads, arcs
// and most labels are placed in pixels.

#include <cstdint>

#include "analysis/load_tables.h"

class Canvas;

// Base heights handed to the drivers by the load reading (G 20, Q1 and Q2 10);
// the margin is plot_x0 of the data model.
inline float plot_g_y0 = 0.0f;
inline float plot_q_y0 = 0.0f;

// The drivers: x0 is the left margin, y0 the base height of the lowest row.
void Plot_permanent_loads(Canvas& picture, const float& x0, const float& y0);
void Plot_q1_loads(Canvas& picture, const float& x0, const float& y0);
void Plot_q2_loads(Canvas& picture, const float& x0, const float& y0);

// A group's whole picture as the load reading draws it after a good reading:
// clears the picture; for G the beam (margin 2, beam at 10), the user scale
// and the G loads (base 20); for Q1 and Q2 their loads (base 10) and the user
// scale. plot_x0, plot_beam_y0, plot_g_y0 and plot_q_y0 are set on the way.
void Draw_load_picture(Load_group group, Canvas& picture);

// Drawn width of each span and the picture units per metre, from the margin:
// the same proportional widths as the beam of the G picture.
void Compute_load_plot_span_widths(const float& margin);

// Rows 1..n of one load table with the base height y0.
void Draw_uniform_loads(Canvas& picture, const float& x0, const float& y0, const Uniform_values& q,
                        const Uniform_spans& span, int16_t n);
void Draw_trapezoid_loads(Canvas& picture, const float& x0, const float& y0, const Trapezoid_values& q1,
                          const Trapezoid_values& q2, const Trapezoid_values& x1, const Trapezoid_values& x2,
                          const Trapezoid_spans& span, int16_t n);
void Draw_point_loads(Canvas& picture, const float& x0, const float& y0, const Point_spans& span, const Point_values& P,
                      const Point_values& x, int16_t n);
void Draw_moment_loads(Canvas& picture, const float& x0, const float& y0, const Moment_spans& span,
                       const Moment_values& M, const Moment_values& x, int16_t n);

// Arrows of uniform and trapezoidal loads with the tip at the user point
// (x, y) and the given length in user units; the picture in pixels.
void Draw_down_arrow(Canvas& picture, float length, float x, float y);
void Draw_up_arrow(Canvas& picture, float length, float x, float y);
