#pragma once
// The process-wide project state: one project at a time, read and written
// directly by every module on the window thread.
//
// Arrays keep their documented bases: a span array indexed 1..5 has 6
// elements and element 0 is unused, node arrays run 1..6, the per-span
// section arrays 0..5 (element i = span i), (span, point) arrays 1..5 x
// 1..211. Flags are bool (true = set). Fixed-length texts are blank-padded.

#include <array>
#include <cstdint>
#include <string>

#include "analysis/load_tables.h"
#include "common/fixed_text.h"
#include "common/number_text.h"

// ---- Shapes ---------------------------------------------------------------
template <typename T>
using Span_array = std::array<T, 6>;  // span 1..5
template <typename T>
using Node_array = std::array<T, 7>;         // node or support 1..6
using Section_array = std::array<float, 6>;  // 0..5, element i = span i

inline constexpr int16_t max_spans = 5;
inline constexpr int16_t max_points = 211;   // points per span
inline constexpr int16_t max_entries = 422;  // V, M pairs per span
inline constexpr int16_t band_size = 100;

template <typename T>
using Point_array = std::array<std::array<T, max_points + 1>, 6>;  // (span 1..5, point 1..211)
template <typename T>
using Entry_array = std::array<std::array<T, max_entries + 1>, 6>;     // (span 1..5, entry 1..422)
using Comb_array = std::array<std::array<float, max_points + 1>, 11>;  // (span 0..10, point 0..211)
using Band_array = std::array<double, band_size + 1>;                  // 1..100

// ---- Project texts, window and file state -----------------------------------
// (main_form and main_form_2 live in analysis/main_form.h.)
inline Fixed_text<60> project_name;
inline Fixed_text<60> project_id;
inline std::string current_file;
inline std::string program_title;
inline std::string window_title;
inline std::string saved_caption;
inline std::string file_filter;
inline std::string file_ext;
inline std::string app_path;
inline std::string help_path;
inline std::string last_dir;
inline std::string data_folder;
inline std::string version_text;
inline int32_t about_colour = 0;
struct About_lines {
    std::string about_title;
    std::string about_version;
    std::string about_text;
    std::string about_copyright;
};
inline About_lines about_lines;
inline std::string report_mode;
inline float plot_x0 = 0.0f;
inline float plot_beam_y0 = 0.0f;

// ---- Codes ----------------------------------------------------------------------
inline Fixed_text<3> lang;  // "Eng" or "Nor"
// The language of the texts; a code that is neither is treated by each caller
// as it always was, so both tests are kept.
inline bool Is_english() { return lang == "Eng"; }
inline bool Is_norwegian() { return lang == "Nor"; }
inline Fixed_text<3> annex;     // "Euc", "Nor", "Swe", "Fin", "Den", "Uk ", "Use"
inline Fixed_text<4> equation;  // "610a" or "610b"
inline int16_t load_mode = 0;   // 1 one arrangement, 2 the arrangements

// ---- Beam geometry --------------------------------------------------------------
inline int16_t nspans = 0;
inline int16_t nspans_prev = 0;
// The spans that take part: nspans kept within 0..max_spans, so that loops
// over spans never leave the arrays.
inline int16_t Span_count() { return nspans < 0 ? int16_t{0} : (nspans > max_spans ? max_spans : nspans); }
// A span number that names a span of the beam.
inline bool Is_span_on_beam(int span) { return span >= 1 && span <= Span_count(); }
inline Span_array<float> ffl_s{};  // span lengths, m
inline std::string nsupvenstre_s;  // left end code "F", "R", "I"
inline std::string nsuphoyre_s;    // right end code
inline int16_t nnodes = 0;
inline Node_array<std::string> sup_type;  // code per node
inline Span_array<float> span_draw_width{};

// ---- Design-code values ---------------------------------------------------------
inline int16_t psi0_index_q1 = 0;
inline int16_t psi0_index_q2 = 0;
inline float psi0_q1 = 0.0f;
inline float psi0_q2 = 0.0f;
inline bool defl_comb_1 = false;
inline bool defl_comb_2 = false;
inline bool defl_comb_3 = false;
inline int16_t class_swe = 0;
inline int16_t class_nor = 0;
inline int16_t class_den = 0;
inline int16_t class_fin = 0;
inline float sk_swe = 0.0f;
inline float kfi_nor = 0.0f;
inline float kfi_den = 0.0f;
inline float kfi_fin = 0.0f;

// Annex load factors: G, Q1, Q2, each for SLS, ULS 6.10a, ULS 6.10b.
struct Annex_load_factors {
    float lf_g_sls = 0.0f, lf_g_610a = 0.0f, lf_g_610b = 0.0f;
    float lf_q1_sls = 0.0f, lf_q1_610a = 0.0f, lf_q1_610b = 0.0f;
    float lf_q2_sls = 0.0f, lf_q2_610a = 0.0f, lf_q2_610b = 0.0f;
};
inline Annex_load_factors lf;

// User factors of the annex "Use": G (E), Q1 (N), Q2 (N_2), each deflection
// (bruk) a, b, then ultimate (brudd) a, b.
struct User_load_factors {
    float lfE_bruk_a = 0.0f, lfE_bruk_b = 0.0f, lfE_brudd_a = 0.0f, lfE_brudd_b = 0.0f;
    float lfN_bruk_a = 0.0f, lfN_bruk_b = 0.0f, lfN_brudd_a = 0.0f, lfN_brudd_b = 0.0f;
    float lfN_2_bruk_a = 0.0f, lfN_2_bruk_b = 0.0f, lfN_2_brudd_a = 0.0f, lfN_2_brudd_b = 0.0f;
};
inline User_load_factors user_lf;

