#pragma once
// The blocks that the report driver places on its pages after the page
// header, the headings and the material, section and stress tables: the load
// tables and load plots of page 1, the envelope diagrams of page 2 and the
// result tables of the detailed page 3.
//
// Every block works in the report's user scale: x from 0 at the left edge of
// the printable area to 200 at its right edge, y from 290 at the top down to
// 0 at the bottom. Arguments are by reference as the driver passes them.

#include <cstdint>

class Canvas;

// The load tables of G, Q1 and Q2 from y - step down; y and y_after hold the
// y below the block afterwards.
void Print_load_cases(Canvas& printer, float& x, float& y, int16_t& font_size, float& y_after, int16_t& step);
// The plots of the three load groups over the beam sketch.
void Print_load_plots(Canvas& printer, float& x, float& y, int16_t& font_size);
// The shear, moment and deflection envelope bands; leaves the printer's
// current position at the right end of the deflection zero line.
void Print_max_results(Canvas& printer, float& x, float& y, int16_t& font_size);
// Maximum and minimum forces and deformations at the report points of the
// spans first_span..last_span; leaves the current position a line below.
void Print_forces_table(Canvas& printer, float& x, float& y, int16_t& font_size, int16_t& first_span,
                        int16_t& last_span);
// The support reactions, one row per support node.
void Print_support_reactions(Canvas& printer, float& x, float& y, int16_t& font_size);
