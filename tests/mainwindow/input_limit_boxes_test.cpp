// Every box of a limited quantity shows its text whole at the limit, in the
// form the program writes it: the span lengths, the section dimensions, E
// and the density of the main window, the loads' values and positions and
// the user factors. Grabs of the main window, a load window and the setup
// window at the limits are saved for looking at.

#include <gtest/gtest.h>

#include <QDir>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstdlib>

#include "analysis/input_limits.h"
#include "common/format.h"
#include "loads/frm_load_window.h"
#include "mainwindow/section_checks.h"
#include "settings/frm_setup.h"
#include "settings/user_factors.h"
#include "tests/mainwindow/beam_input_fixture.h"
#include "tests/support/ui/test_output.h"

namespace {

std::string Limit_text(Limited_quantity q, const char* pattern, bool negative = false) {
    return Format((negative ? -1.0f : 1.0f) * Limit_of(q), pattern, '.');
}

// The width a line edit has for its text: inside its frame and its own
// margins, as QLineEdit lays its text out.
int Text_room(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int horizontal_margin = 2;  // QLineEditPrivate::horizontalMargin
    return inside.width() - margins.left() - margins.right() - 2 * horizontal_margin;
}

void Expect_whole(const QLineEdit* box, const std::string& text) {
    const int needed = box->fontMetrics().horizontalAdvance(QString::fromStdString(text));
    EXPECT_LE(needed, Text_room(box)) << box->objectName().toStdString() << " \"" << text << "\"";
}

using Input_limit_boxes = Beam_input_test;

TEST_F(Input_limit_boxes, EveryLimitedBoxShowsItsLimitWhole) {
    using Q = Limited_quantity;
    const std::string span = Limit_text(Q::span_length, "0.000");
    for (Text_box* box : form->Txtfelt) {
        Expect_whole(box, span);
        box->Set_text(QString::fromStdString(span));
    }
    const std::string dimension = Limit_text(Q::section_dimension, "0.0");
    for (const Dimension_box_row& row : Dimension_boxes()) {
        Text_box* box = form.get()->*(row.box);
        const bool general = std::string(row.pattern) != "0.0";
        const std::string text = general ? Limit_text(Q::section_value, row.pattern, true) : dimension;
        Expect_whole(box, text);
        box->Set_text(QString::fromStdString(text));
    }
    Expect_whole(form->Txt_emod, Limit_text(Q::e_modulus, "0.00E+00"));
    form->Txt_emod->Set_text(QString::fromStdString(Limit_text(Q::e_modulus, "0.00E+00")));
    Expect_whole(form->Txt_dens, Limit_text(Q::density, "0"));
    form->Txt_dens->Set_text(QString::fromStdString(Limit_text(Q::density, "0")));
    form->Txt_dens->setVisible(true);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(Output_folder() + "/input_limits_main_window.png", "PNG"));

    Load_window& loads = frm_V_egenlast();
    loads.show();
    QApplication::processEvents();
    for (Load_kind kind : all_load_kinds) {
        for (int column = 1; column < Load_box_columns(kind); ++column) {
            const std::string text = Limit_text(Load_value_quantity(kind, column), "0.00",
                                                Load_value_quantity(kind, column) != Q::span_length);
            for (int row = 0; row < Load_box_rows(kind); ++row) {
                Text_box* box = loads.Box(kind, column, row);
                Expect_whole(box, text);
                box->Set_text(QString::fromStdString(text));
            }
        }
    }
    QApplication::processEvents();
    EXPECT_TRUE(loads.grab().save(Output_folder() + "/input_limits_load_window.png", "PNG"));
    for (Load_kind kind : all_load_kinds)
        for (int column = 0; column < Load_box_columns(kind); ++column)
            for (int row = 0; row < Load_box_rows(kind); ++row) loads.Box(kind, column, row)->Set_text(QString());
    loads.hide();

    delete Loaded_setup_window();
    // The user-defined factors, whose boxes the window shows.
    annex = "Use";
    frmSetup& setup = Load_setup_window(*form);
    setup.show();
    QApplication::processEvents();
    setup.Form_Activate();
    const std::string factor = Limit_text(Q::user_factor, "0.00");
    for (const User_factor_box& b : User_factor_boxes()) {
        Text_box* box = setup.Factor_box(b.name);
        ASSERT_NE(box, nullptr) << b.name;
        Expect_whole(box, factor);
        box->Set_text(QString::fromStdString(factor));
    }
    QApplication::processEvents();
    EXPECT_TRUE(setup.grab().save(Output_folder() + "/input_limits_setup_window.png", "PNG"));
    setup.hide();
    delete Loaded_setup_window();
    annex = "Euc";
}

}  // namespace
