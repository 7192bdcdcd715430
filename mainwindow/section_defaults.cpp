#include "mainwindow/section_defaults.h"

#include <QCoreApplication>
#include <QLabel>

#include "analysis/data_model.h"
#include "common/format.h"
#include "mainwindow/captions.h"
#include "mainwindow/frm_main.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/system_number_format.h"
#include "platform/user_folders.h"

namespace {

// Spans 1..5 of a section array; element 0 is left alone.
void Fill_spans(Section_array& dimension, float value) {
    for (size_t span = 1; span <= static_cast<size_t>(max_spans); ++span) dimension[span] = value;
}

void Show(QWidget* control, bool visible) {
    if (control) control->setVisible(visible);
}

}  // namespace

void Init_section_defaults(frmMain& form) {
    // 1. Program folder. The project-file dialogs start in the documents
    // folder: the program's folder is no place for projects.
    app_path = QCoreApplication::applicationDirPath().toStdString();
    last_dir = Documents_folder();

    // 2. Captions of the section, material and stress panels.
    if (Is_norwegian())
        Set_section_captions_nor(form);
    else if (Is_english())
        Set_section_captions_eng(form);

    // 3. Self weight not included.
    self_weight_on = false;
    form.Check_profilvekt->Set_value(false);
    Show(form.Txt_dens, false);
    Show(form.Lbl_dens, false);

    // 4. Steel.
    const char separator = System_decimal_separator();
    density = 7850.0f;
    form.Txt_dens->Set_text(QString::fromStdString(Format(density, "0", separator)));
    material_name = "Steel  ";
    form.Opt_steel->Set_value(true);
    emod = 210000.0;

    // 5. The I-section tab.
    form.sstab_fratverrsnittstype->Set_tab(3);
    section_type = "H       ";

    // 6. Only the sketch and the input panel of the I-section show.
    Show(form.Pic_firk, false);
    Show(form.Pic_tube, false);
    Show(form.Pic_h, true);
    Show(form.Pic_te, false);
    Show(form.Pic_box, false);
    Show(form.Pic_generell, false);
    Show(form.Pic_firk_tot, false);
    Show(form.Pic_te_tot, false);
    Show(form.Pic_h_tot, true);
    Show(form.Pic_tube_tot, false);
    Show(form.Pic_box_tot, false);
    Show(form.Pic_generell_tot, false);

    // 7. No span option for spans the beam does not have.
    for (int k = Span_count(); k < max_spans; ++k) Show(form.Opt_feltnr_prop[static_cast<size_t>(k)], false);

    // 8. I-section dimensions in every span, and the boxes of span 1.
    for (size_t span = 1; span <= static_cast<size_t>(max_spans); ++span) {
        b1_h[span] = 300.0f;
        b2_h[span] = 200.0f;
        h_h[span] = 600.0f;
        tf1_h[span] = 25.0f;
        tf2_h[span] = 15.0f;
        tw_h[span] = 12.0f;
    }
    auto show_dimension = [separator](Text_box* box, float value) {
        box->Set_text(QString::fromStdString(Format(value, "0.0", separator)));
    };
    show_dimension(form.Txt_b1_h, b1_h[1]);
    show_dimension(form.Txt_b2_h, b2_h[1]);
    show_dimension(form.Txt_h_h, h_h[1]);
    show_dimension(form.Txt_tf1_h, tf1_h[1]);
    show_dimension(form.Txt_tf2_h, tf2_h[1]);
    show_dimension(form.Txt_tw_h, tw_h[1]);

    // 9. Span 1 selected, one section for all spans.
    form.Opt_feltnr_prop[0]->Set_value(true);
    cur_span = 1;
    form.Opttverrsnitt[0]->Set_value(true);

    // 10. The other five types.
    same_all_h = true;
    Fill_spans(b1_firk, 400.0f);
    Fill_spans(h_firk, 600.0f);
    same_all_firk = true;
    Fill_spans(d_tube, 400.0f);
    Fill_spans(t_tube, 10.0f);
    same_all_tube = true;
    Fill_spans(b1_te, 400.0f);
    Fill_spans(h_te, 600.0f);
    Fill_spans(tf_te, 10.0f);
    Fill_spans(tw_te, 10.0f);
    same_all_te = true;
    Fill_spans(b1_box, 300.0f);
    Fill_spans(b2_box, 200.0f);
    Fill_spans(h_box, 600.0f);
    Fill_spans(tf1_box, 25.0f);
    Fill_spans(tf2_box, 15.0f);
    Fill_spans(tw_box, 12.0f);
    same_all_box = true;
    Fill_spans(iyy_generell, 4.4e8f);
    Fill_spans(wyy_generell, 2.2e6f);
    Fill_spans(azz_generell, 5000.0f);
    Fill_spans(a_generell, 8000.0f);
    same_all_generell = true;
}

void Init_section_defaults() {
    if (frmMain* form = frmMain::Instance()) Init_section_defaults(*form);
}
