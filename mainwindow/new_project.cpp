/*
 * Resets the data model and the windows to a small complete example project. New_project works in
 * steps that build on each other: texts and captions, spans and their boxes, nodes and supports,
 * the sketch, then the loads and flags. Values are written twice, into the model's arrays and into
 * the boxes that show them, and the two must agree because the boxes can be read back later. The
 * helpers convert between sketch scale, pixels and twips.
 */
#include "mainwindow/new_project.h"

#include <QGroupBox>
#include <QPointF>
#include <limits>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/points.h"
#include "analysis/services.h"
#include "common/format.h"
#include "loads/load_boxes.h"
#include "mainwindow/captions.h"
#include "mainwindow/frm_main.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/system_number_format.h"
#include "platform/twips.h"

namespace {

constexpr double keep = std::numeric_limits<double>::quiet_NaN();

// A length of 5 with the pattern "0.000" becomes "5.000" or "5,000", depending on the system's
// decimal separator.
QString Number_text(double value, const char* pattern) {
    return QString::fromStdString(Format(value, pattern, System_decimal_separator()));
}

// A control inside the sketch goes to the point (x, y) of the sketch's user
// scale: that point becomes its top-left corner, in twips of its container.
void Place_in_sketch(frmMain& form, Picture_box& picture, QWidget* control, float x, float y) {
    if (!control || !control->parentWidget()) return;
    const QPointF device = picture.To_device(x, y);
    // The contents rectangle starts inside the picture's border, so its corner is added to get
    // from drawing coordinates to widget coordinates.
    const QPointF in_picture = device + QPointF(picture.contentsRect().topLeft());
    QWidget* container = control->parentWidget();
    QPointF in_container = in_picture;
    // A control may lie over the sketch without being its child. The point then goes through
    // screen coordinates into the control's own container, because Place counts from there.
    if (container != &picture) in_container = container->mapFromGlobal(picture.mapToGlobal(in_picture));
    form.Place(control, Pixels_to_twips(in_container.x()), Pixels_to_twips(in_container.y()), keep, keep);
}

void Set_uniform_row(Load_group group, int16_t row, int16_t span, float q) {
    // Rows count from 1 as in the load arrays, boxes from 0: row 2 is box 1.
    const int16_t box = static_cast<int16_t>(row - 1);
    load_boxes->Set_text(group, Load_kind::uniform, load_col::span, box, Format(span, "0"));
    load_boxes->Set_text(group, Load_kind::uniform, load_col::q, box, Format(q, "0.00", System_decimal_separator()));
}

}  // namespace

void Place_span_buttons(frmMain& form, Picture_box& picture, float x, float y) {
    Place_in_sketch(form, picture, form.Cmd_start, x, y);
    // Needs current span_draw_width values, so Set_span_draw_widths must have run before.
    const float end_x = x + span_draw_width[1] + span_draw_width[2] - 5.0f;
    Place_in_sketch(form, picture, form.Cmd_end, end_x, y);
}

void Place_support_lists(frmMain& form, float w) {
    const double wd = w;
    if (form.lst_opplegg_start) form.Place(form.lst_opplegg_start, 0.07 * wd, keep, keep, keep);
    // For w = 6300 the start list lands at 441 twips and the end list at 2000 + 378 = 2378.
    if (form.lst_opplegg_end) form.Place(form.lst_opplegg_end, 2.0 * wd / 6.3 + 0.06 * wd, keep, keep, keep);
}

