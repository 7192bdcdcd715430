// Shared set-up of the tests of the real load windows (offscreen): the three
// windows hidden with empty white boxes, a reference beam of two 5 m spans,
// a recording main window and services that capture message boxes and pass
// the load reading on to the real one.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/main_form.h"
#include "analysis/services.h"
#include "common/number_text.h"
#include "loads/frm_load_window.h"
#include "loads/load_boxes.h"
#include "loads/messages.h"
#include "loads/redraw.h"
#include "platform/controls.h"
#include "platform/text_box_filter.h"
#include "tests/loads/loads_fixture.h"
#include "tests/support/core/reset_model.h"
#include "tests/support/core/worst_case_beam.h"
#include "tests/support/ui/load_window_reset.h"

// Records what the load input asks of the neighbouring services.
struct Load_window_test_services : Services {
    std::vector<Captured_message> shown;
    std::vector<std::string> cleared;  // pictures cleared, in order
    // What each load picture shows: "blank" once cleared, "drawn" once drawn
    // (the fixture's recorder sets it), else what a test put there.
    std::map<std::string, std::string> picture_state;
    int redraws = 0;
    int results_drawn = 0;
    // Runs as each message is recorded.
    std::function<void()> on_message;

    int Message_box(const std::string& text, const std::string& title, int style) override {
        shown.push_back({text, title, style});
        if (on_message) on_message();
        return msgbox::answer_ok;
    }
    void Show_message_eng(int16_t& number) override { ::Show_message_eng(number); }
    void Show_message_nor(int16_t& number) override { ::Show_message_nor(number); }
    void Clear_picture(const std::string& picture) override {
        cleared.push_back(picture);
        picture_state[picture] = "blank";
    }
    void Redraw_load_pictures() override {
        ++redraws;
        ::Redraw_load_pictures();
    }
    void Plot_max_results(const std::string&, const std::string&) override { ++results_drawn; }

    int Cleared(const std::string& picture) const {
        int n = 0;
        for (const std::string& p : cleared) n += p == picture;
        return n;
    }
};

// The controls of the main window that the load reading reaches: the two
// combination options (selecting mode 1 recalculates, as its click handler
// does, when it was not selected) and the enabled states.
struct Load_window_test_form : Main_form {
    std::map<std::string, bool> enabled;
    std::map<std::string, bool> values;
    int mode1_clicks = 0;

    void Set_enabled(const std::string& name, int, bool value) override { enabled[name] = value; }
    void Set_value(const std::string& name, int, bool value) override {
        bool& current = values[name];
        if (!value) {
            current = false;
            return;
        }
        if (current) return;  // already selected: no click
        current = true;
        if (name == "Opt_loadcomb1") {
            values["Opt_loadcomb2"] = false;
            ++mode1_clicks;
            if (!data_loading) {
                load_mode = 1;
                Run_calculation();
            }
        }
    }
    bool Enabled(const std::string& name) const {
        auto it = enabled.find(name);
        return it != enabled.end() && it->second;
    }
};

// The drawings asked of the load pictures, as (group, picture).
struct Load_picture_drawing_record {
    std::vector<std::pair<Load_group, std::string>> drawn;
    int Count(Load_group group) const {
        int n = 0;
        for (const auto& d : drawn) n += d.first == group;
        return n;
    }
};

