#pragma once
// The beam drawn into the load picture of the permanent load G: one line over
// all spans with widths proportional to the span lengths, the length of each
// span under it, nine ticks at the tenths of every span (the middle one
// thicker) and a symbol at every node for its support: a black roller
// triangle over a ground line, or a wall with five short strokes at a fixed
// end. The loads of G are drawn above the beam by the load diagrams.
//
// The picture is expected in the user scale (0, 100)-(100, 0); the symbols
// are drawn in pixels, and the picture is left in that user scale again.
// Lines and texts use the picture's fore colour, which is never changed here.

#include <array>
#include <cstdint>

class Canvas;

// Draws the whole beam: x0 is the left margin (the x of the left end of the
// beam), y the height of the beam line, both in the user scale.
void Plot_beam(Canvas& picture, const float& x0, const float& y);

// Drawn width of each span (1..nspans): ffl_s(i) * (100 - 2 * margin) / sum of
// the span lengths.
void Scale_span_lengths(const float& margin);
const std::array<float, 6>& Beam_span_widths();

void Draw_beam_line(Canvas& picture, const float& x0, const float& y);
void Draw_span_lengths(Canvas& picture, const float& x0, const float& y);
void Draw_result_point_ticks(Canvas& picture, const float& x0, const float& y);
void Draw_supports(Canvas& picture, const float& x0, const float& y);

// The roller symbol, in pixels, with its apex at (x, y): a black triangle s
// pixels wide, then a 20-pixel ground line h(s) below the apex. The picture
// must be in the pixel scale mode with the fill set by the caller.
void Draw_filled_support(Canvas& picture, double x, double y, float s);

// The fixed-end symbol in pixels at (x, y): at node 1 a vertical line of
// +-10 pixels with five 5-pixel strokes to the left, at the last node the
// same with the strokes to the right; nothing at any other node.
void Draw_support_lines(Canvas& picture, double x, double y, int16_t node);

// Shared by the drawings of fixed-size symbols:
// the height of a symbol triangle s pixels wide, 60 * sin(1 degree) * s
// (about 1.0472 * s);
double Triangle_height(double s);
// the nearest integer, a half to the even one.
int Nearest(double v);
