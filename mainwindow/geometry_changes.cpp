#include "mainwindow/geometry_changes.h"

#include <QGroupBox>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/services.h"
#include "analysis/stiffness.h"
#include "analysis/supports.h"
#include "common/format.h"
#include "common/number_text.h"
#include "loads/clearing.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/section_handlers.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/system_number_format.h"
#include "platform/text_box_filter.h"
#include "platform/twips.h"

namespace {

constexpr double keep = std::numeric_limits<double>::quiet_NaN();
constexpr std::array<Load_group, 3> all_groups = {Load_group::G, Load_group::Q1, Load_group::Q2};

// ---- load rows, read from their own boxes --------------------------------------

std::string Box_text(Load_group group, Load_kind kind, int column, int row) {
    return load_boxes->Text(group, kind, column, row);
}

std::optional<float> Box_number(Load_group group, Load_kind kind, int column, int row) {
    std::string text = Box_text(group, kind, column, row);
    if (text.empty()) return std::nullopt;
    return Text_to_number(text);
}

// The span number of a row as the load readers take it (rounded to the
// nearest whole number, a half to the even one); nullopt for an empty box or
// a text that does not convert or does not fit 16 bits.
std::optional<int16_t> Row_span(Load_group group, Load_kind kind, int row) {
    const std::optional<float> value = Box_number(group, kind, load_col::span, row);
    if (!value) return std::nullopt;
    return Whole_number_16(*value);
}

// A row on a span of the beam: its span number, else nullopt.
std::optional<int16_t> Row_span_on_beam(Load_group group, Load_kind kind, int row) {
    const std::optional<int16_t> span = Row_span(group, kind, row);
    if (!span || *span < 1 || *span > Span_count()) return std::nullopt;
    return span;
}

// Empties a row: the span box first (in a load window its change handling
// blanks the rest of the row and whitens the box), then every other box.
// The fourth uniform row keeps its colour, as an emptied span box does there.
void Clear_row(Load_group group, Load_kind kind, int row) {
    load_boxes->Set_text(group, kind, load_col::span, row, "");
    for (int column = 1; column < Load_box_columns(kind); ++column) load_boxes->Set_text(group, kind, column, row, "");
    if (!(kind == Load_kind::uniform && row == 3))
        load_boxes->Set_back_colour(group, kind, load_col::span, row, load_box_passed_colour);
}

void Compact(Load_group group) {
    switch (group) {
    case Load_group::G: Compact_permanent_load_rows(); break;
    case Load_group::Q1: Compact_q1_load_rows(); break;
    case Load_group::Q2: Compact_q2_load_rows(); break;
    }
}

// Loads of one group at or beyond the end of their span, counted into
// removed and cut. Returns true when a row was cleared.
bool Clear_group_outside_spans(Load_group group, int& removed, int& cut) {
    bool cleared = false;
    const char separator = System_decimal_separator();

    for (int row = 0; row < Load_box_rows(Load_kind::point); ++row) {
        const std::optional<int16_t> span = Row_span_on_beam(group, Load_kind::point, row);
        const std::optional<float> x = Box_number(group, Load_kind::point, load_col::x, row);
        if (!span || !x) continue;
        if (*x >= ffl_s[static_cast<size_t>(*span)]) {
            Clear_row(group, Load_kind::point, row);
            ++removed;
            cleared = true;
        }
    }

    for (int row = 0; row < Load_box_rows(Load_kind::trapezoid); ++row) {
        const std::optional<int16_t> span = Row_span_on_beam(group, Load_kind::trapezoid, row);
        const std::optional<float> a = Box_number(group, Load_kind::trapezoid, load_col::x1, row);
        const std::optional<float> b = Box_number(group, Load_kind::trapezoid, load_col::x2, row);
        if (!span || !a || !b) continue;
        const float length = ffl_s[static_cast<size_t>(*span)];
        if (*a >= length) {
            Clear_row(group, Load_kind::trapezoid, row);
            ++removed;
            cleared = true;
        } else if (*b > length) {
            ++cut;
            // Cut back to the span end, keeping the load's slope: the end
            // intensity becomes the intensity the load had at the span end.
            const std::optional<float> q1 = Box_number(group, Load_kind::trapezoid, load_col::q1, row);
            const std::optional<float> q2 = Box_number(group, Load_kind::trapezoid, load_col::q2, row);
            if (q1 && q2) {
                const double t = (static_cast<double>(length) - *a) / (static_cast<double>(*b) - *a);
                const double q_end = *q1 + (static_cast<double>(*q2) - *q1) * t;
                load_boxes->Set_text(group, Load_kind::trapezoid, load_col::q2, row, Format(q_end, "0.00", separator));
            }
            load_boxes->Set_text(group, Load_kind::trapezoid, load_col::x2, row, Format(length, "0.000", separator));
        }
    }

    for (int row = 0; row < Load_box_rows(Load_kind::moment); ++row) {
        const std::optional<int16_t> span = Row_span_on_beam(group, Load_kind::moment, row);
        const std::optional<float> x = Box_number(group, Load_kind::moment, load_col::x, row);
        if (!span || !x) continue;
        if (*x >= ffl_s[static_cast<size_t>(*span)]) {
            Clear_row(group, Load_kind::moment, row);
            ++removed;
            cleared = true;
        }
    }
    return cleared;
}

// Rows of one kind that lie within 0.01 m of an end whose support code is
// one of `codes`; both ends are tested whatever the number of spans.
void Clear_at_ends(Load_group group, Load_kind kind, bool (*holds)(const std::string& code)) {
    const std::string& left = sup_type[1];
    const std::string right = nnodes >= 1 && nnodes <= 6 ? sup_type[static_cast<size_t>(nnodes)] : std::string();
    for (int row = 0; row < Load_box_rows(kind); ++row) {
        const std::optional<int16_t> span = Row_span_on_beam(group, kind, row);
        const std::optional<float> x = Box_number(group, kind, load_col::x, row);
        if (!span || !x) continue;
        bool clear = *span == 1 && *x < 0.01f && holds(left);
        if (*span == nspans) {
            const float end = static_cast<float>(ffl_s[static_cast<size_t>(nspans)] - 0.01f);
            clear = clear || (*x > end && holds(right));
        }
        if (clear) Clear_row(group, kind, row);
    }
}

bool Is_fixed(const std::string& code) { return code == "I"; }
bool Is_supported(const std::string& code) { return code == "R" || code == "I"; }

// ---- controls -----------------------------------------------------------------------

// A control inside the beam sketch goes to the point (x, y) of the sketch's
// user scale, which becomes its top-left corner.
void Place_in_sketch(frmMain& form, QWidget* control, float x, float y) {
    Picture_box* picture = form.Picfelt;
    if (!control || !picture || control->parentWidget() != picture) return;
    const QPointF at = picture->To_device(x, y) + QPointF(picture->contentsRect().topLeft());
    form.Place(control, Pixels_to_twips(at.x()), Pixels_to_twips(at.y()), keep, keep);
}

// A control of the beam sketch moved left as far as it must to be seen
// whole: with five spans the end-support button would reach past the
// sketch's right edge.
void Keep_inside_sketch(frmMain& form, QWidget* control) {
    Picture_box* picture = form.Picfelt;
    if (!control || !picture || control->parentWidget() != picture) return;
    const QRect inside = picture->contentsRect();
    const int overhang = control->geometry().right() - inside.right();
    if (overhang <= 0) return;
    form.Place(control, Pixels_to_twips(std::max(inside.left(), control->x() - overhang)), keep, keep, keep);
}

void Show(QWidget* control, bool visible) {
    if (!control) return;
    // Hiding the control that has the focus moves it on; that is no leaving
    // of a box by the user.
    const Focus_events::Quiet quiet;
    control->setVisible(visible);
}

void Enable(QWidget* control, bool enabled) {
    if (!control) return;
    const Focus_events::Quiet quiet;
    control->setEnabled(enabled);
}

}  // namespace

