/*
 * Shows the result grid in a modal window that is laid out once, in the constructor, and gets its
 * content when it becomes active. Form_Activate fills the grid and then calls Grid_Scroll, which
 * also runs as the grid's scroll handler. Grid_Scroll finds each span's rows through
 * grid_first_row and grid_last_row, so these must match the rows in the grid.
 */
#include "views/frm_result_grid.h"

#include <QEvent>
#include <QGroupBox>
#include <algorithm>

#include "analysis/data_model.h"
#include "common/format.h"
#include "platform/grid.h"
#include "platform/main_window_size.h"
#include "platform/run_guarded.h"
#include "platform/style.h"
#include "platform/twips.h"
#include "platform/twips_layout.h"
#include "views/result_grid.h"

namespace {}  // namespace

Result_grid_window::Result_grid_window(QWidget* owner) : QDialog(owner) {
    setObjectName("frm_V_grid_mom_Shear_disp_comb");
    setWindowTitle("Results along the spans");
    setFont(Program_font("Arial", 9));
    FraMaxMin = new QGroupBox(this);
    FraMaxMin->setObjectName("FraMaxMin");
    FraMaxMin->setTitle("Max.and Min. forces and deformations");
    grid = new Grid(FraMaxMin, "Grid");
    grid->setFont(Program_font("Arial", 9));
    grid->Scroll = [this] { Grid_Scroll(); };
    Form_Load();
}

void Result_grid_window::Form_Load() {
    double mw = 0, mh = 0;
    Main_window_size_twips(mw, mh);
    const double w = 0.6 * mw, h = mh / 2.2;
    Resize_outer(*this, w, h);
    // The grid is placed in fractions of the frame, not of the window: w = 9000 gives fw = 8820
    // and a grid 8643.6 twips wide.
    const double fw = 0.98 * w, fh = 0.85 * h;
    Place_in_twips(FraMaxMin, {0.01 * w, 0.02 * h, fw, fh});
    Place_in_twips(grid, {0.01 * fw, 0.07 * fh, 0.98 * fw, 0.901 * fh});
}

void Result_grid_window::Form_Activate() {
    const bool nor = Is_norwegian();
    setWindowTitle(nor ? "Resultater langs bjelken" : "Results along the beam");
    FraMaxMin->setTitle(nor ? "Maks. og Min. krefter og deformasjoner" : "Max. and Min. forces and deformations");
    Fill_result_grid(*grid);
    // A refill keeps the scroll position: the number stays in view.
    Grid_Scroll();
}

void Result_grid_window::Grid_Scroll() {
    const int spans = Span_count();
    const int top = grid->Top_row();
    for (int k = 1; k <= spans; ++k) {
        // Clearing first removes the number left at the previous top row. For a span in rows 5 to
        // 12 with top row 8, the number ends up in rows 5 and 8.
        for (int r = grid_first_row[k] + 1; r <= grid_last_row[k]; ++r) grid->Set_text(r, 0, {});
        const QString number = QString::fromStdString(Format(k, "##"));
        grid->Set_text(grid_first_row[k], 0, number);
        if (top > grid_first_row[k] && top <= grid_last_row[k]) grid->Set_text(top, 0, number);
    }
}

bool Result_grid_window::event(QEvent* e) {
    const bool result = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Run_guarded([this] { Form_Activate(); });
    return result;
}

void Show_result_grid_window(QWidget* owner) {
    // Made for this showing only: every opening lays it out anew.
    Result_grid_window window(owner);
    // Qt applies a modality set before the window is shown; exec() then blocks until it is closed.
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
}
