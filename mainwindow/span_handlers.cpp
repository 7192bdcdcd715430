#include "mainwindow/span_handlers.h"

#include <QColor>
#include <optional>
#include <string>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/helpers.h"
#include "analysis/input_limits.h"
#include "analysis/load_cases.h"
#include "analysis/points.h"
#include "analysis/sections.h"
#include "analysis/services.h"
#include "analysis/stresses.h"
#include "analysis/supports.h"
#include "common/format.h"
#include "common/number_text.h"
#include "loads/clearing.h"
#include "loads/redraw.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/geometry_changes.h"
#include "mainwindow/keyboard.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/system_number_format.h"
#include "platform/text_box_filter.h"

namespace {

const QColor green(0, 255, 0);
const QColor white(255, 255, 255);

std::string Length_text(float length) { return Format(length, "0.000", System_decimal_separator()); }

Text_box* Span_box(frmMain& form, int16_t index) {
    return index >= 0 && index <= 4 ? form.Txtfelt[static_cast<size_t>(index)] : nullptr;
}

// The length a span box stands for: the stored length while the box still
// shows it (so that visiting a box never rounds a length), else the typed
// text converted; nullopt for a text that is no number.
std::optional<float> Length_in_box(const std::string& text, float stored) {
    if (text == Length_text(stored)) return stored;
    std::string typed = text;
    return Text_to_number(typed);
}

// A refused span length: nothing drawn from the lengths stays on screen
// while it stands, before its message: the results, the load pictures and
// the total under the beam sketch (the sketch leaves it out while the flag
// is raised). An accepted length draws them again.
void Refuse_span_length() {
    span_input_error = true;
    Clear_all_results();
    for (Load_group group : all_load_groups) services->Clear_picture(Load_picture_name(group));
    Redraw_beam_sketch();
}

void Support_chosen(frmMain& form, List_box* list, void (*set_support)(int16_t&)) {
    if (data_loading || !list) return;
    int16_t index = static_cast<int16_t>(list->List_index());
    if (index < 0 || index > 2) return;
    set_support(index);
    {
        const Focus_events::Quiet quiet;
        list->hide();
    }
    // Loads that the new end cannot carry: moments at a fixed end, point
    // loads on a supported end.
    for (Load_group group : {Load_group::G, Load_group::Q1, Load_group::Q2}) Clear_end_moments(group);
    for (Load_group group : {Load_group::G, Load_group::Q1, Load_group::Q2}) Clear_end_point_loads(group);
    Compact_permanent_load_rows();
    Compact_q1_load_rows();
    Compact_q2_load_rows();
    const Load_pictures_drawn_once drawn_once;
    services->Redraw_load_pictures();
    (void)form;
    if (unstable)
        Clear_all_results();
    else
        Run_calculation();
}

}  // namespace

// ---- events -----------------------------------------------------------------------

void Optfelt_Click(frmMain& form, int16_t index) {
    if (data_loading || index < 0 || index > 4) return;
    const int16_t previous = nspans;
    nspans = static_cast<int16_t>(index + 1);
    // Every comparison of the counts (new span lengths, rows on removed
    // spans, sections of new spans) is with the count the beam had just now.
    nspans_prev = previous;
    const Loads_taken taken = Change_number_of_spans(form, previous);
    Read_span_lengths(form);
    Update_span_sections();
    {
        const Load_pictures_drawn_once drawn_once;
        services->Redraw_load_pictures();
        Run_calculation();
    }
    // Told once the new results stand: the loads that did not fit the beam.
    Report_loads_taken(taken);
}

void Cmd_start_Click(frmMain& form) {
    if (data_loading) return;
    const Focus_events::Quiet quiet;
    if (form.lst_opplegg_start) {
        form.lst_opplegg_start->show();
        form.lst_opplegg_start->raise();
    }
    if (form.lst_opplegg_end) form.lst_opplegg_end->hide();
}

void Cmd_end_Click(frmMain& form) {
    if (data_loading) return;
    const Focus_events::Quiet quiet;
    if (form.lst_opplegg_end) {
        form.lst_opplegg_end->show();
        form.lst_opplegg_end->raise();
    }
    if (form.lst_opplegg_start) form.lst_opplegg_start->hide();
}

void lst_opplegg_start_Click(frmMain& form) { Support_chosen(form, form.lst_opplegg_start, Set_left_support); }

void lst_opplegg_end_Click(frmMain& form) { Support_chosen(form, form.lst_opplegg_end, Set_right_support); }