Loads_taken Change_number_of_spans(frmMain& form, int16_t previous_spans) {
    for (const char* picture : {"Picfelt", "Picegenlast", "Picnyttelast", "Picresult", "Picdisp"})
        services->Clear_picture(picture);
    nnodes = static_cast<int16_t>(nspans + 1);
    nsup = static_cast<int16_t>(nspans + 1);
    if (nspans >= 1 && nspans <= max_spans) form.Optfelt[static_cast<size_t>(nspans - 1)]->Set_value(true);
    Set_loadcomb_options(form);
    Enable_span_length_boxes(form, previous_spans);
    float margin = 3.0f;
    services->Set_span_draw_widths(margin);
    float x = 3.0f;
    float y = 25.0f;
    Position_start_end_buttons(form, x, y);
    float width = static_cast<float>(form.Twips(form.Frafelt).width);
    Position_support_lists(form, width);
    Reset_supports_to_roller();
    Loads_taken taken;
    if (nspans < previous_spans) taken = Clear_loads_on_removed_spans();
    load_input_error = false;
    overlap_found = false;
    Keep_section_span_in_range(form);
    Redraw_beam_sketch();
    return taken;
}

Loads_taken Refresh_after_span_lengths(frmMain& form) {
    (void)form;
    const Loads_taken taken = Clear_loads_outside_spans();
    Redraw_beam_sketch();
    return taken;
}

