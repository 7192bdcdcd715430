#include "analysis/load_factors.h"

#include <array>
#include <string>
#include <string_view>

#include "analysis/data_model.h"
#include "analysis/main_form.h"
#include "common/format.h"

namespace {

constexpr std::array<float, 9> psi0_table = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

// The variable loads of 6.10a carry a trace instead of 0 in the Nordic annexes
// that let 6.10a hold the permanent load alone.
constexpr float trace = 0.00001f;

char Separator() { return decimal_comma == 0 ? '.' : ','; }

void Label(const char* name, const std::string& text) { main_form->Set_text(name, -1, text); }

// The class factors of the annexes that have classes (Norway's class 2
// stands for "2 - 4"); the setup window shows the same values.
struct Class_factor_row {
    const char* annex;
    int16_t classes;
    std::array<float, 3> factor;
};
constexpr std::array<Class_factor_row, 4> class_factor_table = {{
    {"Nor", 2, {0.9f, 1.0f, 0.0f}},
    {"Swe", 3, {0.83f, 0.91f, 1.0f}},
    {"Fin", 3, {0.9f, 1.0f, 1.1f}},
    {"Den", 3, {0.9f, 1.0f, 1.1f}},
}};

float F(double v) { return static_cast<float>(v); }

// Euc and Uk share their table but for the G factor of 6.10b.
void Recommended_table(double g_610b) {
    const double p1 = psi0_q1, p2 = psi0_q2;
    lf.lf_g_sls = 1.0f;
    lf.lf_g_610a = 1.35f;
    lf.lf_g_610b = F(g_610b);
    lf.lf_q1_sls = 1.0f;
    lf.lf_q1_610a = F(1.5 * p1);
    lf.lf_q1_610b = 1.5f;
    lf.lf_q2_sls = psi0_q2;
    lf.lf_q2_610a = F(1.5 * p2);
    lf.lf_q2_610b = F(1.5 * p2);
}

void Class_labels(const std::string& cls, const char* factor_name, float factor) {
    Label("Lbl_safe_fac_sdf", cls);
    Label("Lbl_kfi_sfd_1", factor_name);
    Label("Lbl_kfi_sfd_2", Format(factor, "0.00", Separator()));
}

}  // namespace

const std::array<Annex_list_item, 7>& Annex_list_items() {
    static constexpr std::array<Annex_list_item, 7> items = {{
        {"Euc", "EC"},
        {"Nor", "EC + N/A Norway"},
        {"Swe", "EC + N/A Sweden"},
        {"Fin", "EC + N/A Finland"},
        {"Den", "EC + N/A Denmark"},
        {"Uk ", "EC + N/A United Kingdom"},
        {"Use", "User defined"},
    }};
    return items;
}

bool Is_annex_code(std::string_view code) {
    for (const Annex_list_item& a : Annex_list_items())
        if (code == a.code) return true;
    return false;
}

bool Class_factor_of(std::string_view annex_code, int16_t cls, float& factor) {
    for (const Class_factor_row& row : class_factor_table)
        if (annex_code == row.annex) {
            if (cls < 1 || cls > row.classes) return false;
            factor = row.factor[static_cast<size_t>(cls - 1)];
            return true;
        }
    return false;
}

bool Psi0_of_index(int16_t index, float& psi0) {
    if (index < 0 || index > 8) return false;
    psi0 = psi0_table[static_cast<size_t>(index)];
    return true;
}

void Set_load_factors() {
    // A class outside its table leaves the factor as it was.
    Class_factor_of("Nor", class_nor, kfi_nor);
    Class_factor_of("Swe", class_swe, sk_swe);
    Class_factor_of("Fin", class_fin, kfi_fin);
    Class_factor_of("Den", class_den, kfi_den);

    Psi0_of_index(psi0_index_q1, psi0_q1);
    Psi0_of_index(psi0_index_q2, psi0_q2);

    Label("Lbl_psi0_1_2", Format(psi0_q1, "0.0", Separator()));
    Label("Lbl_psi0_2_2", Format(psi0_q2, "0.0", Separator()));

    const double p1 = psi0_q1, p2 = psi0_q2;
    if (annex == "Euc") {
        Recommended_table(1.1475);
    } else if (annex == "Uk ") {
        Recommended_table(1.24875);
    } else if (annex == "Nor") {
        Label("Lbl_safe_fac", class_nor == 1 ? Format(class_nor, "0") : std::string("2 - 4"));
        Label("Lbl_kfi_1", "Kfi =");
        Label("Lbl_kfi_2", Format(kfi_nor, "0.00", Separator()));
        const double k = kfi_nor;
        lf.lf_g_sls = 1.0f;
        lf.lf_g_610a = 1.35f;
        lf.lf_g_610b = 1.2015f;
        lf.lf_q1_sls = 1.0f;
        lf.lf_q1_610a = F(k * 1.5 * p1);
        lf.lf_q1_610b = F(k * 1.5);
        lf.lf_q2_sls = psi0_q2;
        lf.lf_q2_610a = F(k * 1.5 * p2);
        lf.lf_q2_610b = F(k * 1.5 * p2);
    } else if (annex == "Swe") {
        Class_labels(Format(class_swe, "0"), "Sk =", sk_swe);
        const double s = sk_swe;
        lf.lf_g_sls = 1.0f;
        lf.lf_g_610a = F(s * 1.35);
        lf.lf_g_610b = F(s * 0.89 * 1.35);
        lf.lf_q1_sls = 1.0f;
        lf.lf_q1_610a = trace;
        lf.lf_q1_610b = F(s * 1.5);
        lf.lf_q2_sls = psi0_q2;
        lf.lf_q2_610a = trace;
        lf.lf_q2_610b = F(s * 1.5 * p2);
    } else if (annex == "Fin" || annex == "Den") {
        const bool fin = annex == "Fin";
        const float kf = fin ? kfi_fin : kfi_den;
        Class_labels(Format(fin ? class_fin : class_den, "0"), "Kfi =", kf);
        const double k = kf;
        lf.lf_g_sls = 1.0f;
        lf.lf_g_610a = F(fin ? k * 1.35 : k * 1.2);
        lf.lf_g_610b = fin ? F(k * 1.15) : kf;
        lf.lf_q1_sls = 1.0f;
        lf.lf_q1_610a = trace;
        lf.lf_q1_610b = F(k * 1.5);
        lf.lf_q2_sls = psi0_q2;
        lf.lf_q2_610a = trace;
        lf.lf_q2_610b = F(k * 1.5 * p2);
    } else if (!(annex == "Use")) {
        // A code that no annex knows (a damaged file, say) would leave the
        // table at whatever it held, perhaps all zero, and every result with
        // it: take the recommended values instead.
        Recommended_table(1.1475);
    }
}
