#include "tests/support/core/crowded_beams.h"

#include "analysis/data_model.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/worst_case_beam.h"

namespace {

// Three spans of length on roller supports but the right end, G g and Q1 q
// kN/m on every span, all arrangements.
void Three_spans_under_g_and_q1(float length, const char* right_end, float g, float q) {
    Start_up_beam();
    Set_beam({length, length, length}, "R", right_end);
    load_mode = 2;
    antE_j = antN_j = 3;
    for (int16_t s = 1; s <= 3; ++s) {
        feltE_j[s] = feltN_j[s] = s;
        qE_j[s] = g;
        qN_j[s] = q;
    }
    no_load_q1 = false;
}

}  // namespace

void Ten_point_loads() {
    Three_spans_under_g_and_q1(8, "R", 2, 4);
    antN_p = 10;
    for (int16_t r = 1; r <= 10; ++r) {
        feltN_p[r] = 2;
        cN[r] = 1.5f + 0.45f * (r - 1);
        pN[r] = 5.0f + r;
    }
}

void Cantilever_with_tip_load() {
    Start_up_beam();
    Set_beam({3}, "I", "F", 210000.0, 1.0e8f);
    antE_j = 1;
    feltE_j[1] = 1;
    antN_j = 0;
    antE_p = 1;
    feltE_p[1] = 1;
    cE[1] = 3.0f;
    pE[1] = 8.0f;
    no_load_q1 = true;
}

void Three_spans_fixed_at_the_right() { Three_spans_under_g_and_q1(12, "I", 150, 450); }
