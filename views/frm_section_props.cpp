/*
 * Keeps at most one tracked section properties window, modeless and made on first demand by
 * Section_props_window_of. Closing the window deletes it, and the next demand makes a new one.
 * Cell texts arrive by two routes, the writer called in Form_Activate and Set_section_prop_label,
 * and both find their cell through Value_cell.
 */
#include "views/frm_section_props.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "analysis/sections.h"
#include "platform/main_window_size.h"
#include "platform/run_guarded.h"
#include "platform/style.h"
#include "platform/twips.h"
#include "platform/twips_layout.h"
#include "views/result_grid.h"

namespace {

// Goes null by itself when the window is destroyed, by closing or together with its owner; a plain
// pointer would dangle.
QPointer<Section_props_window> loaded_window;

// A bordered, centred cell; value cells are light yellow.
QLabel* Make_cell(QWidget* parent, const QString& name, const QString& text, bool value) {
    auto* cell = new QLabel(text, parent);
    cell->setObjectName(name);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFont(Program_font("Arial", 9));
    cell->setStyleSheet(value ? "QLabel { border: 1px solid black; background: rgb(255, 255, 192); color: black; }"
                              : "QLabel { border: 1px solid black; color: black; }");
    return cell;
}

constexpr double cell_width = 1030, cell_height = 310;

}  // namespace

Section_props_window::Section_props_window(QWidget* owner) : QDialog(owner) {
    setObjectName("frm_Vorn_Prop");
    // Because closing deletes the object, it must be made with new, never on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle("Section properties");
    Fra_Iyy_Wyy = new QGroupBox("(mm4), (mm3), (mm2)", this);
    Fra_Iyy_Wyy->setObjectName("Fra_Iyy_Wyy");
    Cmd_ok = new QPushButton("OK", this);
    Cmd_ok->setObjectName("Cmd_ok");
    // Keeps Enter from pressing OK, which would close and so delete the window.
    Cmd_ok->setAutoDefault(false);
    connect(Cmd_ok, &QPushButton::clicked, this, [this] { close(); });

    Lblfeltprop = Make_cell(Fra_Iyy_Wyy, "Lblfeltprop", "Felt nr", false);
    for (int i = 0; i < 5; ++i) {
        // Object names count from 0 and captions from 1: Lbl_iyy_val(2) stands under caption 3.
        const QString index = QString("(%1)").arg(i);
        Lblfelt_prop[i] = Make_cell(Fra_Iyy_Wyy, "Lblfelt_prop" + index, QString::number(i + 1), false);
        Lbl_iyy_val[i] = Make_cell(Fra_Iyy_Wyy, "Lbl_iyy_val" + index, {}, true);
        Lbl_wyy_val[i] = Make_cell(Fra_Iyy_Wyy, "Lbl_wyy_val" + index, {}, true);
        Lbl_azz_val[i] = Make_cell(Fra_Iyy_Wyy, "Lbl_azz_val" + index, {}, true);
    }
    Lbl_iyy = Make_cell(Fra_Iyy_Wyy, "Lbl_iyy", "Iy-y", false);
    Lbl_wyy = Make_cell(Fra_Iyy_Wyy, "Lbl_wyy", "Wy-y", false);
    Lbl_azz = Make_cell(Fra_Iyy_Wyy, "Lbl_azz", "Az-z", false);
    // Comes last, since it places the cells and the button through the pointers set above.
    Form_Load();
}

