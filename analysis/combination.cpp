/*
 * Scales the load-case results of one load group by its load factor and folds them into the
 * combined deflections, shears, moments and reactions. A load type name is mapped to a group, the
 * annex and equation in force pick the factor, and the shared result arrays are updated in place.
 * For a span the G group has to come first, because it overwrites what Q1 and Q2 then add to.
 * Reactions are folded by separate calls, since they belong to the whole beam and not to a span.
 */
#include "analysis/combination.h"

#include <algorithm>

#include "analysis/data_model.h"
#include "analysis/load_cases.h"

namespace {

enum class Group { none, g, q1, q2 };

// A name that matches none of the three types becomes none, which gets factor 0 and leaves the
// combined arrays untouched.
Group Group_of(std::string_view name) {
    if (name == load_type_g) return Group::g;
    if (name == load_type_q1) return Group::q1;
    if (name == load_type_q2) return Group::q2;
    return Group::none;
}

bool User_annex() { return annex == "Use"; }
// Any equation text other than "610a" selects the 6.10b factors.
bool Design_a() { return equation == "610a"; }

// One deflection factor per group whatever the equation, unlike the user's factors, which have an
// a and a b value.
float Annex_deflection_factor(Group g) {
    switch (g) {
    case Group::g: return lf.lf_g_sls;
    case Group::q1: return lf.lf_q1_sls;
    case Group::q2: return lf.lf_q2_sls;
    default: return 0.0f;
    }
}

float Annex_force_factor(Group g) {
    const bool a = Design_a();
    switch (g) {
    case Group::g: return a ? lf.lf_g_610a : lf.lf_g_610b;
    case Group::q1: return a ? lf.lf_q1_610a : lf.lf_q1_610b;
    case Group::q2: return a ? lf.lf_q2_610a : lf.lf_q2_610b;
    default: return 0.0f;
    }
}

float User_deflection_factor(Group g) {
    const bool a = Design_a();
    switch (g) {
    case Group::g: return a ? user_lf.lfE_bruk_a : user_lf.lfE_bruk_b;
    case Group::q1: return a ? user_lf.lfN_bruk_a : user_lf.lfN_bruk_b;
    case Group::q2: return a ? user_lf.lfN_2_bruk_a : user_lf.lfN_2_bruk_b;
    default: return 0.0f;
    }
}

float User_force_factor(Group g) {
    const bool a = Design_a();
    switch (g) {
    case Group::g: return a ? user_lf.lfE_brudd_a : user_lf.lfE_brudd_b;
    case Group::q1: return a ? user_lf.lfN_brudd_a : user_lf.lfN_brudd_b;
    case Group::q2: return a ? user_lf.lfN_2_brudd_a : user_lf.lfN_2_brudd_b;
    default: return 0.0f;
    }
}

bool Valid_span(int16_t s) { return s >= 1 && s <= max_spans; }
// Indexes nxtot_s directly, so Valid_span must have passed first. The upper limit keeps entry 2 *
// 211 = 422 inside vm_total.
int Points_of(int16_t s) { return std::clamp<int>(nxtot_s[s], 0, max_points); }

// G replaces the span values of the arrangement; Q1 and Q2 add to them.
void Deflection(Group g, int16_t s, float f) {
    if (g == Group::none || !Valid_span(s)) return;
    const int n = Points_of(s);
    const double fd = f;
    for (int i = 1; i <= n; ++i) {
        const double d = defl_total[s][i];
        // With factors 1.0, 1.0 and 0.7 and deflections of -4, -3 and -2 mm, the point goes to -4,
        // then -7, then -8.4.
        comb_defl[s][i] = g == Group::g ? static_cast<float>(fd * d) : static_cast<float>(fd * d + comb_defl[s][i]);
    }
}

// The combined moment takes the opposite sign: hogging positive.
void Shear_moment(Group g, int16_t s, float f) {
    if (g == Group::none || !Valid_span(s)) return;
    const int n = Points_of(s);
    const double fd = f;
    for (int i = 1; i <= n; ++i) {
        // V and M lie in pairs: point 3 reads entries 5 and 6.
        const double v = vm_total[s][2 * i - 1];
        const double m = vm_total[s][2 * i];
        if (g == Group::g) {
            comb_v[s][i] = static_cast<float>(fd * v);
            comb_m[s][i] = static_cast<float>(-m * fd);
        } else {
            comb_v[s][i] = static_cast<float>(comb_v[s][i] + fd * v);
            // Subtracting keeps the sign G set: m = -20 with 1.35 gives 27, and m = -10 with 1.5
            // then raises it to 42.
            comb_m[s][i] = static_cast<float>(comb_m[s][i] - fd * m);
        }
    }
}

// Every group adds, G too: the arrangement starts from cleared reactions.
void Reactions(Group g, float f) {
    if (g == Group::none) return;
    // Supports are numbered 1..6, and the reaction arrays have 7 elements.
    const int n = std::clamp<int>(nsup, 0, 6);
    const double fd = f;
    for (int k = 1; k <= n; ++k) {
        comb_reaction_v[k] = static_cast<float>(fd * reaction_v[k] + comb_reaction_v[k]);
        comb_reaction_m[k] = static_cast<float>(fd * reaction_m[k] + comb_reaction_m[k]);
    }
}

}  // namespace

float Deflection_factor(std::string_view name) {
    const Group g = Group_of(name);
    return User_annex() ? User_deflection_factor(g) : Annex_deflection_factor(g);
}

float Force_factor(std::string_view name) {
    const Group g = Group_of(name);
    return User_annex() ? User_force_factor(g) : Annex_force_factor(g);
}

void Combine_deflection_set1(std::string_view name, int16_t s) {
    const Group g = Group_of(name);
    Deflection(g, s, Annex_deflection_factor(g));
}

void Combine_deflection_user(std::string_view name, int16_t s) {
    const Group g = Group_of(name);
    Deflection(g, s, User_deflection_factor(g));
}

void Combine_shear_moment(std::string_view name, int16_t s) {
    const Group g = Group_of(name);
    Shear_moment(g, s, Annex_force_factor(g));
}

void Combine_shear_moment_user(std::string_view name, int16_t s) {
    const Group g = Group_of(name);
    Shear_moment(g, s, User_force_factor(g));
}

// Covers every support in one call, so a second call for the same group in an arrangement would
// count its reactions twice.
void Combine_reactions(std::string_view name) {
    const Group g = Group_of(name);
    Reactions(g, Annex_force_factor(g));
}

void Combine_reactions_user(std::string_view name) {
    const Group g = Group_of(name);
    Reactions(g, User_force_factor(g));
}

// Call once per group and span, G first. The user's factors apply without regard to defl_comb_1.
void Combine_span_results(std::string_view name, int16_t s) {
    if (User_annex()) {
        Combine_deflection_user(name, s);
        Combine_shear_moment_user(name, s);
    } else {
        // Only the first deflection combination exists; the start-up turns it on.
        if (defl_comb_1) Combine_deflection_set1(name, s);
        Combine_shear_moment(name, s);
    }
}