Loads_taken Clear_loads_outside_spans() {
    Loads_taken taken;
    for (Load_group group : all_groups) {
        const auto g = static_cast<size_t>(group);
        if (Clear_group_outside_spans(group, taken.removed[g], taken.cut[g])) Compact(group);
    }
    return taken;
}

Loads_taken Clear_loads_on_removed_spans() {
    Loads_taken taken;
    for (Load_group group : all_groups) {
        bool cleared = false;
        for (Load_kind kind : {Load_kind::uniform, Load_kind::point, Load_kind::trapezoid, Load_kind::moment}) {
            for (int row = 0; row < Load_box_rows(kind); ++row) {
                // Only rows that stood on a span that is gone: a span number
                // that never named a span is left to the readers' message.
                const std::optional<int16_t> span = Row_span(group, kind, row);
                if (span && *span > nspans && *span <= max_spans) {
                    Clear_row(group, kind, row);
                    ++taken.removed[static_cast<size_t>(group)];
                    cleared = true;
                }
            }
        }
        if (cleared) Compact(group);
    }
    return taken;
}

// ---- telling what went ---------------------------------------------------------

bool Loads_taken::Any() const {
    for (Load_group group : all_load_groups) {
        const auto g = static_cast<size_t>(group);
        if (removed[g] > 0 || cut[g] > 0) return true;
    }
    return false;
}

namespace {

struct Loads_taken_words {
    const char* title;
    const char* head;
    const char* removed;
    const char* cut;
};
constexpr Loads_taken_words loads_taken_eng{
    "Loads", "Loads that no longer lie on the beam were removed or cut back: ", "removed", "cut"};
constexpr Loads_taken_words loads_taken_nor{
    "Laster", "Laster som ikke lenger ligger på bjelken er fjernet eller kortet av: ", "fjernet", "kortet av"};
constexpr std::array<const char*, 3> group_names = {"G", "Q1", "Q2"};

}  // namespace

std::string Loads_taken_text(const Loads_taken& taken, bool english) {
    if (!taken.Any()) return {};
    const Loads_taken_words& words = english ? loads_taken_eng : loads_taken_nor;
    std::string text = words.head;
    bool first_group = true;
    for (Load_group group : all_load_groups) {
        const auto g = static_cast<size_t>(group);
        if (taken.removed[g] == 0 && taken.cut[g] == 0) continue;
        if (!first_group) text += "; ";
        first_group = false;
        text += std::string(group_names[g]) + ": ";
        if (taken.removed[g] > 0) text += std::to_string(taken.removed[g]) + " " + words.removed;
        if (taken.removed[g] > 0 && taken.cut[g] > 0) text += ", ";
        if (taken.cut[g] > 0) text += std::to_string(taken.cut[g]) + " " + words.cut;
    }
    return text;
}

void Report_loads_taken(const Loads_taken& taken) {
    if (!taken.Any()) return;
    const bool english = Is_english();
    services->Message_box(Loads_taken_text(taken, english), english ? loads_taken_eng.title : loads_taken_nor.title,
                          msgbox::information);
}

void Clear_end_moments(Load_group group) { Clear_at_ends(group, Load_kind::moment, Is_fixed); }

void Clear_end_point_loads(Load_group group) { Clear_at_ends(group, Load_kind::point, Is_supported); }

void Position_start_end_buttons(frmMain& form, float& x, float& y) {
    QWidget* start = form.Cmd_start;
    QWidget* end = form.Cmd_end;
    Show(end, false);
    Show(start, false);
    Place_in_sketch(form, start, x, y);
    Keep_inside_sketch(form, start);
    float e = x;
    if (nsup >= 2 && nsup <= 6)
        for (int16_t i = 1; i <= nsup - 1; ++i) e = e + span_draw_width[static_cast<size_t>(i)] - 2.5f;
    Place_in_sketch(form, end, e, y);
    Keep_inside_sketch(form, end);
    Show(end, true);
    Show(start, true);
}