// ---- Section and material ---------------------------------------------------------
inline Fixed_text<7> material_name;  // "Steel  ", "Alu    ", "Wood   ", "Betong "
inline double emod = 0.0;            // N/mm2
inline float density = 0.0f;         // kg/m3
inline bool self_weight_on = false;
inline Fixed_text<8> section_type;  // "Firk    ", "Tube    ", "Te      ", "H       ", "Box     ", "Generell"
inline int16_t cur_span = 0;

// Dimensions per span, mm (general section: Iyy mm4, Wyy mm3, Azz and A mm2).
inline Section_array b1_firk{}, h_firk{};
inline Section_array d_tube{}, t_tube{};
inline Section_array b1_te{}, h_te{}, tf_te{}, tw_te{};
inline Section_array b1_h{}, b2_h{}, h_h{}, tf1_h{}, tf2_h{}, tw_h{};
inline Section_array b1_box{}, b2_box{}, h_box{}, tf1_box{}, tf2_box{}, tw_box{};
inline Section_array iyy_generell{}, wyy_generell{}, azz_generell{}, a_generell{};

inline bool same_all_firk = false;
inline bool same_all_tube = false;
inline bool same_all_te = false;
inline bool same_all_h = false;
inline bool same_all_box = false;
inline bool same_all_generell = false;

inline Span_array<float> iyy_span{};      // mm4
inline Span_array<double> iyy_span_m4{};  // m4
inline double emod_knm2 = 0.0;            // kN/m2
inline Span_array<float> selfweight{};    // kN/m

// ---- Input and control flags --------------------------------------------------------
inline bool section_error = false;
inline bool geometry_error = false;
inline bool unstable = false;
inline bool span_input_error = false;
inline bool load_input_error = false;
// A section or material box holds a value its check refused (the main
// window's box checks raise and lower it); the analysis does not run.
inline bool section_input_error = false;
inline bool calc_blocked = false;
inline bool data_loading = false;
// (no_loads lives with the load tables.)

// decimal_comma (true when the system does not write 1.1 as "1.1") lives
// with the number conversion in common/number_text.h.

// ---- Point sets -----------------------------------------------------------------------
// Point 1 is the span start, point 2 the span end, points 3.. the interior.
inline Span_array<int16_t> nxtot_s{};  // calculation points
inline Point_array<float> xl_s{};
inline Span_array<int16_t> nxplot_s{};  // plot points
inline Point_array<float> xplot_s{};
inline Span_array<int16_t> nxprint_s{};  // report points
inline Point_array<float> xprint_s{};
inline Span_array<int16_t> nxbase_s{};  // a plain 50-division set the project reader rebuilds
inline Point_array<float> xbase_s{};

// ---- Beam topology --------------------------------------------------------------------
inline Node_array<int16_t> node_start{};  // span i: node i
inline Node_array<int16_t> node_end{};    // span i: node i + 1
inline int16_t nsup = 0;
inline Node_array<int16_t> sup_node{};  // support k: its node
inline int16_t nres = 0;
// restraint[1][k] = node, restraint[2][k] = dof within the node (1 displacement, 2 rotation)
inline std::array<std::array<int16_t, 13>, 3> restraint{};

// ---- Band matrix ------------------------------------------------------------------------
inline int16_t nodof = 0;
inline int16_t max2 = 0;
inline Band_array band_stiffness{};
inline Band_array band_reduced{};

// ---- Load-case results --------------------------------------------------------------------
inline Band_array load_vector{};
inline Band_array displacements{};
inline Node_array<float> reaction_v{};  // support 1..6, kN, upward
inline Node_array<float> reaction_m{};  // support 1..6, kNm, counter-clockwise
inline Entry_array<float> vm_load{};    // entry 2p-1 = V, 2p = M at point p
inline Entry_array<float> vm_end{};
inline Entry_array<float> vm_total{};
inline Entry_array<double> defl_load{};  // entry p = point p
inline Entry_array<double> defl_end{};
inline Entry_array<double> defl_total{};

inline int16_t n_arrangements = 0;

// ---- Combined results (span 0..10, point 0..211; support 0..6) ------------------------------
inline Comb_array comb_v{};
inline Comb_array comb_m{};
inline Comb_array comb_defl{};
inline std::array<float, 7> comb_reaction_v{};
inline std::array<float, 7> comb_reaction_m{};

// ---- Envelopes ------------------------------------------------------------------------------
inline Point_array<float> env_v_max{}, env_v_min{};
inline Point_array<float> env_m_max{}, env_m_min{};
inline Point_array<float> env_defl_max{}, env_defl_min{};
inline Node_array<float> env_reaction_v_max{}, env_reaction_v_min{};
inline Node_array<float> env_reaction_m_max{}, env_reaction_m_min{};

// ---- Section results --------------------------------------------------------------------------
inline float sec_iyy = 0.0f;       // mm4
inline float sec_wyy = 0.0f;       // mm3
inline float sec_azz = 0.0f;       // mm2
inline float sec_area = 0.0f;      // m2
inline Section_array wyy_span{};   // mm3
inline Section_array azz_span{};   // mm2
inline Section_array area_span{};  // m2

// ---- Stress results ---------------------------------------------------------------------------
// Per point (span 0..5, point 0..211), N/mm2.
inline Point_array<float> sigma_max_pt{}, sigma_min_pt{};
inline Point_array<float> tau_vmax_pt{}, tau_vmin_pt{};
// Per span (0..5, element = span).
inline Section_array sigma_max{}, mom_max{}, sigmax_max{};
inline Section_array sigma_min{}, mom_min{}, sigmax_min{};
inline Section_array tau_vmax{}, shear_vmax{}, taux_vmax{};
inline Section_array tau_vmin{}, shear_vmin{}, taux_vmin{};
inline Section_array tau{}, shear{}, taux{};

// --- end of data model ---
