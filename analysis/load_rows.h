#pragma once
// How the span procedures (span_loads.cpp) and their deflection twins
// (deflections.cpp) walk the rows of a load group: the same rows, the same
// spans and the same calculation points, each with its own term.

#include <algorithm>
#include <cstdint>

#include "analysis/data_model.h"

namespace load_rows {

inline bool Span_in_beam(int16_t s) { return s >= 1 && s <= nspans && s <= max_spans; }

// Number of calculation points of span s that the tables can hold.
inline int16_t Point_count(int16_t s) { return std::clamp<int16_t>(nxtot_s[s], 0, max_points); }

inline bool Valid_slot(int16_t span, int16_t p) {
    return span >= 1 && span <= max_spans && p >= 1 && p <= max_points;
}

// row(i, s) for the rows i = 1..count of a table with span column felt, except
// rows on a span outside the beam and, unless only is 0, on a span other than only.
template <typename Spans, typename Row>
inline void For_each_row(const Spans& felt, int16_t count, int16_t only, Row&& row) {
    for (int16_t i = 1; i <= count; ++i) {
        const int16_t s = felt[i];
        if (!Span_in_beam(s) || (only != 0 && s != only)) continue;
        row(i, s);
    }
}

// point(L, x, p) at every calculation point p (at x) of span s of length L.
template <typename Point>
inline void For_each_point(int16_t s, Point&& point) {
    const float L = ffl_s[s];
    const int16_t n = Point_count(s);
    for (int16_t p = 1; p <= n; ++p) point(L, xl_s[s][p], p);
}

// term(i, s, L, x, p) at every calculation point of the span of every row
// that For_each_row visits.
template <typename Spans, typename Term>
inline void For_each_row_point(const Spans& felt, int16_t count, int16_t only, Term&& term) {
    For_each_row(felt, count, only, [&](int16_t i, int16_t s) {
        For_each_point(s, [&](float L, float x, int16_t p) { term(i, s, L, x, p); });
    });
}

}  // namespace load_rows
