#include "analysis/envelopes.h"

#include <algorithm>
#include <cmath>

#include "analysis/data_model.h"

namespace {

bool Valid_span(int16_t s) { return s >= 1 && s <= max_spans; }
int Points_of(int16_t s) { return std::clamp<int>(nxtot_s[s], 0, max_points); }
int Supports() { return std::clamp<int>(nsup, 0, 6); }

// A positive value raises the max, any other value lowers the min; 0 changes
// nothing since the min is never positive.
inline void Update(float c, float& max, float& min)
{
    if (!std::isfinite(c)) result_not_finite = true;
    if (c > 0.0f) {
        if (c > max) max = c;
    } else if (std::fabs(c) > std::fabs(min)) {
        min = c;
    }
}

inline void Split(float c, float& max, float& min)
{
    if (!std::isfinite(c)) result_not_finite = true;
    if (c > 0.0f) max = c;
    else min = c;
}

}  // namespace

void Envelope_deflection(int16_t s)
{
    if (!Valid_span(s)) return;
    const int n = Points_of(s);
    for (int p = 1; p <= n; ++p) Update(comb_defl[s][p], env_defl_max[s][p], env_defl_min[s][p]);
}

void Envelope_shear_moment(int16_t s)
{
    if (!Valid_span(s)) return;
    const int n = Points_of(s);
    for (int p = 1; p <= n; ++p) Update(comb_v[s][p], env_v_max[s][p], env_v_min[s][p]);
    for (int p = 1; p <= n; ++p) Update(comb_m[s][p], env_m_max[s][p], env_m_min[s][p]);
}

void Envelope_reactions()
{
    const int n = Supports();
    for (int k = 1; k <= n; ++k) {
        Update(comb_reaction_v[k], env_reaction_v_max[k], env_reaction_v_min[k]);
        Update(comb_reaction_m[k], env_reaction_m_max[k], env_reaction_m_min[k]);
    }
}

void Split_deflection_envelope(int16_t s)
{
    if (!Valid_span(s)) return;
    const int n = Points_of(s);
    for (int p = 1; p <= n; ++p) Split(comb_defl[s][p], env_defl_max[s][p], env_defl_min[s][p]);
}

void Split_force_envelope(int16_t s)
{
    if (!Valid_span(s)) return;
    const int n = Points_of(s);
    for (int p = 1; p <= n; ++p) {
        Split(comb_v[s][p], env_v_max[s][p], env_v_min[s][p]);
        Split(comb_m[s][p], env_m_max[s][p], env_m_min[s][p]);
    }
}

void Split_reaction_envelope()
{
    const int n = Supports();
    for (int k = 1; k <= n; ++k) {
        Split(comb_reaction_v[k], env_reaction_v_max[k], env_reaction_v_min[k]);
        Split(comb_reaction_m[k], env_reaction_m_max[k], env_reaction_m_min[k]);
    }
}
