#pragma once
// The schematic beam of the main window's beam panel (Picfelt): every span
// an equal piece of one horizontal line with its number above it, a support
// symbol and the node number at every node, and one dimension line under the
// beam with the total length. It shows the topology, not the proportions.
//
// Every caller clears the picture, calls Plot_beam_geometry(picture, 10, 90)
// and then gives the picture the user scale (0, 100)-(100, 0). Texts use the
// picture's own font and lines and texts its fore colour; neither is set here.

#include <cstdint>

class Canvas;

// span_draw_width(i) := (100 - 2 * margin) / 5 for the spans 1..nspans; the
// entries beyond nspans keep their values. Margin 10 gives 16, margin 3 18.8.
void Set_span_draw_widths(const float& margin);

// The entry: x0 is the left margin (the x of the left end of the beam); the
// beam line is drawn 5 units below y. The caller's y is not changed.
void Plot_beam_geometry(Canvas& picture, const float& x0, const float& y);

// The beam line and the span numbers (" 1 ", 18 units above the line).
void Draw_span_numbers(Canvas& picture, const float& x0, const float& y);
// The dimension line 2 units under y with its extension lines, slanted ticks
// and the total length (" 0.000 "), left out while span_input_error is
// raised.
void Label_span_lengths(Canvas& picture, const float& x0, const float& y);
// The support symbols and the node numbers on the beam line at y.
void Draw_beam_and_supports(Canvas& picture, const float& x0, const float& y);

// The roller symbol of the sketch in pixels: a black triangle s pixels wide
// with its apex at (x, y) and a 20-pixel ground line h(s) below the apex.
void Draw_support_symbol(Canvas& picture, double x, double y, float s);
