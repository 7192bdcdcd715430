#pragma once
// Section 3.2 of the report: for every load group that holds loads (G, Q1,
// Q2) a bold title with its SLS and ULS factors and one picture row per kind
// of load it holds (moments, point loads, trapezoidal loads, uniform loads),
// drawn to the scale of the beam, and under them the printed beam sketch.
// The entry is Print_load_plots (report_blocks.h).

class Canvas;

// The lowest y the plots reach (the node ticks under the beam sketch) when
// they start at y; the load tables use it to keep the plots on one page.
float Load_plots_bottom(float y);

// A vertical arrow between y1 (below) and y2 with a hatched head w wide:
// direction 1 points down (tip at y1), any other value up (tip at y2).
void Print_load_arrow(Canvas& printer, float x, float y1, float y2, float w, int direction);
