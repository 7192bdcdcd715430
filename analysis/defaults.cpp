#include "analysis/defaults.h"

#include "analysis/data_model.h"

void Set_builtin_defaults() {
    lang = "Eng";
    annex = "Euc";
    psi0_index_q1 = 5;  // psi0 0.7
    psi0_index_q2 = 5;
    psi0_q1 = 0.7f;
    psi0_q2 = 0.7f;

    class_nor = 2;
    class_swe = 3;
    class_fin = 2;
    class_den = 2;
    // The class factors of those classes.
    kfi_nor = 1.0f;
    sk_swe = 1.0f;
    kfi_fin = 1.0f;
    kfi_den = 1.0f;

    // G, Q1, Q2: deflection 6.10a, deflection 6.10b, ultimate 6.10a, ultimate 6.10b.
    user_lf.lfE_bruk_a = 1.0f;
    user_lf.lfE_bruk_b = 1.0f;
    user_lf.lfE_brudd_a = 1.35f;
    user_lf.lfE_brudd_b = 1.1475f;
    user_lf.lfN_bruk_a = 1.0f;
    user_lf.lfN_bruk_b = 1.0f;
    user_lf.lfN_brudd_a = 1.05f;
    user_lf.lfN_brudd_b = 1.5f;
    user_lf.lfN_2_bruk_a = 0.7f;
    user_lf.lfN_2_bruk_b = 0.7f;
    user_lf.lfN_2_brudd_a = 1.05f;
    user_lf.lfN_2_brudd_b = 1.05f;
}
