#pragma once
// The psi0 category windows: a read-only table of the psi0 values of the
// annex in use, opened from the setup window.
//
// One window per annex but the user factors ("Use"). Each lists the imposed
// load categories A to G and the snow, ice and wind rows of its annex with
// the psi0 value the annex recommends. The texts and values are fixed: the
// windows read nothing of the design-code settings but the language (the
// Norwegian window only) and the size of the main window, and change nothing.

#include <QDialog>
#include <string_view>
#include <vector>

#include "platform/twips_layout.h"

class QGroupBox;
class QLabel;
class QPushButton;

// Opens the psi0 window of the annex in `annex`; the user factors ("Use")
// have no such window and nothing opens.
void Show_psi0_window();

// One row of a psi0 window: its two labels, its texts and its value.
struct Psi0_row {
    const char* text_label;   // "Lbl_a"
    const char* value_label;  // "Lbl_a_psi0"
    const char* english;
    const char* norwegian;   // nullptr where the window has English only
    const char* value;       // "psi0 = 0.7"
    double height = 300;     // of the text label, twips
    double gap_above = 100;  // between this row and the one above, twips
};

// What one annex's window is made of.
struct Psi0_window_kind {
    const char* annex;        // "Euc", "Swe", "Nor", "Fin", "Den", "Uk "
    const char* window_name;  // "frm_V_build_cat_ec"
    double w, h, p, t;        // window, picture box height and top factors
    const char* ok_name;      // "Cmd_ok" ("Comd_ok" in the Danish window)
    double ok_width;
    bool narrow_rows;  // rows in Arial Narrow (Finland)
    const char* caption;
    const char* frame_caption;
    const char* caption_no;  // nullptr: English only
    const char* frame_caption_no;
    std::vector<Psi0_row> rows;
};

// The six windows, in the order Euc, Swe, Nor, Fin, Den, Uk.
const std::vector<Psi0_window_kind>& Psi0_window_kinds();
// The window of an annex code, or nullptr ("Use" and unknown codes).
const Psi0_window_kind* Psi0_window_kind_of(std::string_view annex_code);

class Psi0_window : public QDialog {
    Q_OBJECT
public:
    // Loads the window: lays it out from the main window's outer size (twips)
    // and sets the value captions.
    Psi0_window(const Psi0_window_kind& kind, double main_width, double main_height, QWidget* owner = nullptr);

    // Sets the row texts, the window's caption and the frame's caption; runs
    // whenever the window becomes active.
    void Form_Activate();

    const Psi0_window_kind& Kind() const { return kind_; }
    Twips_rect Twips(const QWidget* control) const { return layout_.Twips(control); }

    QGroupBox* Fra_build_cat = nullptr;
    QWidget* Pic_build_cat = nullptr;
    struct Row_labels {
        QLabel* text = nullptr;
        QLabel* value = nullptr;
    };
    std::vector<Row_labels> rows;
    QPushButton* ok = nullptr;  // Cmd_ok or Comd_ok

protected:
    void changeEvent(QEvent* event) override;

private:
    void Form_Load(double main_width, double main_height);

    const Psi0_window_kind& kind_;
    Twips_layout layout_;
};