void New_project(frmMain& form) {
    // 1. Project texts by language.
    if (Is_english()) {
        // In a language that is neither English nor Norwegian, texts, names and current_file stay
        // as they were.
        current_file = "New File";
        form.txtprosjekt->Set_text(QStringLiteral("Project 1"));
        form.txtid->Set_text(QStringLiteral("Beam 1"));
        project_name = "Project 1";
        project_id = "Beam 1";
    } else if (Is_norwegian()) {
        current_file = "New file";
        form.txtprosjekt->Set_text(QStringLiteral("Prosjekt 1"));
        form.txtid->Set_text(QStringLiteral("Bjelk 1"));
        project_name = "Prosjekt 1";
        project_id = "Bjelk 1";
    }

    // 2., 3. Captions; the first analysis sets the final window caption.
    if (Is_english())
        Set_main_captions_eng(form);
    else if (Is_norwegian())
        Set_main_captions_nor(form);
    form.Set_caption(Main_window_caption());

    // 4.-6. Two spans of 5 m.
    nspans = 2;
    // The options count from 0, so index 1 is the one for two spans and must match nspans.
    form.Optfelt[1]->Set_value(true);
    ffl_s[1] = 5.0f;
    ffl_s[2] = 5.0f;
    {
        // Qt moves the focus on by itself when a box that has it is hidden;
        // that is no leaving of the box by the user.
        const Focus_events::Quiet quiet;
        // All five boxes are emptied and enabled, not just the two shown, so that no length of an
        // earlier project reappears when more spans are chosen.
        for (size_t i = 0; i < form.Txtfelt.size(); ++i) {
            Text_box* box = form.Txtfelt[i];
            box->setEnabled(true);
            box->Set_text(QString());
            box->setVisible(i < 2);
        }
    }
    // Written from the model's values, so box and model can't differ. ffl_s counts from 1, Txtfelt
    // from 0.
    form.Txtfelt[0]->Set_text(Number_text(ffl_s[1], "0.000"));
    form.Txtfelt[1]->Set_text(Number_text(ffl_s[2], "0.000"));

    // 7.-10. Nodes, the support buttons and lists.
    nnodes = static_cast<int16_t>(nspans + 1);
    // Two spans give three nodes, with a support at each.
    nsup = static_cast<int16_t>(nspans + 1);
    float button_margin = 3.0f;
    // Must come before Place_span_buttons, which adds up the widths computed here to find the
    // right-hand end.
    services->Set_span_draw_widths(button_margin);
    Place_span_buttons(form, *form.Picfelt, 3.0f, 30.0f);
    Place_support_lists(form, static_cast<float>(form.Twips(form.Frafelt).width));

    // 11.-14. Rollers everywhere, and the point sets of the two spans.
    for (int16_t node = 1; node <= nsup; ++node) sup_type[static_cast<size_t>(node)] = "R";
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    if (nspans >= 2)
        for (int16_t node = 2; node <= nnodes - 1; ++node) sup_type[static_cast<size_t>(node)] = "R";
    nsupvenstre_s = "R";
    nsuphoyre_s = "R";
    // The end supports are also held in two variables of their own; they are copied into the array
    // here so that both places say the same.
    sup_type[1] = nsupvenstre_s;
    sup_type[static_cast<size_t>(nnodes)] = nsuphoyre_s;

    // 15.-17. The beam sketch.
    unstable = false;
    services->Clear_picture("Picfelt");
    float sketch_margin = 10.0f;
    float sketch_top = 90.0f;
    services->Plot_beam_geometry("Picfelt", sketch_margin, sketch_top);
    // Set after the plot, so the sketch ends up with the scale that Layout_main_window gives it,
    // whatever the drawing used.
    services->Set_scale("Picfelt", 0.0f, 100.0f, 100.0f, 0.0f);

    // 18. Expression 6.10a.
    form.Opt_610a->Set_value(true);
    equation = "610a";

    // 19.-21. Empty load windows, then the uniform G and Q1 rows.
    services->Clear_permanent_loads();
    // All three groups are cleared before the first row is filled; clearing later would wipe the
    // new rows. Q2 gets no rows and stays empty.
    services->Clear_q1_loads();
    services->Clear_q2_loads();
    for (int16_t i = 1; i <= 2; ++i) {
        // Row i loads span i, so the two rows cover both spans once each.
        feltE_j[static_cast<size_t>(i)] = i;
        qE_j[static_cast<size_t>(i)] = 2.0f;
        Set_uniform_row(Load_group::G, i, i, 2.0f);
    }
    for (int16_t i = 1; i <= 2; ++i) {
        feltN_j[static_cast<size_t>(i)] = i;
        qN_j[static_cast<size_t>(i)] = 4.0f;
        Set_uniform_row(Load_group::Q1, i, i, 4.0f);
    }

    // 22.-25. Flags, load pictures and buttons, combination type 1.
    load_input_error = false;
    services->Clear_picture("Picegenlast");
    services->Clear_picture("Picnyttelast");
    overlap_found = false;
    double_uniform = false;
    form.Cmdegenlast->setEnabled(true);
    form.Cmdnyttelast->setEnabled(true);
    load_mode = 1;
    form.Opt_loadcomb1->Set_value(true);
}

void New_project() {
    if (frmMain* form = frmMain::Instance()) New_project(*form);
}
