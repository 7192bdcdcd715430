#pragma once
// The main window after the program's own start-up (two 5 m spans, G 2.0
// and Q1 4.0 kN/m on both, expression 6.10a, combination mode 1) with its
// setup window shown and active, every message captured and the analyses
// counted. Local to the test file that includes it.

#include <QComboBox>
#include <QTimer>

#include "analysis/defaults.h"
#include "settings/frm_setup.h"
#include "settings/user_factors.h"
#include "tests/mainwindow/beam_input_fixture.h"

namespace {

// The program's services, counting the analyses that got past their input
// checks (each reads the loads once).
struct Setup_counting_services : Program_services {
    int analyses = 0;
    void Redraw_load_pictures() override {
        ++analyses;
        Program_services::Redraw_load_pictures();
    }
};

class Setup_window_test : public Beam_input_test {
protected:
    void SetUp() override {
        Set_builtin_defaults();
        Beam_input_test::SetUp();
        if (HasFatalFailure()) return;
        services = &counting;
    }
    void TearDown() override {
        if (frmSetup* w = Loaded_setup_window()) w->hide();
        Set_builtin_defaults();
        Beam_input_test::TearDown();
    }

    // A setup window loaded anew, shown (not blocking) and active, after
    // its activation.
    frmSetup& Open_setup() {
        delete Loaded_setup_window();
        frmSetup& w = Load_setup_window(*form);
        w.show();
        w.activateWindow();
        for (int i = 0; i < 200 && QApplication::activeWindow() != &w; ++i) QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &w);
        w.Form_Activate();
        Settle();
        messages.messages.clear();
        counting.analyses = 0;
        return w;
    }

    // An item of a list chosen as the user chooses it.
    static void Choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
        Settle();
    }

    // Typed into a box over its text, then the box left for the annex list.
    void Enter_factor(frmSetup& w, Text_box* box, const QString& text) {
        Type(box, text);
        w.Comb_country->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    static bool Shown(const QWidget* control) { return !control->isHidden(); }
    static std::string Caption(const QGroupBox* frame) { return frame->title().toStdString(); }
    static std::string Caption(const QLabel* label) { return label->text().toStdString(); }

    Setup_counting_services counting;
};

}  // namespace
