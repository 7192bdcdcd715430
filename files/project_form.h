#pragma once
// What the project files need of the main window beyond its controls by
// name (those go through main_form, analysis/main_form.h): the window's
// caption, the box being edited, the span buttons and support lists of the
// beam sketch, the section tab and the recent-file entries of the File
// menu. The main window installs its own implementation at start-up; until
// then (and in tests) an in-memory form serves.

#include <array>
#include <string>

class QWidget;

struct Project_form {
    virtual ~Project_form() = default;

    // The caption of the main window.
    virtual std::string Caption() const = 0;
    virtual void Set_caption(const std::string& text) = 0;

    // A file command first takes over the value typed into the box that has
    // the focus, as if the box had been left. True when the box's check
    // refused it (the refused box keeps the focus with its text selected) or
    // the analysis it started refused a load row.
    virtual bool Take_over_edited_box() = 0;

    // An opened project replaces every value a box held that its check
    // refused: the refusal is forgotten.
    virtual void Forget_refused_input() = 0;

    // The span buttons at (3, 30) of the beam sketch and the support lists
    // under their ends, for the span count in the data model.
    virtual void Position_span_controls() = 0;

    // The tab of the section-type tab control (0..5).
    virtual int Section_tab() const = 0;
    virtual void Set_section_tab(int tab) = 0;

    // Recent-file entry n (1..4) shows "n. " and the path and is visible;
    // entry 0, the separator, is made visible (path unused).
    virtual void Show_recent_entry(int n, const std::string& path) = 0;
    // The path entry n (1..4) shows; "" for an entry never filled.
    virtual std::string Recent_entry_path(int n) const = 0;

    // The window the file dialogs belong to (nullptr: the active window).
    virtual QWidget* Dialog_parent() const { return nullptr; }
};

// The form kept in memory: what the project files see without a main
// window, and what tests fill and examine.
struct Memory_project_form : Project_form {
    std::string caption;
    int take_overs = 0;
    int span_control_placings = 0;
    int section_tab = 0;
    std::array<std::string, 5> recent_paths{};  // 1..4
    std::array<bool, 5> recent_visible{};       // 0..4

    std::string Caption() const override { return caption; }
    void Set_caption(const std::string& text) override { caption = text; }
    bool Take_over_edited_box() override {
        ++take_overs;
        return false;
    }
    void Forget_refused_input() override {}
    void Position_span_controls() override { ++span_control_placings; }
    int Section_tab() const override { return section_tab; }
    void Set_section_tab(int tab) override { section_tab = tab; }
    void Show_recent_entry(int n, const std::string& path) override {
        if (n < 0 || n > 4) return;
        recent_visible[static_cast<size_t>(n)] = true;
        if (n > 0) recent_paths[static_cast<size_t>(n)] = path;
    }
    std::string Recent_entry_path(int n) const override {
        return n >= 1 && n <= 4 ? recent_paths[static_cast<size_t>(n)] : std::string();
    }
};

inline Memory_project_form memory_project_form;
inline Project_form* project_form = &memory_project_form;