void Position_start_end_buttons(float& x, float& y) {
    if (frmMain* form = frmMain::Instance()) Position_start_end_buttons(*form, x, y);
}

void Position_support_lists(frmMain& form, float& W) {
    Show(form.lst_opplegg_end, false);
    Show(form.lst_opplegg_start, false);
    const double w = W;
    if (form.lst_opplegg_start) form.Place(form.lst_opplegg_start, 0.07 * w, keep, keep, keep);
    double left = keep;
    switch (nsup) {
    case 2: left = 0.215 * w; break;
    case 3: left = 2.0 * w / 6.2 + 0.055 * w; break;
    case 4: left = 3.0 * w / 6.3 + 0.055 * w; break;
    case 5: left = 4.0 * w / 6.3 + 0.055 * w; break;
    case 6: left = 5.0 * w / 6.3 + 0.055 * w; break;
    default: break;
    }
    if (form.lst_opplegg_end && !std::isnan(left)) form.Place(form.lst_opplegg_end, left, keep, keep, keep);
}

void Position_support_lists(float& W) {
    if (frmMain* form = frmMain::Instance()) Position_support_lists(*form, W);
}

void Enable_span_length_boxes(frmMain& form, int16_t previous_spans) {
    const QColor white(255, 255, 255);
    for (Text_box* box : form.Txtfelt) {
        if (!box) continue;
        Enable(box, true);
        box->Set_text(QString());
        box->Set_back_colour(white);
    }
    for (int16_t i = 0; i < 5; ++i) Show(form.Txtfelt[static_cast<size_t>(i)], i < nspans);
    geometry_error = false;
    if (nspans > previous_spans)
        for (int16_t i = static_cast<int16_t>(std::max<int16_t>(previous_spans, 0) + 1); i <= nspans; ++i)
            ffl_s[static_cast<size_t>(i)] = 3.0f;
    const char separator = System_decimal_separator();
    for (int16_t i = 1; i <= Span_count(); ++i) {
        Text_box* box = form.Txtfelt[static_cast<size_t>(i - 1)];
        if (!box) continue;
        box->Set_text(QString::fromStdString(Format(ffl_s[static_cast<size_t>(i)], "0.000", separator)));
        box->Set_back_colour(white);
    }
    span_input_error = false;
}

void Set_loadcomb_options(frmMain& form) {
    if (nspans == 1) {
        Enable(form.Opt_loadcomb1, true);
        if (form.Opt_loadcomb1) form.Opt_loadcomb1->setFocus(Qt::OtherFocusReason);
        Enable(form.Opt_loadcomb2, false);
        Enable(form.Cmd_loadcomb2, false);
    } else if (nspans >= 2) {
        Enable(form.Opt_loadcomb1, true);
        Enable(form.Opt_loadcomb2, true);
        Enable(form.Cmd_loadcomb2, load_mode != 1);
    }
}

void Reset_supports_to_roller() {
    if (nspans >= 2)
        for (int16_t node = 1; node <= nnodes && node <= 6; ++node) sup_type[static_cast<size_t>(node)] = "R";
    nsupvenstre_s = "R";
    nsuphoyre_s = "R";
    sup_type[1] = nsupvenstre_s;
    if (nnodes >= 1 && nnodes <= 6) sup_type[static_cast<size_t>(nnodes)] = nsuphoyre_s;
    Build_restraints();
    unstable = nres < 2;
}

void Keep_section_span_in_range(frmMain& form) {
    if (nspans < 1 || nspans > max_spans) return;
    if (cur_span >= 1 && cur_span <= nspans) return;
    cur_span = cur_span < 1 ? int16_t{1} : nspans;
    // The option shows the span; its own handler would recalculate in the
    // middle of the change, so it is selected as the program fills controls.
    if (Option_button* option = form.Opt_feltnr_prop[static_cast<size_t>(cur_span - 1)]) {
        const bool loading = data_loading;
        data_loading = true;
        option->Set_value(true);
        data_loading = loading;
    }
    const int tab = form.sstab_fratverrsnittstype ? form.sstab_fratverrsnittstype->Tab() : -1;
    if (tab >= 0) Fill_section_boxes(form, tab, cur_span);
}
