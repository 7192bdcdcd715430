/*
 * Puts the global data model, the load tables and a few flags kept beside them back to their
 * value-initialised state, so that nothing one test leaves in them reaches the next. A single
 * template does the assignment and one flat list of calls names the members. Each call touches
 * only its own member, so the order of the list is free. The result is an empty model rather than
 * a usable beam: spans, loads and section have to be set afterwards, for instance by
 * Start_up_beam.
 */
#include "tests/support/core/reset_model.h"

#include "analysis/data_model.h"
#include "analysis/span_loads.h"
#include "analysis/stiffness.h"
#include "common/number_text.h"

namespace {

// Back to the value the member has when the process starts: zero, empty,
// false, and blank-padded for the fixed-length texts.
template <typename T>
void reset(T& member) {
    // T is deduced from the argument, so the same line serves numbers, flags, texts and whole
    // tables. A plain C array cannot be assigned this way and would not compile, so tables have to
    // be class types. An initializer in the member's own declaration is not consulted: one that
    // starts at 5 would become 0 here.
    member = T{};
}

}  // namespace

// The language cannot list globals, so nothing reports a member that is left out: it keeps its old
// value, and a test may then pass or fail depending on what ran before it.
void reset_data_model() {
    // The project data model.
    reset(project_name); reset(project_id); reset(current_file); reset(program_title);
    reset(window_title); reset(saved_caption); reset(file_filter); reset(file_ext);
    // data_folder loses its value here too, so a test that saves default data has to set its
    // folder after the reset, not before.
    reset(app_path); reset(help_path); reset(last_dir); reset(data_folder); reset(version_text);
    reset(about_colour); reset(about_lines); reset(report_mode); reset(plot_x0);
    reset(plot_beam_y0); reset(lang); reset(annex); reset(equation); reset(load_mode);
    // With nspans at 0, a loop from 1 to nspans does nothing.
    reset(nspans); reset(nspans_prev); reset(ffl_s); reset(nsupvenstre_s); reset(nsuphoyre_s);
    reset(nnodes); reset(sup_type); reset(span_draw_width); reset(psi0_index_q1);
    reset(psi0_index_q2); reset(psi0_q1); reset(psi0_q2); reset(defl_comb_1);
    reset(defl_comb_2); reset(defl_comb_3); reset(class_swe); reset(class_nor);
    reset(class_den); reset(class_fin); reset(sk_swe); reset(kfi_nor); reset(kfi_den);
    reset(kfi_fin); reset(lf); reset(user_lf); reset(material_name); reset(emod);
    reset(density); reset(self_weight_on); reset(section_type); reset(cur_span); reset(b1_firk);
    reset(h_firk); reset(d_tube); reset(t_tube); reset(b1_te); reset(h_te); reset(tf_te);
    reset(tw_te); reset(b1_h); reset(b2_h); reset(h_h); reset(tf1_h); reset(tf2_h); reset(tw_h);
    reset(b1_box); reset(b2_box); reset(h_box); reset(tf1_box); reset(tf2_box); reset(tw_box);
    reset(iyy_generell); reset(wyy_generell); reset(azz_generell); reset(a_generell);
    reset(same_all_firk); reset(same_all_tube); reset(same_all_te); reset(same_all_h);
    reset(same_all_box); reset(same_all_generell); reset(iyy_span); reset(iyy_span_m4);
    reset(emod_knm2); reset(selfweight); reset(section_error); reset(geometry_error);
    reset(unstable); reset(span_input_error); reset(load_input_error); reset(section_input_error); reset(calc_blocked);
    // Point counts are cleared together with their positions (nxtot_s with xl_s, nxplot_s with
    // xplot_s). Resetting only the positions would leave a count that still announces points, all
    // of them at 0.
    reset(data_loading); reset(nxtot_s); reset(xl_s); reset(nxplot_s); reset(xplot_s);
    reset(nxprint_s); reset(xprint_s); reset(nxbase_s); reset(xbase_s);
    reset(node_start); reset(node_end); reset(nsup);
    reset(sup_node); reset(nres); reset(restraint); reset(nodof); reset(max2);
    reset(band_stiffness); reset(band_reduced); reset(load_vector); reset(displacements);
    reset(reaction_v); reset(reaction_m); reset(vm_load); reset(vm_end); reset(vm_total);
    reset(defl_load); reset(defl_end); reset(defl_total); reset(n_arrangements); reset(comb_v);
    reset(comb_m); reset(comb_defl); reset(comb_reaction_v); reset(comb_reaction_m);
    reset(env_v_max); reset(env_v_min); reset(env_m_max); reset(env_m_min); reset(env_defl_max);
    reset(env_defl_min); reset(env_reaction_v_max); reset(env_reaction_v_min);
    reset(env_reaction_m_max); reset(env_reaction_m_min); reset(sec_iyy); reset(sec_wyy);
    reset(sec_azz); reset(sec_area); reset(wyy_span); reset(azz_span); reset(area_span);
    reset(sigma_max_pt); reset(sigma_min_pt); reset(tau_vmax_pt); reset(tau_vmin_pt);
    reset(sigma_max); reset(mom_max); reset(sigmax_max); reset(sigma_min); reset(mom_min);
    reset(sigmax_min); reset(tau_vmax); reset(shear_vmax); reset(taux_vmax); reset(tau_vmin);
    reset(shear_vmin); reset(taux_vmin); reset(tau); reset(shear); reset(taux);
    // The load tables and their flags.
    reset(feltE_j); reset(qE_j); reset(antE_j); reset(feltE_t); reset(q1E_t); reset(q2E_t);
    reset(aE_t); reset(bE_t); reset(antE_t); reset(feltE_p); reset(pE); reset(cE);
    reset(antE_p); reset(feltE_m); reset(mE); reset(dE); reset(antE_m); reset(feltN_j);
    reset(qN_j); reset(antN_j); reset(feltN_t); reset(q1N_t); reset(q2N_t); reset(aN_t);
    reset(bN_t); reset(antN_t); reset(feltN_p); reset(pN); reset(cN); reset(antN_p);
    reset(feltN_m); reset(mN); reset(dN); reset(antN_m); reset(feltN_2_j); reset(qN_2_j);
    reset(antN_2_j); reset(feltN_2_t); reset(q1N_2_t); reset(q2N_2_t); reset(aN_2_t);
    reset(bN_2_t); reset(antN_2_t); reset(feltN_2_p); reset(pN_2); reset(cN_2); reset(antN_2_p);
    reset(feltN_2_m); reset(mN_2); reset(dN_2); reset(antN_2_m); reset(g_point_npos);
    reset(g_point_pos); reset(q1_point_npos); reset(q1_point_pos); reset(q2_point_npos);
    reset(q2_point_pos); reset(g_mom_npos); reset(g_mom_pos); reset(q1_mom_npos);
    // The no_load flags become false although the row counts are now 0. A caller that wants an
    // empty group sets its flag itself, as Start_up_beam does for Q2.
    reset(q1_mom_pos); reset(q2_mom_npos); reset(q2_mom_pos); reset(no_load_g);
    reset(no_load_q1); reset(no_load_q2); reset(span_loaded); reset(overlap_found);
    reset(double_uniform); reset(duplicate_position); reset(shared_support_moment);
    reset(no_loads);
    // State kept beside the data model (record_folder, a file location, is
    // left to the tests that write records).
    reset(stiffness_singular);
    reset(nodal_load);
    reset(decimal_comma);
}
