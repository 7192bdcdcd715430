/*
 * Ties the twelve boxes for user-defined load factors to their members of User_load_factors,
 * checks what is typed in them and draws an example window. A box turns green in
 * Factor_box_got_focus; when it is left, Check_factor_text either stores the factor, turns the box
 * white and runs the analysis, or raises load_input_error and takes the focus back. frm_V_info_ULS
 * stands apart from this: its table holds fixed sample figures, not the user's factors.
 */
#include "settings/user_factors.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <string>

#include "analysis/driver.h"
#include "analysis/helpers.h"
#include "analysis/input_limits.h"
#include "analysis/services.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/controls.h"
#include "platform/style.h"
#include "platform/twips.h"

namespace {

const QColor green(0, 255, 0);
const QColor white(255, 255, 255);

// "Number is  <= 0 " / "Lastfaktor er 0 or negativ ".
constexpr int16_t factor_refused_message = 102;

// Shows nothing when the language is neither English nor Norwegian.
void Show_factor_message() {
    int16_t number = factor_refused_message;
    if (Is_english())
        services->Show_message_eng(number);
    else if (Is_norwegian())
        services->Show_message_nor(number);
}

// The example table, drawn at the size of Pic1: the ultimate-limit-state
// load factors of the two combinations of design loads, with the key of the
// load categories.
QPixmap Example_table(int width, int height) {
    QPixmap picture(width, height);
    // A new QPixmap has undefined content, so it is filled before anything is drawn.
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::black);
    const QFont normal = Program_font("Arial", 8);
    QFont bold = Program_font("Arial", 8, true);

    const int left = 4, top = 4;
    const int first = 180;  // the combination column
    // Whole pixels: a width of 360 gives (360 - 8 - 180) / 4 = 43, and `right` becomes 4 + 180 +
    // 172 = 356. Because `right` is built from the columns and not from the width, the horizontal
    // lines meet the last vertical one even when the division leaves a remainder.
    const int column = (width - 2 * left - first) / 4;
    const int row = 20;
    const int right = left + first + 4 * column;
    p.setFont(bold);
    p.drawText(QRect(left, top, width - 2 * left, row), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Load factors \u03b3f for ULS"));

    const int table_top = top + row + 4;
    const char* cells[3][5] = {{"Combination of design loads", "G", "Q", "E", "D"},
                               {"a)", "1.3", "1.3", "0.7", "1.0"},
                               {"b)", "1.0", "1.0", "1.3", "1.0"}};
    for (int r = 0; r < 3; ++r) {
        p.setFont(r == 0 ? bold : normal);
        const int y = table_top + r * row;
        p.drawText(QRect(left + 4, y, first - 8, row), Qt::AlignLeft | Qt::AlignVCenter, cells[r][0]);
        for (int c = 1; c < 5; ++c)
            p.drawText(QRect(left + first + (c - 1) * column, y, column, row), Qt::AlignCenter, cells[r][c]);
    }
    for (int r = 0; r <= 3; ++r) p.drawLine(left, table_top + r * row, right, table_top + r * row);
    p.drawLine(left, table_top, left, table_top + 3 * row);
    // Five lines bound the four factor columns; the left edge is drawn separately because the
    // first column has its own width.
    for (int c = 0; c <= 4; ++c)
        p.drawLine(left + first + c * column, table_top, left + first + c * column, table_top + 3 * row);

    p.setFont(normal);
    // The key starts at 28 + 60 + 8 = 96 and its four lines of 16 end at 160, so a picture lower
    // than that would cut it off.
    const int key_top = table_top + 3 * row + 8;
    const char* key[] = {"G = permanent load", "Q = variable functional load", "E = environmental load",
                         "D = deformation load"};
    for (int i = 0; i < 4; ++i)
        p.drawText(QRect(left, key_top + i * 16, width - 2 * left, 16), Qt::AlignLeft | Qt::AlignVCenter, key[i]);
    return picture;
}

}  // namespace

