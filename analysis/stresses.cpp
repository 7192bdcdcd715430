/*
 * Derives bending and shear stresses along each span from the force envelopes and shows the
 * largest ones on the main form. Show_span_stresses clears labels and results, then lets
 * span_maximum fill the stress per point and pick the peak with its force and position. Bending
 * keeps separate results for the maximum and minimum envelopes, while shear is reduced to the
 * worse of the two. The envelopes, point positions and section values must be in place beforehand,
 * and the results stay in shared arrays afterwards.
 */
#include "analysis/stresses.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "analysis/data_model.h"
#include "analysis/main_form.h"
#include "common/format.h"
#include "common/number_text.h"

namespace {

// Below these a section value counts as missing (compared as floats).
constexpr float no_modulus = 1e-6f;       // Wyy, mm3
constexpr float no_shear_area = 1e-5f;    // Azz for the shear stresses, mm2
// Lower than the limit for shear stresses: an area between the two limits still gets a span number
// but no shear values.
constexpr float no_section_area = 1e-6f;  // Azz for the span number, mm2

// Each name is a set of labels indexed from 0, so span 1 uses index 0.
const char* const stress_labels[] = {"Lblbj",        "Lblmom_min",    "Lblsigma_min", "Lblsigmax_min", "Lblmom_max",
                                     "Lblsigma_max", "Lblsigmax_max", "Lblshear",     "Lbltau",        "Lbltaux"};

// Keeps the stored count within 0..max_points, so the loops over points stay inside the tables.
int16_t point_count(int span) {
    const int16_t n = nxtot_s[span];
    return n < 0 ? 0 : (n > max_points ? max_points : n);
}

// Largest stress of one envelope along a span: stress per point into `pt`,
// the first strictly largest with its force and position into the maxima.
void span_maximum(int span, const Point_array<float>& envelope, double factor, float divisor, bool missing,
                  Point_array<float>& pt, float& stress, float& force, float& position) {
    const int16_t n = point_count(span);
    for (int i = 1; i <= n; ++i) {
        // The absolute value makes stresses from sagging and hogging comparable. A missing section
        // value gives 0 and avoids the division.
        pt[span][i] = missing ? 0.0f
                              : static_cast<float>(std::fabs(static_cast<double>(envelope[span][i])) * factor /
                                                   static_cast<double>(divisor));
        // The strict comparison starts from the value already in stress, so the maxima must be
        // zeroed beforehand. Of equal peaks the first from the left is kept, and a span without
        // stress keeps force and position 0. The force retains its sign.
        if (stress < pt[span][i]) {
            stress = pt[span][i];
            force = envelope[span][i];
            position = xl_s[span][i];
        }
    }
}

}  // namespace

void Clear_stress_labels() {
    // All five label slots are emptied, not just those of the present spans, so a shorter beam
    // leaves no values from a longer one.
    for (int index = 0; index <= 4; ++index)
        for (const char* name : stress_labels) main_form->Set_text(name, index, "");
}

// Must run before each round of span_maximum, which only ever raises the maxima it finds.
void Clear_span_stresses() {
    for (Section_array* a : {&sigma_max, &mom_max, &sigmax_max, &sigma_min, &mom_min, &sigmax_min, &tau_vmax,
                             &shear_vmax, &taux_vmax, &tau_vmin, &shear_vmin, &taux_vmin, &tau, &shear, &taux})
        a->fill(0.0f);
    for (Point_array<float>* a : {&sigma_max_pt, &sigma_min_pt, &tau_vmax_pt, &tau_vmin_pt})
        for (auto& row : *a) row.fill(0.0f);
}

