#pragma once
// Evaluation points of the spans: an even grid per span, plus two points at
// every point load and moment (0.001 m before it and at it), so that the
// jumps of shear and moment show as steep steps. Point 1 of a span is its
// start, point 2 its end, points 3.. the interior points.

#include <array>
#include <cstdint>

#include "analysis/data_model.h"

// Working list of interior points: at most 211 per span.
using Point_list = std::array<float, max_points + 1>;  // 1..211

// Resets a point set to the even grid of `divisions` parts on every span.
void Init_span_points(Span_array<int16_t>& count, int16_t divisions, Point_array<float>& x);

// Appends the two positions of load row `row` (span_nr[row], position[row]) to
// a position store. A row whose span is outside 1..5 or whose store is full
// is skipped.
template <size_t NPos, size_t NRows>
void Add_load_point(std::array<std::array<float, NPos>, 6>& pos, Span_array<int16_t>& npos,
                    const std::array<int16_t, NRows>& span_nr, const std::array<float, NRows>& position, int16_t row);

// Appends the positions of all six load-position stores to a point set.
void Add_stored_load_points(Span_array<int16_t>& count, Point_array<float>& x);

// Merges near-equal interior points and sorts the interior points of every span.
void Sort_unique_span_points(Span_array<int16_t>& count, int16_t divisions, Point_array<float>& x);

// Ascending sort of x[1..n].
void Sort_points(Point_list& x, int16_t n);
// Drops values within 0.0001 of an earlier one and values <= 0; m survivors.
void Remove_duplicate_points(Point_list& x, int16_t n, int16_t& m);

// One span's points in ascending position with their values: entry 1 the
// left end (point 1), entries 2..n-1 the interior points (points 3..n),
// entry n the right end (point 2). n is 0 when the span has fewer than two
// points.
struct Span_in_order {
    int n = 0;
    Point_list x{};
    Point_list v{};
};
Span_in_order Points_in_order(int s, const Span_array<int16_t>& count, const Point_array<float>& x,
                              const Point_array<float>& values);

// ---- template definition ------------------------------------------------------
template <size_t NPos, size_t NRows>
void Add_load_point(std::array<std::array<float, NPos>, 6>& pos, Span_array<int16_t>& npos,
                    const std::array<int16_t, NRows>& span_nr, const std::array<float, NRows>& position, int16_t row) {
    if (row < 1 || static_cast<size_t>(row) >= NRows) return;
    const int16_t s = span_nr[row];
    if (s < 1 || s > max_spans) return;
    if (npos[s] < 0 || static_cast<size_t>(npos[s]) + 2 >= NPos) return;
    npos[s] = static_cast<int16_t>(npos[s] + 1);
    pos[s][npos[s]] = static_cast<float>(static_cast<double>(position[row]) - 0.001);
    npos[s] = static_cast<int16_t>(npos[s] + 1);
    pos[s][npos[s]] = position[row];
}
