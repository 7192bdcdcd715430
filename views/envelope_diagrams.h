#pragma once
// The envelope diagrams of the main window: the bending-moment and the shear
// bands in one picture (Picresult), the deflection band in the other
// (Picdisp). Each band shows the max and the min envelope over the whole
// beam on one common scale, an axis with the supports and tenth ticks, value
// labels with a hatch line down to the axis, red "x =" marks where the moment
// meets the axis and the red "= L / " ratio at negative deflection extremes.
//
// Everything is read from the data model (envelopes, span points, span
// lengths, end codes, load mode, self weight, span_loaded). The pictures are
// drawn on, not cleared: the recalculation clears them first.
//
// Any Canvas can be drawn on: Picresult and Picdisp of the main window (a
// Picture_box is a Canvas), a canvas over an image (the tests read its record
// of calls), a printer page.

#include <array>

#include "analysis/data_model.h"

class Canvas;

// Drawn width of each span in picture units (entries 1..nspans used).
inline std::array<float, 11> span_w{};
// Left margin of the diagrams (x of the left end of the beam) and the axis y
// of the band being drawn; set by Plot_max_results, only read by the rest.
inline float env_plot_x0 = 0.0f;
inline float env_plot_y0 = 0.0f;

// Draws the three bands: moment and shear into moment_picture, deflection
// into deflection_picture. Both pictures get the scale (0, 100)-(100, 0).
// A band whose max and min envelopes are zero everywhere shows its axis only.
void Plot_max_results(Canvas& moment_picture, Canvas& deflection_picture);

// span_w(s) := ffl_s(s) * (100 - 2 * margin) / (sum of the span lengths).
void Compute_screen_span_widths(const float& margin);

// The axis of one band at height y: support verticals 20 units up and down,
// the axis line and nine ticks per span (the mid-span one longer and thicker).
void Draw_result_axis(Canvas& picture, const float& x0, const float& y);

// One curve of a band with its labels. envelope is (span 1..5, point 1..211);
// scale is the band's largest magnitude (> 0), is_max true for the max curve.
void Plot_moment_curve(Canvas& picture, const float& x0, const float& y0, const Point_array<float>& envelope,
                       const float& scale, bool is_max);
void Plot_shear_curve(Canvas& picture, const float& x0, const float& y0, const Point_array<float>& envelope,
                      const float& scale, bool is_max);
void Plot_deflection_curve(Canvas& picture, const float& x0, const float& y0, const Point_array<float>& envelope,
                           const float& scale, bool is_max);

// Where the moment segment from sorted entry i to i + 1 of span s meets the
// axis, a zero-point mark (x and v are the span's sorted position and value
// lists, 1-based, entries 1..n). X1, X2 are the drawn x of the two entries.
void Mark_zero_crossings(int s, Canvas& picture, int i, const std::array<float, max_points + 1>& x,
                         const std::array<float, max_points + 1>& v, float X1, float X2, float y0);

// A black tick at the drawn x xm on the axis y0 and the red "x =" with the
// position xz (m) above ("over") or below ("under") the axis.
enum class Zero_side { over, under };
void Draw_zero_point_label(Canvas& picture, float xm, float y0, float xz, Zero_side side);
