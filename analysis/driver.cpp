#include "analysis/driver.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "analysis/data_model.h"
#include "analysis/envelopes.h"
#include "analysis/load_cases.h"
#include "analysis/load_factors.h"
#include "analysis/main_form.h"
#include "analysis/record_files.h"
#include "analysis/sections.h"
#include "analysis/services.h"
#include "analysis/stiffness.h"
#include "analysis/stresses.h"
#include "common/format.h"
#include "common/number_text.h"

namespace {

// "Data missing, no executing of stiffness analysis" in the language in force.
void Show_data_missing_message() {
    int16_t number = 500;
    if (Is_english())
        services->Show_message_eng(number);
    else if (Is_norwegian())
        services->Show_message_nor(number);
}

// Every stop before the results are complete: nothing of an earlier input
// may stay on screen, in the grid, on paper or in a saved project as if it
// were current. Ends the loading phase of the caller.
void Stop_without_results() {
    Clear_all_results();
    data_loading = false;
}

// A result past the 32-bit range: the run shows nothing rather than "Inf".
void Result_overflow_message() {
    if (Is_english())
        services->Message_box(
            "A result of the analysis is too large to be represented: check the loads, the span "
            "lengths and the section. No results are shown.",
            "Stiffness analysis", msgbox::exclamation);
    else
        services->Message_box(
            "Et resultat av beregningen er for stort til å vises: kontroller lastene, "
            "spennlengdene og tverrsnittet. Ingen resultater vises.",
            "Stivhetsanalyse", msgbox::exclamation);
}

bool Span_stresses_finite() {
    for (const Section_array* a :
         {&sigma_max, &sigma_min, &tau, &sigmax_max, &sigmax_min, &taux, &mom_max, &mom_min, &shear})
        for (float value : *a)
            if (!std::isfinite(value)) return false;
    return true;
}

void Show_captions() {
    if (Is_english()) {
        main_form->Set_text("Fra_language", -1, "Language");
        services->Set_main_captions_eng();
        services->Set_section_captions_eng();
    } else {
        main_form->Set_text("Fra_language", -1, "Språk");
        services->Set_main_captions_nor();
        services->Set_section_captions_nor();
    }
}

void Show_density() {
    if (self_weight_on) {
        main_form->Set_visible("Lbl_dens", -1, true);
        main_form->Set_text("Txt_dens", -1, Format(density, "0", Decimal_separator()));
    } else {
        main_form->Set_visible("Txt_dens", -1, false);
        main_form->Set_visible("Lbl_dens", -1, false);
    }
}

void Show_annex_controls() {
    if (annex == "Nor")
        services->Show_annex_controls_nor();
    else if (annex == "Swe")
        services->Show_annex_controls_swe();
    else if (annex == "Euc")
        services->Show_annex_controls_ec();
    else if (annex == "Fin")
        services->Show_annex_controls_fin();
    else if (annex == "Den")
        services->Show_annex_controls_den();
    else if (annex == "Uk ")
        services->Show_annex_controls_uk();
    else if (annex == "Use")
        services->Show_annex_controls_user();
}

// The stiffness needs at least two restraints (a project may carry supports
// that were never checked) and a positive, finite Iyy in every span; anything
// else would reach the solver as a singular matrix.
bool Beam_can_be_solved() {
    Build_restraints();
    if (nres < 2) return false;
    for (int16_t i = 1; i <= nspans; ++i)
        if (!(iyy_span_m4[i] > 0.0) || !std::isfinite(iyy_span_m4[i])) return false;
    return true;
}

}  // namespace

void Any_input_error(bool& flag) { flag = geometry_error || unstable || span_input_error || no_loads; }