void Section_props_window::Form_Load() {
    double mw = 0, mh = 0;
    Main_window_size_twips(mw, mh);
    const double w = 0.45 * mw, h = 0.25 * mh;
    Resize_outer(*this, w, h);
    const double fw = 0.93 * w, fh = 0.6 * h;
    Place_in_twips(Fra_Iyy_Wyy, {0.015 * w, 0.05 * h, fw, fh});
    // sizeHint is in pixels and is converted for Place_in_twips. The button starts at 0.7 * h,
    // below the frame's end at 0.05 * h + 0.6 * h.
    const QSize button = Cmd_ok->sizeHint();
    Place_in_twips(Cmd_ok, {0.42 * w, 0.7 * h, Pixels_to_twips(button.width()), Pixels_to_twips(button.height())});

    // Neighbouring cells overlap by 10 twips, so that their borders fall on
    // one line: columns 1020 twips apart, rows 300. In whole pixels a cell
    // is one pixel wider and higher than the pitch.
    const int left = Twips_to_pixels(0.027 * fw), top = Twips_to_pixels(0.15 * fh);
    // The pitch is rounded once and then multiplied, which keeps the columns evenly spaced. At 15
    // twips to the pixel it is 68 by 20, with cells of 69 by 21.
    const int pitch_x = Twips_to_pixels(cell_width - 10), pitch_y = Twips_to_pixels(cell_height - 10);
    const std::array<QLabel*, 4> row_labels = {Lblfeltprop, Lbl_iyy, Lbl_wyy, Lbl_azz};
    // Must keep the order of row_labels, as r picks the label and its cells together.
    const std::array<const std::array<QLabel*, 5>*, 4> rows = {&Lblfelt_prop, &Lbl_iyy_val, &Lbl_wyy_val, &Lbl_azz_val};
    for (int r = 0; r < 4; ++r) {
        const int y = top + r * pitch_y;
        row_labels[r]->setGeometry(left, y, pitch_x + 1, pitch_y + 1);
        // Column 0 holds the row label, so cell c goes one pitch further right.
        for (int c = 0; c < 5; ++c) (*rows[r])[c]->setGeometry(left + (c + 1) * pitch_x, y, pitch_x + 1, pitch_y + 1);
    }
}

// Takes the object name without its index, and an index from 0 to 4. Anything else gives null,
// which both callers skip without a message; the caption cells cannot be reached this way.
QLabel* Section_props_window::Value_cell(const std::string& name, int index) const {
    if (index < 0 || index > 4) return nullptr;
    if (name == "Lbl_iyy_val") return Lbl_iyy_val[index];
    if (name == "Lbl_wyy_val") return Lbl_wyy_val[index];
    if (name == "Lbl_azz_val") return Lbl_azz_val[index];
    return nullptr;
}

void Section_props_window::Form_Activate() {
    setWindowTitle(Is_norwegian() ? "Tverrsnittsverdier " : "Section properties");
    Fra_Iyy_Wyy->setTitle("(mm4), (mm3), (mm2)");
    Write_section_prop_labels(
        [this](const std::string& name, int index, const std::string& text) {
            if (QLabel* cell = Value_cell(name, index)) cell->setText(QString::fromStdString(text));
        },
        Results_are_current());
}

bool Section_props_window::event(QEvent* e) {
    const bool result = QDialog::event(e);
    // Activation rewrites the cells, so a text set through Set_section_prop_label lasts until the
    // writer delivers the same cell again.
    if (e->type() == QEvent::WindowActivate) Run_guarded([this] { Form_Activate(); });
    return result;
}

// Never makes a window: null means that none exists.
Section_props_window* Existing_section_props_window() { return loaded_window.data(); }

Section_props_window& Section_props_window_of(QWidget* owner) {
    // The owner counts when the window is made; a later call with another owner returns the
    // existing window under its first one.
    if (!loaded_window) loaded_window = new Section_props_window(owner);
    return *loaded_window;
}

void Set_section_prop_label(QWidget* owner, const std::string& name, int index, const std::string& text) {
    // Makes the window, still hidden, if there is none, even when the name or index then matches
    // no cell.
    if (QLabel* cell = Section_props_window_of(owner).Value_cell(name, index))
        cell->setText(QString::fromStdString(text));
}

void Show_section_props_window(QWidget* owner) {
    Section_props_window& window = Section_props_window_of(owner);
    window.show();
    window.raise();
    // An already open window is brought to the front, and becoming active is what triggers
    // Form_Activate to fill the cells.
    window.activateWindow();
}
