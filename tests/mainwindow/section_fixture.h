#pragma once
// The main window after the program's start-up (start-up project, section
// defaults, first analysis), shown and active on the offscreen platform,
// with the section panel's handlers bound and message boxes captured; the
// load rows are read from the in-memory load boxes the start-up project
// filled.
// Helpers type into a box, leave it, and press keys, the way a user does.
//
// Everything here is in an anonymous namespace: each test file that includes
// it has its own copy.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "loads/load_boxes.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/program_services.h"
#include "mainwindow/section_checks.h"
#include "mainwindow/section_handlers.h"
#include "mainwindow/startup.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/style.h"
#include "platform/text_box_filter.h"
#include "tests/support/core/reset_model.h"

namespace {

// The program's services, with the result diagrams counted and a hook
// before each message box.
struct Section_test_services : Program_services {
    int results_drawn = 0;
    // Runs before each message box is shown (a test may make it fail).
    std::function<void()> before_message;
    int Message_box(const std::string& text, const std::string& title, int style) override {
        if (before_message) before_message();
        return Program_services::Message_box(text, title, style);
    }
    void Plot_max_results(const std::string& m, const std::string& d) override {
        ++results_drawn;
        Program_services::Plot_max_results(m, d);
    }
};

// The data model as at process start, and no refusal standing.
inline void Reset_section_test_state() {
    reset_data_model();
    Clear_section_refusal();
}

class Section_panel_test : public ::testing::Test {
protected:
    void SetUp() override {
        Apply_program_style(*qApp);
        Reset_section_test_state();
        memory_load_boxes.Clear();
        old_boxes_ = load_boxes;
        load_boxes = &memory_load_boxes;
        Focus_events::Set_loading_flag(&data_loading);
        messages = std::make_unique<Message_capture>();

        old_services_ = services;
        form = std::make_unique<frmMain>();  // binds the handlers
        Form_Load(*form, services_);
        form->activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != form.get(); ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form.get());
        Settle();
        messages->messages.clear();
        services_.results_drawn = 0;
    }

    void TearDown() override {
        Settle();
        form.reset();
        services = old_services_;
        messages.reset();
        Focus_events::Set_loading_flag(nullptr);
        load_boxes = old_boxes_;
        memory_load_boxes.Clear();
        Reset_section_test_state();
    }

    // Runs the focus events and whatever else waits.
    static void Settle() {
        Focus_events::Flush();
        QApplication::processEvents();
        Focus_events::Flush();
    }

    // The user clicks into the box.
    void Enter(QWidget* box) {
        box->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    static void Key(QWidget* widget, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }

    // The user enters the box, which selects its text, and types over it.
    void Type(Text_box* box, const QString& text) {
        Enter(box);
        box->selectAll();
        if (text.isEmpty()) Key(box, Qt::Key_Delete);
        for (QChar c : text) Key(box, Qt::Key_unknown, QString(c));
    }

    // The user clicks into another control (the project box by default).
    void Leave(QWidget* to = nullptr) {
        (to ? to : form->txtprosjekt)->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    void Type_and_leave(Text_box* box, const QString& text) {
        Type(box, text);
        Leave();
    }

    // The texts of the captured messages, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Message_record& m : messages->messages) texts.push_back(m.text.toStdString());
        return texts;
    }

    // True when the last recalculation produced results (the span number of
    // span 1 shows in the stress table).
    bool Results_shown() const { return !form->Lblbj[0]->text().isEmpty(); }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    std::unique_ptr<Message_capture> messages;
    std::unique_ptr<frmMain> form;
    Section_test_services services_;

private:
    Load_boxes* old_boxes_ = nullptr;
    Services* old_services_ = nullptr;
};

}  // namespace
