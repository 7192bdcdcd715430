/*
 * Builds the calculation points of each span: an even grid, then the stored load positions
 * appended, then near-duplicates removed and the rest sorted. Slot 1 holds the left end, slot 2
 * the right end and slots 3 onward the interior points, so the functions must run in that order on
 * the same count and x arrays. Points_in_order finally turns this layout into a left-to-right list
 * with its values.
 */
#include "analysis/points.h"

#include <algorithm>
#include <cmath>

namespace {

template <size_t N>
void append_store(Span_array<int16_t>& count, Point_array<float>& x, int16_t span, const Span_array<int16_t>& npos,
                  const std::array<std::array<float, N>, 6>& pos) {
    // Element 0 is unused, so a list of size N holds N - 1 entries.
    const int n = std::min<int>(npos[span], static_cast<int>(N) - 1);
    for (int j = 1; j <= n; ++j) {
        if (count[span] >= max_points) return;  // cannot happen with full stores: 147 at most
        count[span] = static_cast<int16_t>(count[span] + 1);
        x[span][count[span]] = pos[span][j];
    }
}

}  // namespace

void Init_span_points(Span_array<int16_t>& count, int16_t divisions, Point_array<float>& x) {
    // Cleared before the check on divisions, so a rejected value leaves every span without points.
    for (int s = 1; s <= max_spans; ++s) count[s] = 0;
    if (divisions < 1 || divisions > max_points - 1) return;
    const int16_t n = Span_count();
    for (int s = 1; s <= n; ++s) {
        const float dx = ffl_s[s] / static_cast<float>(divisions);
        x[s][1] = 0.0f;
        x[s][2] = ffl_s[s];
        // The grid is a running 32-bit sum, always filled to point 51.
        float sum = 0.0f;
        for (int p = 3; p <= 51; ++p) {
            x[s][p] = sum + dx;
            sum = x[s][p];
        }
        // With 10 divisions the count is 11: slots 3 to 11 hold dx to 9dx. Later slots lie outside
        // the count, and appended positions overwrite them.
        count[s] = static_cast<int16_t>(divisions + 1);
    }
}

void Add_stored_load_points(Span_array<int16_t>& count, Point_array<float>& x) {
    const int16_t n = Span_count();
    for (int16_t i = 1; i <= n; ++i) {
        append_store(count, x, i, g_point_npos, g_point_pos);
        append_store(count, x, i, q1_point_npos, q1_point_pos);
        append_store(count, x, i, q2_point_npos, q2_point_pos);
        append_store(count, x, i, g_mom_npos, g_mom_pos);
        append_store(count, x, i, q1_mom_npos, q1_mom_pos);
        append_store(count, x, i, q2_mom_npos, q2_mom_pos);
    }
}

void Sort_points(Point_list& x, int16_t n) {
    n = std::min<int16_t>(n, max_points);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i; j <= n; ++j)
            if (x[i] > x[j]) std::swap(x[i], x[j]);
}

// Keeps the first of any points closer than 0.0001, so a grid point wins over a load position
// appended after it, while a pair 0.001 apart survives. Zero marks a dropped entry, hence zero or
// negative input disappears too. Compaction works in place because m never passes i.
void Remove_duplicate_points(Point_list& x, int16_t n, int16_t& m) {
    n = std::min<int16_t>(n, max_points);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (std::fabs(x[i] - x[j]) < 0.0001f) x[j] = 0.0f;
    m = 0;
    for (int i = 1; i <= n; ++i) {
        if (x[i] > 0.0f) {
            ++m;
            x[m] = x[i];
        }
    }
}

void Sort_unique_span_points(Span_array<int16_t>& count, int16_t divisions, Point_array<float>& x) {
    const int16_t n = Span_count();
    Point_list work{};
    // Merge pass: only spans that carry appended load positions.
    for (int s = 1; s <= n; ++s) {
        const int c = std::min<int>(count[s], max_points);
        // Without appended positions the count is still divisions + 1.
        if (c <= divisions + 1) continue;
        const int16_t k = static_cast<int16_t>(c - 2);
        for (int p = 3; p <= c; ++p) work[p - 2] = x[s][p];
        int16_t m = 0;
        Remove_duplicate_points(work, k, m);
        for (int p = 1; p <= m; ++p) x[s][p + 2] = work[p];
        count[s] = static_cast<int16_t>(m + 2);
    }
    // Sort pass: the interior points of every span.
    for (int s = 1; s <= n; ++s) {
        const int c = std::min<int>(count[s], max_points);
        if (c <= 0) continue;
        // The two end slots stay out of the sort.
        const int16_t k = static_cast<int16_t>(std::max(c - 2, 0));
        for (int p = 3; p <= c; ++p) work[p - 2] = x[s][p];
        Sort_points(work, k);
        for (int p = 3; p <= c; ++p) x[s][p] = work[p - 2];
    }
}

// Needs sorted interior points. For n = 5 the slots are read as 1, 3, 4, 5, 2.
Span_in_order Points_in_order(int s, const Span_array<int16_t>& count, const Point_array<float>& x,
                              const Point_array<float>& values) {
    Span_in_order out;
    if (s < 1 || s > max_spans) return out;
    const int n = std::clamp<int>(count[s], 0, max_points);
    if (n < 2) return out;
    out.n = n;
    out.x[1] = x[s][1];
    out.v[1] = values[s][1];
    for (int p = 3; p <= n; ++p) {
        out.x[p - 1] = x[s][p];
        out.v[p - 1] = values[s][p];
    }
    out.x[n] = x[s][2];
    out.v[n] = values[s][2];
    return out;
}
