#pragma once
// The twelve user-defined load factors of the annex "Use": their boxes in the
// setup window, the check of an entry, and the example window
// frm_V_info_ULS.
//
// A box's name is Txtlf, the load group (E = G, N = Q1, N_2 = Q2), the limit
// state (bruk = serviceability, brudd = ultimate) and the design situation
// (a, b); its factor is the member of user_lf of the same name without Txt.

#include <QDialog>
#include <array>

#include "analysis/data_model.h"

class QLabel;
class Text_box;

struct User_factor_box {
    const char* name;                  // "TxtlfE_brudd_a"
    float User_load_factors::*factor;  // &User_load_factors::lfE_brudd_a
    int frame;                         // 0: Fra_uls_a, 1: Fra_uls_b
    int row;                           // 0: G, 1: Q1, 2: Q2
    bool uls;                          // the ULS column (else SLS)
};

// The boxes in the order the setup window's activation fills them: the
// a-frame's G, Q1 and Q2 (each ULS, then SLS), then the b-frame's.
const std::array<User_factor_box, 12>& User_factor_boxes();

// A box gained the focus: green with its whole text selected, unless
// data_loading is raised.
void Factor_box_got_focus(Text_box& box);

// The entry of a box that lost the focus. A text the user changed is read
// with Text_to_number and rewritten as "0.00"; an unchanged text stands for
// the stored factor (which it may show rounded).
// - A factor above 0.01 (as 32-bit floats) is stored in `value`, the box
//   turns white, load_input_error is lowered and the analysis runs; true.
// - A factor of 0.01 or less is refused with message 102 (in the language of
//   lang): load_input_error is raised, which blocks the analysis, the focus
//   goes back to the box, and `value` keeps the last accepted factor, so no
//   analysis, project or default-data file ever takes the refused one.
// - A text that is no number: the input-error message, the flag raised, the
//   focus back in the box, `value` unchanged.
// Returns whether the entry was accepted.
bool Check_factor_text(float& value, Text_box& box);

// The example window of user-defined factors: a table of ultimate-limit-state
// load factors with its key, and a caption below it.
class frm_V_info_ULS : public QDialog {
    Q_OBJECT
public:
    explicit frm_V_info_ULS(QWidget* owner = nullptr);

    // Sets the caption under the picture.
    void Form_Activate();

    QLabel* Pic1 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
};
