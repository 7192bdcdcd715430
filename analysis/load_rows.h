#pragma once
// How the span procedures (span_loads.cpp) and their deflection twins
// (deflections.cpp) walk the rows of a load group: the same rows, the same
// spans and the same calculation points, each with its own term.

#include <algorithm>
#include <cstdint>

#include "analysis/data_model.h"
#include "analysis/span_loads.h"

namespace load_rows {

inline bool Span_in_beam(int16_t s) { return s >= 1 && s <= nspans && s <= max_spans; }

// Number of calculation points of span s that the tables can hold.
inline int16_t Point_count(int16_t s) { return std::clamp<int16_t>(nxtot_s[s], 0, max_points); }

inline bool Valid_slot(int16_t span, int16_t p) { return span >= 1 && span <= max_spans && p >= 1 && p <= max_points; }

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

// ---- The walk of one group ----------------------------------------------------------
// What a procedure adds for each kind of row: Effects gives, as static members,
//   point(s, P, c)                           once per row, as trapezoid
//   moment(s, M, d)                          once per row
//   uniform_on_span(s, q)                    a uniform q over the whole span
//   trapezoid(s, a, b, q1, q2)               once per row (the row's terms
//                                            are worked out once, then added
//                                            at every point of its span)
// The rows of span `only` (0: every span of the beam) in the order point
// loads, moments, [self weight], uniform loads, trapezoidal loads.
template <class Effects>
void Walk_group_rows(const Load_group_rows& g, int16_t only, bool self_weight) {
    For_each_row(g.felt_p, g.n_p, only, [&](int16_t i, int16_t s) { Effects::point(s, g.P[i], g.c[i]); });
    For_each_row(g.felt_m, g.n_m, only, [&](int16_t i, int16_t s) { Effects::moment(s, g.M[i], g.d[i]); });
    if (self_weight)
        for (int16_t s = 1; s <= Span_count(); ++s) Effects::uniform_on_span(s, selfweight[s]);
    For_each_row(g.felt_j, g.n_j, only, [&](int16_t i, int16_t s) { Effects::uniform_on_span(s, g.q[i]); });
    For_each_row(g.felt_t, g.n_t, only,
                 [&](int16_t i, int16_t s) { Effects::trapezoid(s, g.a[i], g.b[i], g.q1[i], g.q2[i]); });
}

// Every G row on every span, with the self weight once on every span when
// self_weight_on; lowers no_load_g when the self weight is on or a uniform
// row exists.
template <class Effects>
void Permanent_group_effects() {
    const Load_group_rows g = Rows_of(Load_group::G);
    if (self_weight_on || g.n_j > 0) no_load_g = false;
    Walk_group_rows<Effects>(g, 0, self_weight_on);
}

// The Q1 or Q2 rows on span `span` (nothing for a span outside the beam).
template <class Effects>
void Variable_group_effects(Load_group group, int16_t span) {
    if (!Span_in_beam(span)) return;
    Walk_group_rows<Effects>(Rows_of(group), span, false);
}

}  // namespace load_rows
