#include "mainwindow/keyboard.h"

#include <QColor>
#include <QWidget>

#include "analysis/data_model.h"
#include "mainwindow/frm_main.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/text_box_filter.h"

namespace {

const QColor green(0, 255, 0);
const QColor white(255, 255, 255);

void Focus(QWidget* target) {
    if (target) target->setFocus(Qt::OtherFocusReason);
}

// A digit typed on a span-count option: the first span box takes the focus
// and then the digit, so that the box is left (and its length taken over)
// like any box the user typed into, and the next digits add to it.
void Type_digit_into_first_box(frmMain& form, int16_t key) {
    Text_box* box = form.Txtfelt[0];
    if (!box) return;
    Focus(box);
    // Its GotFocus (green, all selected) runs before the digit goes in, so
    // the digit is not selected and the caret stands after it.
    Focus_events::Flush();
    box->Set_text(QString(QChar(key)));
    box->deselect();
    box->setCursorPosition(static_cast<int>(box->text().size()));
}

void Project_box_got_focus(Text_box* box) {
    if (data_loading || !box) return;
    box->Set_back_colour(green);
    box->Select_all();
}

template <class Fixed>
void Project_box_lost_focus(Text_box* box, Fixed& stored) {
    if (data_loading || !box) return;
    box->Set_back_colour(white);
    stored = box->Text().toStdString();  // cut or padded to its length
}

}  // namespace

void Optfelt_key(frmMain& form, int16_t& index, int16_t& key) {
    if (index < 0 || index > 4) return;
    if (key == key_enter) {
        key = 0;
        if (index == 4)
            Focus(form.Optfelt[0]);
        else
            Focus(form.Txtfelt[0]);
        return;
    }
    // The digits 1 to 9 start a span length; "0" does not. The key itself
    // passes on to the option, where it does nothing.
    if (key >= '1' && key <= '9') Type_digit_into_first_box(form, key);
}

void Txtfelt_key(frmMain& form, int16_t& index, int16_t& key) {
    if (!Is_enter_or_tab(key)) return;
    if (index >= 0 && index <= nspans - 2 && index + 1 <= 4) {
        Focus(form.Txtfelt[static_cast<size_t>(index + 1)]);
        key = 0;
    } else if (index == nspans - 1) {
        Focus(form.Picfelt);
        key = 0;
    }
}

void Txtid_key(frmMain& form, int16_t& key) {
    if (key != key_enter) return;
    key = 0;
    if (nspans >= 1 && nspans <= max_spans) Focus(form.Optfelt[static_cast<size_t>(nspans - 1)]);
}

void Txtprosjekt_key(frmMain& form, int16_t& key) {
    if (key != key_enter) return;
    key = 0;
    Focus(form.txtid);
}

void Txtfelt_got_focus(frmMain& form, int16_t& index) {
    if (index < 0 || index > 4) return;
    Text_box* box = form.Txtfelt[static_cast<size_t>(index)];
    if (!box) return;
    if (!data_loading) box->Set_back_colour(green);
    box->Select_all();
}

void Txtprosjekt_got_focus(frmMain& form) { Project_box_got_focus(form.txtprosjekt); }
void Txtid_got_focus(frmMain& form) { Project_box_got_focus(form.txtid); }

void Txtprosjekt_lost_focus(frmMain& form) { Project_box_lost_focus(form.txtprosjekt, project_name); }
void Txtid_lost_focus(frmMain& form) { Project_box_lost_focus(form.txtid, project_id); }
