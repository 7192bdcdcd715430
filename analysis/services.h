#pragma once
// The operations of the neighbouring subsystems (load input, result views,
// design-code settings, project files, printed report) that the analysis and
// the main window call. The program installs the real ones at start-up;
// tests install recording fakes. Every method does nothing by default, so a
// fake overrides only what it needs. Pictures are named by object name
// ("Picresult", "Picdisp", "Picfelt", "Picegenlast", ...).

#include <cstdint>
#include <string>

#include "common/message_box.h"  // msgbox:: styles and answers

struct Section_fault;

struct Services {
    virtual ~Services() = default;

    // --- messages -----------------------------------------------------
    // Shows a message box; returns the button pressed (msgbox::answer_*).
    // An empty title means the program's default caption.
    virtual int Message_box(const std::string& text, const std::string& title, int style) {
        (void)text;
        (void)title;
        (void)style;
        return msgbox::answer_ok;
    }
    // Numbered messages of the load input's catalogue (500: data missing).
    virtual void Show_message_eng(int16_t& number) { (void)number; }
    virtual void Show_message_nor(int16_t& number) { (void)number; }

    // --- pictures -----------------------------------------------------
    virtual void Clear_picture(const std::string& picture) { (void)picture; }
    // Gives a picture its user coordinates: (x1, y1) top-left, (x2, y2) bottom-right.
    virtual void Set_scale(const std::string& picture, float x1, float y1, float x2, float y2) {
        (void)picture;
        (void)x1;
        (void)y1;
        (void)x2;
        (void)y2;
    }

    // --- load input ---------------------------------------------------
    virtual void Redraw_load_pictures() {}
    virtual void Clear_permanent_loads() {}
    virtual void Clear_q1_loads() {}
    virtual void Clear_q2_loads() {}
    virtual void Compact_permanent_load_rows() {}
    virtual void Compact_q1_load_rows() {}

    // --- result views -------------------------------------------------
    virtual void Plot_max_results(const std::string& moment_picture, const std::string& deflection_picture) {
        (void)moment_picture;
        (void)deflection_picture;
    }
    virtual void Plot_beam_geometry(const std::string& picture, float& margin, float& top) {
        (void)picture;
        (void)margin;
        (void)top;
    }
    // Caption of a label of the section-properties window
    // (Lbl_iyy_val, Lbl_wyy_val, Lbl_azz_val, index 0..4 = span 1..5).
    virtual void Set_section_prop_label(const std::string& name, int index, const std::string& text) {
        (void)name;
        (void)index;
        (void)text;
    }

    // --- main window: the section data ---------------------------------
    // The section check of the recalculation found data it cannot analyse:
    // the box at fault is marked and the user told why. Called with kind
    // none when the data are fine: a mark of an earlier fault goes.
    virtual void Report_section_fault(const Section_fault& fault) { (void)fault; }

    // --- design-code settings -----------------------------------------
    virtual void Load_default_data() {}

    // --- project files ------------------------------------------------
    virtual void Show_recent_files() {}
    virtual void File_menu(int16_t& action) { (void)action; }
    virtual void Open_recent_file(int16_t& k) { (void)k; }
    virtual void Set_span_draw_widths(float& margin) { (void)margin; }

    // --- main window: captions by language and the annex panels --------
    virtual void Set_main_captions_eng() {}
    virtual void Set_main_captions_nor() {}
    virtual void Set_section_captions_eng() {}
    virtual void Set_section_captions_nor() {}
    virtual void Show_annex_controls_nor() {}
    virtual void Show_annex_controls_swe() {}
    virtual void Show_annex_controls_ec() {}
    virtual void Show_annex_controls_fin() {}
    virtual void Show_annex_controls_den() {}
    virtual void Show_annex_controls_uk() {}
    virtual void Show_annex_controls_user() {}

    // --- printed report -----------------------------------------------
    virtual void Print_report() {}
};

inline Services null_services;
inline Services* services = &null_services;
