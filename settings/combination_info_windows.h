#pragma once
// The load-combination information windows: one small read-only window per
// annex that shows the expressions 6.10a and 6.10b of the ultimate limit
// state and 6.14b of the serviceability state, written with the annex's
// factors; the window of the user factors ("Use") explains those instead.
// They change nothing and run no analysis.

#include <QDialog>
#include <string_view>
#include <vector>

#include "platform/twips_layout.h"

class QGroupBox;
class QLabel;
class QPushButton;

// Shows, modal and with no owner, the window of the annex in `annex`; any
// other code opens nothing.
void Show_combination_info_window();

// Design rectangles (twips) and texts of one window.
struct Combination_info_kind {
    const char* annex;        // "Euc", "Nor", "Swe", "Den", "Uk ", "Fin", "Use"
    const char* window_name;  // "frm_V_loadcomb_ec"
    bool user;                // the window of the user factors
    double client_width, client_height;
    Twips_rect frame3, frame1, uls, sls, ok, label9, label10;
    double label_610a_left;  // 120 (90 in the Swedish window)
    double expr_610a_left;   // 960 (945 in the Norwegian window)
    double expr_610a_top;    // 240 (270 in the Norwegian window)
    double label_614b_left;  // 120 (135 in the UK window)
    const char* expr_610a;
    const char* expr_610b;
    const char* expr_614b;
    // English, then Norwegian where the window has both (nullptr otherwise).
    const char* caption;
    const char* label9_text;
    const char* label10_text;
    const char* caption_no;
    const char* label9_no;
    const char* label10_no;
};

// The seven windows, in the order Euc, Nor, Swe, Den, Uk, Fin, Use.
const std::vector<Combination_info_kind>& Combination_info_kinds();
const Combination_info_kind* Combination_info_kind_of(std::string_view annex_code);

class Combination_info_window : public QDialog {
    Q_OBJECT
public:
    // Loads the window: its design geometry and its layout rules, the EC and
    // the user window sized from the main window's outer width (twips).
    Combination_info_window(const Combination_info_kind& kind, double main_width, QWidget* owner = nullptr);

    // Sets the caption and the explanation texts by `lang`; runs whenever
    // the window becomes active.
    void Form_Activate();

    const Combination_info_kind& Kind() const { return kind_; }
    Twips_rect Twips(const QWidget* control) const { return layout_.Twips(control); }

    QGroupBox* Frame3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Command1 = nullptr;
    // The annex windows.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Fra_uls = nullptr;
    QGroupBox* Fra_sls = nullptr;
    QLabel* Lbl_610a = nullptr;
    QLabel* Lbl_610a_expr = nullptr;
    QLabel* Lbl_610b = nullptr;
    QLabel* Lbl_610b_expr = nullptr;
    QLabel* Lbl_614b = nullptr;
    QLabel* Lbl_614b_expr = nullptr;
    // The user window.
    QLabel* Label11 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Lbl_loads_heading = nullptr;
    QLabel* Lbl_combination_heading = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Create_annex_controls();
    void Create_user_controls();
    void Form_Load(double main_width);
    QLabel* Add_label(QWidget* parent, const char* name, const char* text, const Twips_rect& r);

    const Combination_info_kind& kind_;
    Twips_layout layout_;
};