const std::array<User_factor_box, 12>& User_factor_boxes() {
    using U = User_load_factors;
    // An entry's index is 6 * frame + 2 * row, plus 1 for SLS: TxtlfN_bruk_b is 6 + 2 + 1 = 9.
    static const std::array<User_factor_box, 12> boxes = {{
        {"TxtlfE_brudd_a", &U::lfE_brudd_a, 0, 0, true},
        {"TxtlfE_bruk_a", &U::lfE_bruk_a, 0, 0, false},
        {"TxtlfN_brudd_a", &U::lfN_brudd_a, 0, 1, true},
        {"TxtlfN_bruk_a", &U::lfN_bruk_a, 0, 1, false},
        {"TxtlfN_2_brudd_a", &U::lfN_2_brudd_a, 0, 2, true},
        {"TxtlfN_2_bruk_a", &U::lfN_2_bruk_a, 0, 2, false},
        {"TxtlfE_brudd_b", &U::lfE_brudd_b, 1, 0, true},
        {"TxtlfE_bruk_b", &U::lfE_bruk_b, 1, 0, false},
        {"TxtlfN_brudd_b", &U::lfN_brudd_b, 1, 1, true},
        {"TxtlfN_bruk_b", &U::lfN_bruk_b, 1, 1, false},
        {"TxtlfN_2_brudd_b", &U::lfN_2_brudd_b, 1, 2, true},
        {"TxtlfN_2_bruk_b", &U::lfN_2_bruk_b, 1, 2, false},
    }};
    return boxes;
}

void Factor_box_got_focus(Text_box& box) {
    if (data_loading) return;
    box.Set_back_colour(green);
    box.Select_all();
}

bool Check_factor_text(float& value, Text_box& box) {
    // A text the user did not change since the program wrote it stands for
    // the stored factor, which it shows rounded (1.1475 as "1.15").
    float factor = value;
    if (box.isModified()) {
        std::string text = box.text().toStdString();
        const Typed_value read = Read_typed_value(text, Limited_quantity::user_factor);
        const std::optional<float> number = read.value;
        if (!number) {
            // Text_to_number leaves the text trimmed, with the system's separator.
            box.Set_text(QString::fromStdString(text));
            // Keeps the refused text marked as the user's. With the flag down, the next call would
            // take the stored factor instead, accept it and lower load_input_error while the box
            // still showed the bad text.
            box.setModified(true);
            Refuse_input(load_input_error);
            Typed_refusal_message(read.refusal, Limited_quantity::user_factor);
            box.setFocus(Qt::OtherFocusReason);
            return false;
        }
        factor = *number;
        // Only the display is rounded: 1.1475 typed is kept as 1.1475 and shown as "1.15", and
        // leaving the box again unchanged does not turn it into 1.15.
        box.Set_text(QString::fromStdString(Format(factor, "0.00", Decimal_separator())));
    }

    // Tests the unrounded factor, and an unchanged stored one as well. Written as a negation so
    // that a NaN is refused too. A 0.009 that was rewritten as "0.01" is refused again on the next
    // reading, because the limit itself does not pass.
    if (!(factor > 0.01f)) {
        // Still the user's entry: read again when the box is left again.
        box.setModified(true);
        Refuse_input(load_input_error);
        box.setFocus(Qt::OtherFocusReason);
        Show_factor_message();
        return false;
    }

    // The factor is stored and the flag lowered before the run, since a raised load_input_error
    // blocks the analysis. An unchanged text that passes starts a run too.
    value = factor;
    box.Set_back_colour(white);
    load_input_error = false;
    Run_calculation();
    return true;
}

// --- the example window ----------------------------------------------------------

frm_V_info_ULS::frm_V_info_ULS(QWidget* owner) : QDialog(owner) {
    setObjectName("frm_V_info_ULS");
    setWindowTitle("Example of user defined load factors");
    setFixedSize(Twips_to_pixels(5892), Twips_to_pixels(3804));

    Pic1 = new QLabel(this);
    Pic1->setObjectName("Pic1");
    Pic1->setGeometry(Twips_to_pixels(240), Twips_to_pixels(120), Twips_to_pixels(5412), Twips_to_pixels(2520));
    // Needs the geometry set above: the table is drawn to the label's current size, and a label
    // not yet sized would give the wrong column width.
    Pic1->setPixmap(Example_table(Pic1->width(), Pic1->height()));

    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(Twips_to_pixels(240), Twips_to_pixels(2760), Twips_to_pixels(5175), Twips_to_pixels(735));
    Label1 = new QLabel(Picture1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(0, 0, Twips_to_pixels(5055), Twips_to_pixels(615));
    // The label stays empty until Form_Activate is called.
    Label1->setWordWrap(true);
}

void frm_V_info_ULS::Form_Activate() { Label1->setText("The above table represents Partial Factors from DNV-OS-C101"); }
