/*
 * Turns what the user does in the section panel into changes of the project data, then
 * recalculates. Connect_section_handlers binds everything once. The three selectors then change
 * section_type, cur_span or the type's same-section flag and finish with Run_calculation, while a
 * box that loses the focus passes through Check_section_box first. All of them share the globals
 * of the data model and reach the arrays through Section_types() and Dimension_boxes(), so tab
 * numbers and the order of those tables must agree.
 */
#include "mainwindow/section_handlers.h"

#include <QColor>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/services.h"
#include "common/format.h"
#include "common/number_text.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/keyboard.h"
#include "mainwindow/section_checks.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/text_box_filter.h"

namespace {

const QColor green(0, 255, 0);

// The section type of the current tab, or nullptr for no tab.
const Section_type_row* Current_type(const frmMain& form, int* tab = nullptr) {
    // The range test guards the table index. The tab number is written only on success, so callers
    // must test the returned pointer before using it.
    const int t = form.sstab_fratverrsnittstype->Tab();
    if (t < 0 || t >= static_cast<int>(Section_types().size())) return nullptr;
    if (tab) *tab = t;
    return &Section_types()[static_cast<size_t>(t)];
}

// Enabling or disabling the option that has the focus moves the focus on;
// that is no user leaving a control.
void Enable_span_options(frmMain& form, bool enabled) {
    const Focus_events::Quiet quiet;
    for (int k = 0; k < Span_count(); ++k) form.Opt_feltnr_prop[static_cast<size_t>(k)]->setEnabled(enabled);
}

// The 26 boxes with the control their Enter key moves to.
struct Box_and_next {
    Text_box* box;
    QWidget* next;
};

// Enter walks down the boxes of one type and leaves for txtprosjekt after its last. With rows of
// tabs 0, 0, 1, row 0 leads to row 1, and row 1 to txtprosjekt because row 2 has another tab. The
// end-of-table test must come first, or rows[i + 1] would read past the array.
std::vector<Box_and_next> Boxes_of(frmMain& form) {
    std::vector<Box_and_next> boxes;
    const auto& rows = Dimension_boxes();
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool last_of_type = i + 1 == rows.size() || rows[i + 1].tab != rows[i].tab;
        QWidget* next = last_of_type ? static_cast<QWidget*>(form.txtprosjekt) : form.*(rows[i + 1].box);
        boxes.push_back({form.*(rows[i].box), next});
    }
    boxes.push_back({form.Txt_emod, form.Picmat});
    boxes.push_back({form.Txt_dens, form.Picmat});
    return boxes;
}

QWidget* Next_control(frmMain& form, const Text_box& box) {
    for (const Box_and_next& b : Boxes_of(form))
        if (b.box == &box) return b.next;
    return nullptr;
}

}  // namespace

// --- the three selectors ----------------------------------------------------------

void sstab_fratverrsnittstype_Click(frmMain& form) {
    if (data_loading) return;
    int tab = 0;
    const Section_type_row* type = Current_type(form, &tab);
    if (!type) return;
    const int n = Span_count();

    Show_section_prop_values();
    for (int k = 0; k < n; ++k) form.Opt_feltnr_prop[static_cast<size_t>(k)]->Set_value(false);
    section_type = type->core.code;

    // With one span there is one section: "Nei" is disabled there.
    if (n == 1) *type->core.same_all = true;
    // Tested after the one-span case has forced the flag, so a single span always ends with its
    // options disabled.
    if (*type->core.same_all) {
        Enable_span_options(form, false);
        form.Opttverrsnitt[0]->Set_value(true);
    } else {
        form.Opttverrsnitt[1]->Set_value(true);
        Enable_span_options(form, true);
    }
    form.Opt_feltnr_prop[0]->Set_value(true);

    {
        // Hiding a panel that holds the focus makes Qt move the focus on; the quiet scope keeps
        // that from counting as the user leaving a box. It closes before the boxes are filled and
        // the analysis runs.
        const Focus_events::Quiet quiet;
        for (const Section_type_row& t : Section_types()) {
            const bool shown = &t == type;
            (form.*(t.sketch))->setVisible(shown);
            (form.*(t.panel))->setVisible(shown);
        }
    }
    Fill_section_boxes(form, tab, 1);
    Run_calculation();
}

