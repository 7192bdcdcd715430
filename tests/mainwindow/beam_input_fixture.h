#pragma once
// The main window after the program's own start-up (two 5 m spans on
// rollers, G 2.0 and Q1 4.0 kN/m on both spans, the I-section defaults),
// shown and active on the offscreen platform, with the load windows
// behind it and every message box captured. For the tests of the span, support and keyboard handling.
//
// Everything here is local to the test file that includes it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/main_form.h"
#include "analysis/services.h"
#include "loads/clearing.h"
#include "loads/load_boxes.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/program_services.h"
#include "mainwindow/span_handlers.h"
#include "mainwindow/startup.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/style.h"
#include "platform/text_box_filter.h"
#include "tests/support/ui/load_window_reset.h"

namespace {

class Beam_input_test : public ::testing::Test {
protected:
    void SetUp() override {
        Apply_program_style(*qApp);
        // What earlier tests may have left in the process-wide model.
        ffl_s = {};
        nspans = 0;
        nspans_prev = 0;
        cur_span = 0;
        data_loading = false;
        span_input_error = geometry_error = unstable = load_input_error = false;
        Focus_events::Set_loading_flag(&data_loading);
        // Load windows an earlier test left behind, focus box included.
        Reset_load_windows();

        form = std::make_unique<frmMain>();  // binds the handlers
        Form_Load(*form, program_services);
        Reset_load_window_focus();  // the windows the start-up created

        form->activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != form.get(); ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form.get());
        Settle();
        messages.messages.clear();
    }

    void TearDown() override {
        form.reset();
        services = &null_services;
        Focus_events::Set_loading_flag(nullptr);
    }

    // Runs the focus events and whatever else is queued.
    static void Settle() {
        Focus_events::Flush();
        QApplication::processEvents();
        Focus_events::Flush();
    }

    void Focus(QWidget* widget) {
        widget->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    // Types text into a box as the user does: into the box, over its text.
    void Type(Text_box* box, const QString& text) {
        Focus(box);
        box->selectAll();
        box->insert(text);
    }

    // Leaves the box that has the focus for the beam sketch.
    void Leave() { Focus(form->Picfelt); }

    // A key pressed in the widget that has the focus.
    static void Press(int key, const QString& text = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
        Settle();
    }

    // The option for n spans clicked.
    void Choose_spans(int n) {
        form->Optfelt[static_cast<size_t>(n - 1)]->click();
        Settle();
    }

    // An end-support list shown by its button and an item clicked in it:
    // 0 free, 1 roller, 2 fixed.
    void Choose_left_support(int item) {
        form->Cmd_start->click();
        Click_item(form->lst_opplegg_start, item);
    }
    void Choose_right_support(int item) {
        form->Cmd_end->click();
        Click_item(form->lst_opplegg_end, item);
    }
    static void Click_item(List_box* list, int item) {
        ASSERT_FALSE(list->isHidden());
        ASSERT_LT(item, list->count());
        const QPoint at = list->visualItemRect(list->item(item)).center();
        QWidget* viewport = list->viewport();
        const QPointF global = viewport->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        Settle();
    }

    std::vector<std::string> Message_texts() const {
        std::vector<std::string> texts;
        for (const Message_record& m : messages.messages) texts.push_back(m.text.toStdString());
        return texts;
    }

    static std::string Text(const Text_box* box) { return box->text().toStdString(); }
    static bool Is_green(const Text_box* box) { return box->Back_colour() == QColor(0, 255, 0); }
    static bool Is_white(const Text_box* box) { return box->Back_colour() == QColor(255, 255, 255); }

    // A row of a load window, all columns in order ("" for an empty box).
    static std::vector<std::string> Row(Load_group group, Load_kind kind, int row) {
        std::vector<std::string> texts;
        for (int column = 0; column < Load_box_columns(kind); ++column)
            texts.push_back(load_boxes->Text(group, kind, column, row));
        return texts;
    }
    static void Set_row(Load_group group, Load_kind kind, int row, const std::vector<std::string>& texts) {
        for (size_t column = 0; column < texts.size(); ++column)
            load_boxes->Set_text(group, kind, static_cast<int>(column), row, texts[column]);
    }

    Message_capture messages;
    Program_services program_services;
    std::unique_ptr<frmMain> form;
};

}  // namespace
