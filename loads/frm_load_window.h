#pragma once
// The three load windows: frm_V_egenlast (permanent load G), frm_V_nyttelast
// (variable load Q1) and frm_V_nyttelast_2 (variable load Q2). One design
// built three times: four frames of load rows (uniform, trapezoidal, moment,
// point), each row a span-number box and its value boxes, three sketch
// pictures and the buttons OK and "Remove all loads".
//
// The boxes are the only store of the load rows, so each window is created
// once (the first time the program touches it), hidden, and lives until the
// program ends: closing it (title bar, Escape) only hides it, like any
// dialog that is not deleted on close. The windows install their boxes as
// `load_boxes` (loads/load_boxes.h) when they are created, so the readers
// read and mark the real boxes from then on.
//
// Geometry is worked out in twips from the main window's size when a window
// is created and never again; twips become logical pixels as twips / 15.
// The window's W x H is its client area.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "loads/load_boxes.h"
#include "platform/main_window_size.h"  // the main window the load windows are sized from

class QGroupBox;
class QLabel;
class QPushButton;
class Picture_box;
class Text_box;

class Load_window : public QDialog {
    Q_OBJECT
public:
    Load_window(Load_group group, QWidget* owner);
    ~Load_window() override;

    Load_group Group() const { return group_; }

    // --- controls (object names as the program names them) ----------------
    QGroupBox* Fra_jevn = nullptr;
    QGroupBox* Fra_trap = nullptr;
    QGroupBox* Fra_mom = nullptr;
    QGroupBox* Fra_punkt = nullptr;
    QLabel* Lblf_j = nullptr;
    QLabel* Lblq_j = nullptr;
    QLabel* Lblf_t = nullptr;
    QLabel* Lblq1_t = nullptr;
    QLabel* Lblq2_t = nullptr;
    QLabel* lbla1_t = nullptr;
    QLabel* lblb1_t = nullptr;
    QLabel* Lblf_m = nullptr;
    QLabel* Lblm_m = nullptr;
    QLabel* Lbld_m = nullptr;
    QLabel* Lblf_p = nullptr;
    QLabel* Lblp_p = nullptr;
    QLabel* lblc_p = nullptr;
    Picture_box* Pictrapes = nullptr;
    Picture_box* Picpunkt = nullptr;
    Picture_box* Picmom = nullptr;
    QPushButton* Cmdok = nullptr;           // Cmdok_e (G) or Cmdok_n (Q1, Q2)
    QPushButton* Cmd_last_clear = nullptr;  // cmd_e_last_clear (G) or cmd_n_last_clear

    // Box `row` (0-based) of a column of a frame (columns as in load_boxes.h);
    // nullptr outside the frame.
    Text_box* Box(Load_kind kind, int column, int row) const;

    // --- handlers -------------------------------------------------------------
    // OK: compact, clear the pictures, re-read every group, stay open while a
    // row is refused, otherwise hide and recalculate.
    void Cmdok_Click();
    // "Remove all loads": the group's clear routine, nothing else.
    void Cmd_last_clear_Click();
    // The window became the active one: captions in the language in force
    // and the three sketches.
    void Form_Activate();

    // Shows the window modally and returns when it is hidden (by its OK).
    // A window that is visible without blocking is hidden first, so that it
    // comes back modal.
    void Show_modal();
    // Makes the window visible for the correction of a refused row, without
    // blocking the main window; stacked above a load window shown modally.
    // A window open already comes to the front.
    void Show_for_correction();

protected:
    // WindowActivate runs Form_Activate.
    bool event(QEvent* event) override;
    // Enter presses OK only when OK has the focus, and nothing else.
    void keyPressEvent(QKeyEvent* event) override;
    // Escape and the close box. The window has no cancel: its boxes are the
    // group's load input, so they take the rows over as OK does (the window
    // hides only when every row is accepted, and the analysis runs).
    void reject() override;

private:
    void Build();
    void Form_Load();
    // The first showing places the window centred over the main window,
    // the Q1 window one step and the Q2 window two steps down and to the
    // right of that (the three would stand exactly over each other); the
    // window stays where it is from then on.
    void Place_at_first_show();
    void Bind_span_boxes(Load_kind kind);
    void Bind_value_boxes(Load_kind kind);

    // Span-number boxes.
    void Span_got_focus(Load_kind kind, int16_t index);
    void Span_key_press(Load_kind kind, int16_t index, int16_t& key);
    void Span_change(Load_kind kind, int16_t index);
    void Span_lost_focus(Load_kind kind, int16_t index);
    // Value boxes.
    void Value_got_focus(Load_kind kind, int column, int16_t index);
    void Value_key_press(Load_kind kind, int column, int16_t index, int16_t& key);
    void Value_lost_focus(Load_kind kind, int column, int16_t index);

    // The span-number box of row 0 of the frame after `kind` in the Enter
    // order (load_kinds_enter_order); nullptr after the last frame.
    Text_box* Next_frame_first(Load_kind kind) const;

    Load_group group_;
    bool placed_ = false;
    // [kind][column][row]
    std::array<std::array<std::array<Text_box*, 10>, 5>, 4> boxes_{};
    // Whether the user edited a box since it was last taken over, and the
    // text it last refused: a box left without an edit keeps its value as it
    // stands, unless it holds the text it refused.
    std::array<std::array<std::array<bool, 10>, 5>, 4> edited_{};
    std::array<std::array<std::array<bool, 10>, 5>, 4> refused_{};
    std::array<std::array<std::array<QString, 10>, 5>, 4> refused_text_{};
    bool Unchanged(Load_kind kind, int column, int16_t index) const;
    void Mark_refused(Load_kind kind, int column, int16_t index, bool refused);
};

// The windows, created hidden on first use (all three at once, with their
// boxes installed as load_boxes).
Load_window& frm_V_egenlast();
Load_window& frm_V_nyttelast();
Load_window& frm_V_nyttelast_2();
Load_window& Load_window_of(Load_group group);
// The window of a group when it has been created, else nullptr.
Load_window* Existing_load_window(Load_group group);
// Creates the three windows if they do not exist yet; the first creation
// installs their boxes as load_boxes.
void Create_load_windows();
// The boxes of the three windows as the readers reach them.
Load_boxes& Load_window_boxes();

// --- keyboard navigation of the load boxes ----------------------------------
// Enter (13) or Tab (9) moves the focus by the navigation code and is then
// swallowed (key := 0); every other key is left alone.
//   "fb_linje"  empty box -> next_frame_first, else next_in_row
//   "mb_linje"  next_in_row           "sb_linje"  next_row_first
//   "sb_frame"  next_frame_first      "fb_slast"  empty box -> button, else next_in_row
//   "sb_slast"  button (it gets the focus and is not pressed)
// Targets that a code does not use may be null.
void Load_box_keypress(Text_box* box, QWidget* next_in_row, QWidget* next_row_first, QWidget* next_frame_first,
                       QWidget* closing_button, int16_t& key, const std::string& code);

// --- captions by language ----------------------------------------------------
void Set_g_dialog_captions_eng();
void Set_g_dialog_captions_nor();
void Set_q1_dialog_captions_eng();
void Set_q1_dialog_captions_nor();
void Set_q2_dialog_captions_eng();
void Set_q2_dialog_captions_nor();
