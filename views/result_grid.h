#pragma once
// The grid of results along the beam: for every span the max and min shear,
// moment and deflection at x = 0, at the tenths and at x = L, one row each,
// and for every support its max and min force and moment, in grey, in the
// row of its node (the first row, the row between two spans, the last row).
//
//   rows 0..2  headings (merged groups), row 3 a hairline
//   span s     rows first_row(s) .. first_row(s) + 10, one row between spans
//   cols       0 span, 1 x, 2/3 V max/min, 4/5 M max/min, 6/7 support
//              force max/min, 8/9 support moment max/min, 10/11 deflection
//              max/min, 12 a narrow empty column
//
// Without current results (an analysis stopped on an input error, or none
// run yet) every value cell stays empty: the grid never shows the results
// of an earlier beam as current.

#include <cstdint>

#include "analysis/data_model.h"

class Grid;

// First and last grid row of each span (1..5), written by Fill_result_grid;
// the entries beyond nspans keep their values.
inline Span_array<int16_t> grid_first_row{};
inline Span_array<int16_t> grid_last_row{};

// Light grey of the beam ends and the supports.
inline constexpr unsigned grid_grey_rgb = 0xC0C0C0;

// Lays out the grid for the current beam and language and fills it from
// the ten envelope arrays (span arrays by span 1..5 and point, reaction
// arrays by support 1..nsup). Every cell below the headings is emptied and
// loses its colour first.
void Fill_result_grid(Grid& grid, const Point_array<float>& v_max, const Point_array<float>& v_min,
                      const Point_array<float>& m_max, const Point_array<float>& m_min,
                      const Point_array<float>& defl_max, const Point_array<float>& defl_min,
                      const Node_array<float>& reaction_v_max, const Node_array<float>& reaction_v_min,
                      const Node_array<float>& reaction_m_max, const Node_array<float>& reaction_m_min);

// The same from envelopes of the data model.
void Fill_result_grid(Grid& grid);

// True when the envelopes hold the results of the current input (the last
// analysis ran to its end).
bool Results_are_current();