void Show_span_stresses() {
    Clear_stress_labels();

    Clear_span_stresses();

    const int16_t n = Span_count();
    for (int span = 1; span <= n; ++span) {
        // One usable section value is enough for the span number to appear.
        if (wyy_span[span] >= no_modulus || azz_span[span] >= no_section_area)
            main_form->Set_text("Lblbj", span - 1, std::to_string(span));
    }

    for (int span = 1; span <= n; ++span) {
        const bool missing = wyy_span[span] < no_modulus;
        // The factor turns kNm into Nmm: 50 kNm on 500000 mm3 gives 50 * 1000000 / 500000 = 100
        // N/mm2.
        span_maximum(span, env_m_max, 1000000.0, wyy_span[span], missing, sigma_max_pt, sigma_max[span], mom_max[span],
                     sigmax_max[span]);
    }
    for (int span = 1; span <= n; ++span) {
        const bool missing = wyy_span[span] < no_modulus;
        span_maximum(span, env_m_min, 1000000.0, wyy_span[span], missing, sigma_min_pt, sigma_min[span], mom_min[span],
                     sigmax_min[span]);
    }

    for (int span = 1; span <= n; ++span) {
        const int index = span - 1;
        if (wyy_span[span] < no_modulus) {
            for (const char* name :
                 {"Lblmom_min", "Lblsigma_min", "Lblsigmax_min", "Lblmom_max", "Lblsigma_max", "Lblsigmax_max"})
                main_form->Set_text(name, index, "");
        } else {
            // The moment is shown with its sign, the stress as a magnitude. The suffixes min and
            // max name the envelope, not the size of the stress.
            main_form->Set_text("Lblmom_min", index, Format(mom_min[span], "0.0 ", Decimal_separator()));
            main_form->Set_text("Lblsigma_min", index, Format(sigma_min[span], "0.0 ", Decimal_separator()));
            main_form->Set_text("Lblsigmax_min", index, Format(sigmax_min[span], "0.00 ", Decimal_separator()));
            main_form->Set_text("Lblmom_max", index, Format(mom_max[span], "0.0 ", Decimal_separator()));
            main_form->Set_text("Lblsigma_max", index, Format(sigma_max[span], "0.0 ", Decimal_separator()));
            main_form->Set_text("Lblsigmax_max", index, Format(sigmax_max[span], "0.00 ", Decimal_separator()));
        }
    }

    for (int span = 1; span <= n; ++span) {
        const bool missing = azz_span[span] < no_shear_area;
        // The factor turns kN into N, and the stress is the force over the area: 100 kN on 2000
        // mm2 gives 50 N/mm2.
        span_maximum(span, env_v_max, 1000.0, azz_span[span], missing, tau_vmax_pt, tau_vmax[span], shear_vmax[span],
                     taux_vmax[span]);
    }
    for (int span = 1; span <= n; ++span) {
        const bool missing = azz_span[span] < no_shear_area;
        span_maximum(span, env_v_min, 1000.0, azz_span[span], missing, tau_vmin_pt, tau_vmin[span], shear_vmin[span],
                     taux_vmin[span]);
    }

    for (int span = 1; span <= n; ++span) {
        // Force, stress and position are taken together from one envelope, so they belong to the
        // same point. With 12 from the maximum envelope and 15 from the minimum, all three come
        // from the minimum; a tie goes to the maximum.
        if (tau_vmin[span] > tau_vmax[span]) {
            shear[span] = shear_vmin[span];
            tau[span] = tau_vmin[span];
            taux[span] = taux_vmin[span];
        } else {
            shear[span] = shear_vmax[span];
            tau[span] = tau_vmax[span];
            taux[span] = taux_vmax[span];
        }
    }

    for (int span = 1; span <= n; ++span) {
        const int index = span - 1;
        // A missing area leaves blanks rather than zeros, which could be read as a calculated
        // result.
        if (azz_span[span] < no_shear_area) {
            for (const char* name : {"Lblshear", "Lbltau", "Lbltaux"}) main_form->Set_text(name, index, "");
        } else {
            main_form->Set_text("Lblshear", index, Format(shear[span], "0.0 ", Decimal_separator()));
            main_form->Set_text("Lbltau", index, Format(tau[span], "0.0 ", Decimal_separator()));
            main_form->Set_text("Lbltaux", index, Format(taux[span], "0.00 ", Decimal_separator()));
        }
    }
}
