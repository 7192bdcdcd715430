/*
 * Folds the combined results into the envelope bounds, by span point and by support. The Envelope_
 * functions widen the bounds with each further combination, while the Split_ functions write one
 * final result into cleared bounds. A span number outside 1..max_spans is skipped. Both ways raise
 * result_not_finite and never lower it here, so a single infinite or NaN value marks the whole
 * run.
 */
#include "analysis/envelopes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "analysis/data_model.h"

namespace {

bool Valid_span(int16_t s) { return s >= 1 && s <= max_spans; }
int Points_of(int16_t s) { return std::clamp<int>(nxtot_s[s], 0, max_points); }
int Supports() { return std::clamp<int>(nsup, 0, 6); }

// A positive value raises the max, any other value lowers the min; 0 changes
// nothing since the min is never positive.
inline void Update(float c, float& max, float& min) {
    if (!std::isfinite(c)) result_not_finite = true;
    if (c > 0.0f) {
        if (c > max) max = c;
    } else if (std::fabs(c) > std::fabs(min)) {
        min = c;
    }
}

// Overwrites one bound and leaves the other as it was, so the envelopes must be cleared
// beforehand: -3 sets min to -3 and max keeps its earlier value. A NaN fails the test and lands in
// min.
inline void Split(float c, float& max, float& min) {
    if (!std::isfinite(c)) result_not_finite = true;
    if (c > 0.0f)
        max = c;
    else
        min = c;
}

// Update over points 1..n of one span, four points side by side; every
// point ends as Update leaves it (a NaN changes neither bound).
using Floats = float __attribute__((vector_size(16)));
using Masks = int32_t __attribute__((vector_size(16)));

Floats Abs(Floats v) {
    Masks bits;
    std::memcpy(&bits, &v, sizeof bits);
    // Clears the sign bit only, so an infinity or NaN stays one and the finite test still sees it.
    bits &= 0x7FFFFFFF;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void Update_points(const float* c, float* max, float* min, int n) {
    const Floats zero = {0.0f, 0.0f, 0.0f, 0.0f};
    const float big = std::numeric_limits<float>::max();
    const Floats largest = {big, big, big, big};
    Masks finite = {-1, -1, -1, -1};
    int p = 1;
    for (; p + 3 <= n; p += 4) {
        Floats v, hi, lo;
        // Copied with memcpy because the rows are read from index 1, which need not lie on a
        // 16-byte boundary.
        std::memcpy(&v, c + p, sizeof v);
        std::memcpy(&hi, max + p, sizeof hi);
        std::memcpy(&lo, min + p, sizeof lo);
        const Floats a = Abs(v);
        // False for infinity and NaN alike; the result gathers over the blocks and is tested once
        // after the loop.
        finite &= a <= largest;
        const Masks positive = v > zero;
        hi = (positive & (v > hi)) ? v : hi;
        // A NaN counts as not positive, but its magnitude compares false, so lo stays.
        lo = (~positive & (a > Abs(lo))) ? v : lo;
        std::memcpy(max + p, &hi, sizeof hi);
        std::memcpy(min + p, &lo, sizeof lo);
    }
    if (!(finite[0] && finite[1] && finite[2] && finite[3])) result_not_finite = true;
    // The last points, three at most: n = 10 takes 1..4 and 5..8 above, then 9 and 10 here.
    for (; p <= n; ++p) Update(c[p], max[p], min[p]);
}

}  // namespace

void Envelope_deflection(int16_t s) {
    if (!Valid_span(s)) return;
    Update_points(comb_defl[s].data(), env_defl_max[s].data(), env_defl_min[s].data(), Points_of(s));
}

void Envelope_shear_moment(int16_t s) {
    if (!Valid_span(s)) return;
    const int n = Points_of(s);
    Update_points(comb_v[s].data(), env_v_max[s].data(), env_v_min[s].data(), n);
    Update_points(comb_m[s].data(), env_m_max[s].data(), env_m_min[s].data(), n);
}

void Envelope_reactions() {
    const int n = Supports();
    for (int k = 1; k <= n; ++k) {
        Update(comb_reaction_v[k], env_reaction_v_max[k], env_reaction_v_min[k]);
        Update(comb_reaction_m[k], env_reaction_m_max[k], env_reaction_m_min[k]);
    }
}

void Split_deflection_envelope(int16_t s) {
    if (!Valid_span(s)) return;
    const int n = Points_of(s);
    for (int p = 1; p <= n; ++p) Split(comb_defl[s][p], env_defl_max[s][p], env_defl_min[s][p]);
}

void Split_force_envelope(int16_t s) {
    if (!Valid_span(s)) return;
    const int n = Points_of(s);
    for (int p = 1; p <= n; ++p) {
        Split(comb_v[s][p], env_v_max[s][p], env_v_min[s][p]);
        Split(comb_m[s][p], env_m_max[s][p], env_m_min[s][p]);
    }
}

void Split_reaction_envelope() {
    const int n = Supports();
    for (int k = 1; k <= n; ++k) {
        Split(comb_reaction_v[k], env_reaction_v_max[k], env_reaction_v_min[k]);
        Split(comb_reaction_m[k], env_reaction_m_max[k], env_reaction_m_min[k]);
    }
}
