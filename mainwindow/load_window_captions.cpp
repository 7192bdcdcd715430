/*
 * Writes the window title and control captions of the three load windows in English or Norwegian.
 * Each public procedure fills one Load_window_texts and hands it to Set_captions, which sets the
 * title itself and passes the rest to Caption, one control at a time. Nothing is remembered
 * between calls, so a procedure can be repeated at will.
 */
#include "mainwindow/load_window_captions.h"

#include <QWidget>

#include "mainwindow/frm_main.h"

namespace {

// Filled by position, and every field is a const char*, so two swapped texts would still compile
// and show up only as wrong captions. The pointers refer to string literals, which outlive the
// temporary struct.
struct Load_window_texts {
    const char* window;
    // An object name to search for, not a text to show: the clear button is called differently in
    // the G window and in the Q windows.
    const char* clear_button_name;
    const char* clear_button;
    const char* moment;
    const char* uniform;
    const char* trapezoid;
    const char* point;
    const char* span;
};

void Caption(QWidget& window, const char* name, const char* text) {
    // findChild also searches nested children, so a label inside a frame is found from the window
    // itself.
    if (QObject* control = window.findChild<QObject*>(QString::fromUtf8(name)))
        frmMain::Set_caption_of(control, QString::fromUtf8(text));
}

void Set_captions(QWidget& window, const Load_window_texts& t) {
    window.setWindowTitle(QString::fromUtf8(t.window));
    Caption(window, t.clear_button_name, t.clear_button);
    Caption(window, "Fra_mom", t.moment);
    // The four span heads share one text, whose leading blank belongs to the caption.
    Caption(window, "Lblf_m", t.span);
    Caption(window, "Fra_jevn", t.uniform);
    Caption(window, "Lblf_j", t.span);
    Caption(window, "Fra_trap", t.trapezoid);
    Caption(window, "Lblf_t", t.span);
    Caption(window, "Fra_punkt", t.point);
    Caption(window, "Lblf_p", t.span);
}

// Shared by the G, Q1 and Q2 windows: a change here shows in all three, while the Norwegian texts
// are written out per window.
constexpr const char* english_moment = "Moment loads (kNm, m)";
constexpr const char* english_uniform = "Uniform loads (kN/m)";
constexpr const char* english_trapezoid = "Trapezoidal loads (kN/m, m)";
constexpr const char* english_point = "Point loads (kN, m)";

}  // namespace

void Set_g_dialog_captions_eng(QWidget& window) {
    Set_captions(window, {"Permanent loads (G)", "cmd_e_last_clear", "Remove all loads", english_moment,
                          english_uniform, english_trapezoid, english_point, " Span"});
}

void Set_q1_dialog_captions_eng(QWidget& window) {
    Set_captions(window, {"Variable loads (Q1)", "cmd_n_last_clear", "Remove all loads", english_moment,
                          english_uniform, english_trapezoid, english_point, " Span"});
}

void Set_q2_dialog_captions_eng(QWidget& window) {
    Set_captions(window, {"Variable loads (Q2)", "cmd_n_last_clear", "Remove all loads", english_moment,
                          english_uniform, english_trapezoid, english_point, " Span"});
}

// The Q1 and Q2 windows' Norwegian frame captions differ from the G window's
// in two places ("(kNm ,m)" and a missing bracket); they are shown as written.
void Set_g_dialog_captions_nor(QWidget& window) {
    Set_captions(window, {"Permanente laster (G)", "cmd_e_last_clear", "Fjern alle laster",
                          "Moment laster (kNm, m)", "Jevn fordelte laster (kN/m)", "Trapes laster (kN/m)",
                          "Punkt laster (kN, m)", " Felt"});
}

void Set_q1_dialog_captions_nor(QWidget& window) {
    Set_captions(window, {"Variabel last (Q1)", "cmd_n_last_clear", "Fjern alle laster", "Moment laster (kNm ,m)",
                          "Jevn fordelte laster kN/m)", "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"});
}

void Set_q2_dialog_captions_nor(QWidget& window) {
    Set_captions(window, {"Variabel last (Q2)", "cmd_n_last_clear", "Fjern alle laster", "Moment laster (kNm ,m)",
                          "Jevn fordelte laster kN/m)", "Trapes laster (kN/m)", "Punkt laster (kN, m)", " Felt"});
}