void Opt_feltnr_prop_Click(frmMain& form, int16_t index) {
    if (data_loading) return;
    if (index < 0 || index >= max_spans) return;
    int tab = 0;
    if (!Current_type(form, &tab)) return;
    // Index 0..4 becomes span 1..5, set before the calculation so that it sees the new span.
    cur_span = static_cast<int16_t>(index + 1);
    Fill_section_boxes(form, tab, cur_span);
    Run_calculation();
}

void Opttverrsnitt_Click(frmMain& form, int16_t index) {
    if (data_loading) return;
    const Section_type_row* type = Current_type(form);
    if (!type) return;
    if (index == 1) {
        *type->core.same_all = false;
        Enable_span_options(form, true);
    } else {
        *type->core.same_all = true;
        Enable_span_options(form, false);
        // The edited span is the source: with cur_span 3 and five spans, element 3 is copied to
        // elements 1..5 of each dimension of this type. Other types keep their values, and
        // choosing "Nei" copies nothing.
        const int from = Edited_span();
        const auto& rows = Dimension_boxes();
        for (int k = 1; k <= Span_count(); ++k)
            for (int r = type->first_box; r < type->first_box + type->box_count; ++r) {
                Section_array& values = Dimension_values(rows[static_cast<size_t>(r)]);
                values[static_cast<size_t>(k)] = values[static_cast<size_t>(from)];
            }
    }
    Run_calculation();
}

void Fill_section_boxes(frmMain& form, int tab, int16_t span) {
    if (tab < 0 || tab >= static_cast<int>(Section_types().size())) return;
    const Section_type_row& type = Section_types()[static_cast<size_t>(tab)];
    // Keeps the array index valid: span 0 shows span 1, and 7 shows span 5.
    const int s = std::clamp<int>(span, 1, max_spans);
    const auto& rows = Dimension_boxes();
    for (int r = type.first_box; r < type.first_box + type.box_count; ++r) {
        const Dimension_box_row& row = rows[static_cast<size_t>(r)];
        Text_box* box = form.*(row.box);
        box->Set_text(QString::fromStdString(
            Format(Dimension_values(row)[static_cast<size_t>(s)], type.fill_format, Decimal_separator())));
        // The text is rounded, so it must not count as user input: a stored 25.04 shows as 25.0,
        // and reading that back would lose the 0.04.
        box->setModified(false);
    }
}

// --- the boxes ----------------------------------------------------------------------

void Section_box_got_focus(Text_box& box) {
    if (data_loading) return;
    box.Set_back_colour(green);
    box.Select_all();
}

void Section_box_key_press(frmMain& form, Text_box& box, int16_t& key_ascii) {
    const int16_t trigger = &box == form.Txt_b1_h ? key_space : key_enter;
    Move_on_key(key_ascii, Next_control(form, box), trigger);
}

void Section_box_lost_focus(frmMain& form, Text_box& box) {
    if (data_loading) return;
    if (&box != form.Txt_emod && &box != form.Txt_dens && Dimension_box_index(form, &box) < 0) return;
    // Must be a named object made before the check: it has to live through Run_calculation, where
    // a section fault is traced to the box being left.
    const Leaving_section_box leaving(&box);
    Check_section_box(form, box);
    // Also after a refusal: the refusal blocks the analysis, and the results
    // of the value that was there before are cleared.
    Run_calculation();
}

// --- binding ------------------------------------------------------------------------

void Connect_section_handlers(frmMain& form) {
    form.sstab_fratverrsnittstype->Click = [&form](int) { sstab_fratverrsnittstype_Click(form); };
    On_each(form.Opt_feltnr_prop, [&form](Option_button& option, int16_t index) {
        option.Click = [&form, index] { Opt_feltnr_prop_Click(form, index); };
    });
    On_each(form.Opttverrsnitt, [&form](Option_button& option, int16_t index) {
        option.Click = [&form, index] { Opttverrsnitt_Click(form, index); };
    });
    for (const Box_and_next& b : Boxes_of(form)) {
        // The list is a temporary that ends with the loop, so the handlers capture the control's
        // pointer, not the list entry. They hold form by reference, so it must outlive them.
        Text_box* box = b.box;
        box->GotFocus = [box] { Section_box_got_focus(*box); };
        box->KeyPress = [&form, box](int16_t& key) { Section_box_key_press(form, *box, key); };
        box->LostFocus = [&form, box] { Section_box_lost_focus(form, *box); };
    }
    // The material boxes' Enter moves the focus to their picture.
    if (form.Picmat->focusPolicy() == Qt::NoFocus) form.Picmat->setFocusPolicy(Qt::ClickFocus);
    Watch_section_refusals(form);
}