void Check_section_data() {
    // A box of the section panel holds a value its check refused, and has
    // said so.
    if (section_input_error) {
        section_error = true;
        return;
    }
    // Faults no box check sees (flanges that leave no web, a diameter
    // lowered under its wall, a project's impossible values): the user is
    // told which box and why.
    // Data without a fault are reported too, so that the mark of an earlier
    // fault goes.
    const Section_fault fault = First_section_fault();
    if (fault.kind != Section_fault_kind::none) {
        section_error = true;
        // Nothing of the section as it was stays behind the report.
        Clear_all_results();
    }
    services->Report_section_fault(fault);
}

void Set_window_title() {
    const char* title = nullptr;
    if (Is_norwegian())
        title = "Vexo EC+NA/Norge";
    else if (annex == "Euc")
        title = "Vexo EC";
    else if (annex == "Nor")
        title = "Vexo EC+NA/Norway";
    else if (annex == "Swe")
        title = "Vexo EC+NA/Sweden";
    else if (annex == "Uk ")
        title = "Vexo EC+NA/UK";
    else if (annex == "Den")
        title = "Vexo EC+NA/Denmark";
    else if (annex == "Fin")
        title = "Vexo EC+NA/Finland";
    else if (annex == "Use")
        title = "VEXO(User defined)";
    if (title) {
        program_title = title;
        window_title = program_title;
    }
    main_form->Set_caption(Main_window_caption());
}

std::string Main_window_caption() { return window_title + " : " + current_file; }

void Clear_all_results() {
    Clear_load_case_results();
    Clear_combination_results();
    Clear_envelopes();
    Clear_span_stresses();
    n_arrangements = 0;
    Clear_stress_labels();
    services->Clear_picture("Picresult");
    services->Clear_picture("Picdisp");
    Write_section_prop_labels(Services_section_prop_writer(), false);
}

void Refuse_input(bool& input_error_flag) {
    input_error_flag = true;
    Clear_all_results();
}

void Run_calculation() {
    section_error = false;

    // Span, support and load-presence errors, and refused load input: the
    // analysis would run on input the program has refused.
    Any_input_error(calc_blocked);
    if (calc_blocked || load_input_error) {
        Stop_without_results();
        // A refused load row or entry has been reported where it was refused
        // (one refusal, one message).
        if (calc_blocked) Show_data_missing_message();
        return;
    }

    Show_captions();
    Set_window_title();
    Check_section_data();
    Show_density();
    Show_annex_controls();
    if (!(annex == "Use")) Set_load_factors();

    services->Redraw_load_pictures();
    main_form->Set_text("Txt_emod", -1, Format(emod, "0.00E+00", Decimal_separator()));
    Compute_span_sections();

    // The section boxes and a failed load reading have told the user already
    // (the reading shows the failing row in its load window).
    if (section_error || load_input_error) {
        Stop_without_results();
        return;
    }
    // The reading found no load at all.
    if (no_loads) {
        Stop_without_results();
        Show_data_missing_message();
        return;
    }

    for (int16_t i = 1; i <= nspans; ++i) iyy_span_m4[i] = static_cast<double>(iyy_span[i]) / 1.0e12;
    emod_knm2 = emod * 1000.0;

    if (!Beam_can_be_solved()) {
        Stop_without_results();
        Show_data_missing_message();
        return;
    }
    if (!Build_stiffness()) {
        Stop_without_results();
        Singular_stiffness_message();
        return;
    }

    Clear_load_case_results();
    Clear_combination_results();
    Clear_envelopes();
    if (load_mode == 1)
        Calc_total_load_case();
    else if (load_mode == 2)
        Run_load_arrangements();
    if (result_not_finite) {
        Stop_without_results();
        Result_overflow_message();
        return;
    }

    services->Clear_picture("Picresult");
    services->Clear_picture("Picdisp");
    services->Plot_max_results("Picresult", "Picdisp");
    Show_span_stresses();
    if (!Span_stresses_finite()) {
        Stop_without_results();
        Result_overflow_message();
        return;
    }

    data_loading = false;
    nspans_prev = nspans;
    // A record file that could not be written is said once the results show.
    Report_record_file_failures();
}
