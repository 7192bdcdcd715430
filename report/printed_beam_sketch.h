#pragma once
// The printed beam sketch that closes the load plots: the thick beam line,
// the dimension line with node ticks, span lengths and circled span numbers,
// the tenth-point ticks, the node numbers and the support symbols. Also the
// pieces the other printed plots reuse: the axis line (the zero line of every
// envelope band) and the two hatched triangles (roller symbols and arrow
// heads).
//
// Report units (y up); the beam starts at x and spans span_print_width(1..n).
// The sketch leaves the pen width 1, "Arial" 7 not bold and a transparent
// fill.

class Canvas;

void Print_beam_sketch(Canvas& printer, float& x, float& y);

// One line per span at height y, pen width 3, then pen width 1. Leaves the
// current position at the right end of the beam.
void Print_result_axis(Canvas& printer, float& x, float& y);
// The dimension line 7 below y: node ticks, span lengths, span numbers.
void Print_beam_spans(Canvas& printer, float& x, float& y);
// Ticks across the beam line at the tenth points of every span.
void Print_result_point_ticks(Canvas& printer, float& x, float& y);
// Node numbers and the symbols of the roller and fixed nodes.
void Print_supports(Canvas& printer, float& x, float& y);

// The roller symbol hanging from the node (x, y).
void Print_pinned_support(Canvas& printer, float x, float y, float size);
// The wall of a fixed end, hatched outward: to the left at node 1, to the
// right at the last node; other nodes draw nothing.
void Print_fixed_end(Canvas& printer, float x, float y, int node);

// 20 horizontal lines filling a triangle with its apex at (x, y) and its base
// height below it (up), or with the middle of its base at (x, y) and its apex
// height below it (down). No outline; the pen width is the caller's.
void Print_hatched_triangle_up(Canvas& printer, float x, float y, float width, float height);
void Print_hatched_triangle_down(Canvas& printer, float x, float y, float width, float height);

// x of node k (1..nspans + 1) of a beam starting at x0.
float Printed_node_x(float x0, int k);