void Txtfelt_LostFocus(frmMain& form, int16_t index) {
    if (data_loading) return;
    Span_length_lost_focus(form, index);
}

// ---- span lengths ---------------------------------------------------------------------

void Span_length_lost_focus(frmMain& form, int16_t& index) {
    Text_box* box = Span_box(form, index);
    if (!box) return;
    const size_t span = static_cast<size_t>(index + 1);
    const std::string text = box->Text().toStdString();
    if (text != Length_text(ffl_s[span])) {
        std::string typed = text;
        const Typed_value read = Read_typed_value(typed, Limited_quantity::span_length);
        const std::optional<float> length = read.value;
        if (!length) {
            // The box keeps its text and the span its old length.
            Refuse_span_length();
            Typed_refusal_message(read.refusal, Limited_quantity::span_length);
            box->Set_back_colour(green);
            box->Focus_back();
            return;
        }
        // What the box shows is the length that counts.
        std::string shown = Length_text(*length);
        ffl_s[span] = Text_to_number(shown).value_or(*length);
    }
    box->Set_text(QString::fromStdString(Length_text(ffl_s[span])));
    span_input_error = false;
    Span_lengths_changed(form);
}

void Span_lengths_changed(frmMain& form) {
    Read_span_lengths(form);
    if (span_input_error) return;
    const Loads_taken taken = Refresh_after_span_lengths(form);
    const bool loading = data_loading;
    {
        const Load_pictures_drawn_once drawn_once;
        services->Redraw_load_pictures();
        if (!loading) Run_calculation();
    }
    if (loading) return;
    // Told once the new results stand: the loads that no longer fit.
    Report_loads_taken(taken);
}

void Read_span_lengths(frmMain& form) {
    for (int16_t i = 1; i <= Span_count(); ++i) {
        Text_box* box = Span_box(form, static_cast<int16_t>(i - 1));
        if (!box) continue;
        const size_t span = static_cast<size_t>(i);
        const std::string text = box->Text().toStdString();
        const std::optional<float> length = Length_in_box(text, ffl_s[span]);
        if (length) ffl_s[span] = *length;
        if (!text.empty() && length && ffl_s[span] > 0.0f) {
            box->Set_back_colour(white);
            span_input_error = false;
            continue;
        }
        Refuse_span_length();
        box->Focus_back();
        if (Is_english())
            services->Message_box("Length of span is missing", "Lenght of span", msgbox::exclamation);
        else
            services->Message_box("Feltlengde mangler", "Feltlengde", msgbox::exclamation);
        box->Set_back_colour(green);
        return;
    }
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
}

// ---- binding ----------------------------------------------------------------------------

void Connect_span_handlers(frmMain& form) {
    frmMain* f = &form;
    On_each(form.Optfelt, [f](Option_button& option, int16_t index) {
        option.Click = [f, index] { Optfelt_Click(*f, index); };
        option.KeyPress = [f, index](int16_t& key) {
            int16_t i = index;
            Optfelt_key(*f, i, key);
        };
    });
    On_each(form.Txtfelt, [f](Text_box& box, int16_t index) {
        box.GotFocus = [f, index] {
            int16_t i = index;
            Txtfelt_got_focus(*f, i);
        };
        box.KeyPress = [f, index](int16_t& key) {
            int16_t i = index;
            Txtfelt_key(*f, i, key);
        };
        box.LostFocus = [f, index] { Txtfelt_LostFocus(*f, index); };
    });
    if (form.Cmd_start) form.Cmd_start->Click = [f] { Cmd_start_Click(*f); };
    if (form.Cmd_end) form.Cmd_end->Click = [f] { Cmd_end_Click(*f); };
    if (form.lst_opplegg_start) form.lst_opplegg_start->Click = [f] { lst_opplegg_start_Click(*f); };
    if (form.lst_opplegg_end) form.lst_opplegg_end->Click = [f] { lst_opplegg_end_Click(*f); };
    if (Text_box* box = form.txtprosjekt) {
        box->GotFocus = [f] { Txtprosjekt_got_focus(*f); };
        box->KeyPress = [f](int16_t& key) { Txtprosjekt_key(*f, key); };
        box->LostFocus = [f] { Txtprosjekt_lost_focus(*f); };
    }
    if (Text_box* box = form.txtid) {
        box->GotFocus = [f] { Txtid_got_focus(*f); };
        box->KeyPress = [f](int16_t& key) { Txtid_key(*f, key); };
        box->LostFocus = [f] { Txtid_lost_focus(*f); };
    }
}