class Load_window_test : public ::testing::Test {
protected:
    void SetUp() override {
        old_services_ = services;
        old_form_ = main_form;
        old_boxes_ = load_boxes;
        old_drawer_ = draw_load_picture;
        services = &services_fake;
        main_form = &form;
        Create_load_windows();
        load_boxes = &Load_window_boxes();
        draw_load_picture = [this](Load_group group, const std::string& picture) {
            drawing.drawn.emplace_back(group, picture);
            services_fake.picture_state[picture] = "drawn";
        };
        // The whole data model as the start-up leaves it, so that nothing an
        // earlier test of the process changed reaches this one; the load
        // tables and the point sets then start empty on the beam of two 5 m spans.
        reset_data_model();
        Start_up_beam();
        Reset_load_input_state();
        Set_test_beam({5.0f, 5.0f});
        geometry_error = unstable = span_input_error = calc_blocked = section_error = false;
        data_loading = false;
        load_mode = 1;
        Empty_windows();
        services_fake = Load_window_test_services{};
        form = Load_window_test_form{};
    }
    void TearDown() override {
        Empty_windows();
        Reset_load_input_state();
        data_loading = false;
        draw_load_picture = old_drawer_;
        load_boxes = old_boxes_;
        main_form = old_form_;
        services = old_services_;
    }

    // Every window hidden, every box empty and white, no box kept as the
    // focus box, no focus event pending.
    static void Empty_windows() {
        Create_load_windows();
        Reset_load_windows();
    }

    static Text_box* B(Load_group g, Load_kind k, int column, int row) { return Load_window_of(g).Box(k, column, row); }
    static std::string T(Load_group g, Load_kind k, int column, int row) {
        return B(g, k, column, row)->text().toStdString();
    }
    static bool Green(const Text_box* box) { return box->Back_colour() == QColor(0, 255, 0); }
    static bool White(const Text_box* box) { return box->Back_colour() == QColor(255, 255, 255); }

    // Writes a row's texts as the program does (change handlers run).
    static void Put_row(Load_group g, Load_kind k, int row, std::initializer_list<const char*> texts) {
        int column = 0;
        for (const char* text : texts) B(g, k, column++, row)->Set_text(QString::fromUtf8(text));
    }

    // Shows a window without blocking and waits until it is the active one.
    // The offscreen platform keeps a hidden window as its focus window and
    // then ignores a request to activate it again: another window is
    // activated in between.
    static void Show_active(Load_window& w) {
        // Kept for the whole run: a widget must not outlive the application.
        static QWidget* const bystander = new QWidget;
        bystander->setObjectName("bystander");
        bystander->resize(10, 10);
        bystander->show();
        bystander->activateWindow();
        for (int i = 0; i < 200 && QApplication::activeWindow() != bystander; ++i) QApplication::processEvents();
        w.show();
        w.activateWindow();
        for (int i = 0; i < 200 && QApplication::activeWindow() != &w; ++i) QApplication::processEvents();
        bystander->hide();
        ASSERT_EQ(QApplication::activeWindow(), &w);
        Focus_events::Flush();
    }

    // Moves the focus as the user does (keyboard or mouse) and runs the
    // focus handlers.
    static void Focus(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        Focus_events::Flush();
    }
    // A key press in the widget that has the focus (as the keyboard does).
    static void Key(QWidget* w, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
        Focus_events::Flush();
    }
    static void Enter(QWidget* w) { Key(w, Qt::Key_Return, QStringLiteral("\r")); }
    // Types text into the focused box, character by character.
    static void Type(QWidget* w, const QString& text) {
        for (QChar c : text) Key(w, c.toUpper().unicode(), QString(c));
    }
    // Replaces the text of the focused box by typing (the got-focus selection
    // is replaced by the first key).
    static void Retype(Text_box* box, const QString& text) {
        box->selectAll();
        if (text.isEmpty()) {
            Key(box, Qt::Key_Backspace, QStringLiteral("\b"));
            return;
        }
        Type(box, text);
    }
    // Clicks a button as the mouse does: the focus moves first, then it is pressed.
    static void Click(QPushButton* button) {
        Focus(button);
        button->click();
        QApplication::processEvents();
        Focus_events::Flush();
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }

    Load_window_test_services services_fake;
    Load_window_test_form form;
    Load_picture_drawing_record drawing;

private:
    Services* old_services_ = nullptr;
    Main_form* old_form_ = nullptr;
    Load_boxes* old_boxes_ = nullptr;
    Load_picture_drawer old_drawer_;
};
