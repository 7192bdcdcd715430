// The event handling of the span-number boxes and the value boxes of the
// load windows.
#include <QString>
#include <cmath>
#include <optional>
#include <string>

#include <QPushButton>
#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/helpers.h"
#include "analysis/input_limits.h"
#include "common/format.h"
#include "common/number_text.h"
#include "loads/frm_load_window.h"
#include "loads/frm_load_window_tables.h"
#include "loads/messages.h"

#include "platform/controls.h"

namespace {

// The green marks both the box that has the focus and a box that was refused, so every path that
// accepts or skips a box on leaving it has to put the white back.
const QColor box_green = QColor::fromRgb(load_box_error_colour);
const QColor box_white = QColor::fromRgb(load_box_passed_colour);

// The run-time error an overflowing conversion raised; Input_error_message
// shows nothing for it.
constexpr int overflow_error = 6;

// Only the space character is stripped. A text made of spaces alone comes back empty, which is how
// Span_change recognises a blanked span number.
QString Without_leading_blanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    return text.mid(i);
}

// Whether a text left unchanged holds a value its box accepts: a span
// number of 1 or more within 16 bits, or any number.
bool Valid_span_text(const QString& text) {
    std::string number_text = text.toStdString();
    const std::optional<float> value = Text_to_number(number_text);
    if (!value) return false;
    // With the default rounding mode halves go to the even neighbour: 0.5 becomes 0 and fails, 1.5
    // becomes 2 and passes, 32767.4 becomes 32767 and passes.
    const double rounded = std::nearbyint(static_cast<double>(*value));
    return rounded >= 1.0 && rounded <= 32767.0;
}

// Tests only that the text is a number. The limits of the quantity are applied in
// Value_lost_focus, to boxes that were edited or still hold a refused text.
bool Valid_value_text(const QString& text) {
    std::string number_text = text.toStdString();
    return Text_to_number(number_text).has_value();
}

}  // namespace

// --- state of a visit --------------------------------------------------------------

bool Load_window::Unchanged(Load_kind kind, int column, int16_t index) const {
    const size_t k = static_cast<size_t>(kind), c = static_cast<size_t>(column), r = static_cast<size_t>(index);
    if (edited_[k][c][r]) return false;
    // The comparison matters when the program has replaced a refused text: the new text differs
    // from the stored one, so the box counts as unchanged again.
    return !(refused_[k][c][r] && Box(kind, column, index)->text() == refused_text_[k][c][r]);
}

// Closes a visit to a box. It stores the text as it stands at the call, so call it after any
// Set_text that rewrites the box, and after Unchanged, whose answer it resets.
void Load_window::Mark_refused(Load_kind kind, int column, int16_t index, bool refused) {
    const size_t k = static_cast<size_t>(kind), c = static_cast<size_t>(column), r = static_cast<size_t>(index);
    edited_[k][c][r] = false;
    refused_[k][c][r] = refused;
    refused_text_[k][c][r] = refused ? Box(kind, column, index)->text() : QString();
}

// --- binding ----------------------------------------------------------------------

void Load_window::Bind_span_boxes(Load_kind kind) {
    for (int16_t i = 0; i < Load_box_rows(kind); ++i) {
        Text_box* box = Box(kind, load_col::span, i);
        box->GotFocus = [this, kind, i] { Span_got_focus(kind, i); };
        box->KeyPress = [this, kind, i](int16_t& key) { Span_key_press(kind, i, key); };
        box->Change = [this, kind, i] { Span_change(kind, i); };
        box->LostFocus = [this, kind, i] { Span_lost_focus(kind, i); };
        // Qt emits textEdited for the user's typing but not for setText, so texts the program
        // writes do not count as edits.
        connect(box, &QLineEdit::textEdited, this,
                [this, kind, i] { edited_[static_cast<size_t>(kind)][load_col::span][static_cast<size_t>(i)] = true; });
    }
}

void Load_window::Bind_value_boxes(Load_kind kind) {
    // Column 0 is left to Bind_span_boxes. Value boxes get no Change handler, so emptying one has
    // no effect on the rest of its row.
    for (int column = 1; column < Load_box_columns(kind); ++column) {
        for (int16_t i = 0; i < Load_box_rows(kind); ++i) {
            Text_box* box = Box(kind, column, i);
            box->GotFocus = [this, kind, column, i] { Value_got_focus(kind, column, i); };
            box->KeyPress = [this, kind, column, i](int16_t& key) { Value_key_press(kind, column, i, key); };
            box->LostFocus = [this, kind, column, i] { Value_lost_focus(kind, column, i); };
            connect(box, &QLineEdit::textEdited, this, [this, kind, column, i] {
                edited_[static_cast<size_t>(kind)][static_cast<size_t>(column)][static_cast<size_t>(i)] = true;
            });
        }
    }
}

// --- span-number boxes -----------------------------------------------------------

void Load_window::Span_got_focus(Load_kind kind, int16_t index) { Value_got_focus(kind, load_col::span, index); }

// An empty span number means the frame has no further rows to enter, so Enter skips ahead: to the
// next frame, or to OK from the point frame, which ends the order. A filled one leads to the first
// value of its row.
void Load_window::Span_key_press(Load_kind kind, int16_t index, int16_t& key) {
    Text_box* box = Box(kind, load_col::span, index);
    QWidget* first_value = Box(kind, 1, index);
    if (kind == Load_kind::point)
        Load_box_keypress(box, first_value, nullptr, nullptr, Cmdok, key, "fb_slast");
    else
        Load_box_keypress(box, first_value, nullptr, Next_frame_first(kind), nullptr, key, "fb_linje");
}

void Load_window::Span_change(Load_kind kind, int16_t index) {
    // While the program itself is filling the boxes, a span text that is empty for a moment must
    // not wipe the values beside it.
    if (data_loading) return;
    Text_box* box = Box(kind, load_col::span, index);
    if (!Without_leading_blanks(box->text()).isEmpty()) return;
    // This runs on each change, not on leaving the box, so deleting the last digit of a span
    // number empties the row's values at once.
    for (int column = 1; column < Load_box_columns(kind); ++column) Box(kind, column, index)->Set_text(QString());
    // The fourth uniform row keeps its colour.
    if (!(kind == Load_kind::uniform && index == 3)) box->Set_back_colour(box_white);
}

void Load_window::Span_lost_focus(Load_kind kind, int16_t index) {
    Text_box* box = Box(kind, load_col::span, index);
    const QString text = box->text();
    // Read before any Mark_refused call below, since each of them clears the edited flag.
    const bool unchanged = Unchanged(kind, load_col::span, index);
    if (text.isEmpty()) {
        box->Set_back_colour(box_white);
        Mark_refused(kind, load_col::span, index, false);
        return;
    }
    // Visited but not edited: a valid entry stands as it is (nothing is
    // stored or rewritten) and counts as accepted; any other goes through
    // the check below.
    if (unchanged && Valid_span_text(text)) {
        box->Set_back_colour(box_white);
        load_input_error = false;
        Mark_refused(kind, load_col::span, index, false);
        return;
    }

    // Keeps the typed text as the refused one, so leaving the box again without an edit runs the
    // check again instead of letting the text through.
    auto refuse = [&](int error) {
        box->Set_back_colour(box_green);
        Refuse_input(load_input_error);
        Input_error_message(error);
        Mark_refused(kind, load_col::span, index, true);
        box->setFocus(Qt::OtherFocusReason);
    };
    std::string number_text = text.toStdString();
    const std::optional<float> value = Text_to_number(number_text);
    if (!value) return refuse(type_mismatch_error);
    // A number can be valid and still not fit 16 bits, such as 40000; that case is refused without
    // a message.
    const std::optional<int16_t> whole = Whole_number_16(*value);
    if (!whole) return refuse(overflow_error);

    const int16_t span = *whole;
    // Table rows count from 1, box rows from 0. The number is stored before the test for 1 or
    // more, so a 0 that is refused below is in the table too.
    Tables_of(group_).Span(kind, index + 1) = span;
    box->Set_text(QString::fromStdString(Format(span, "0")));
    box->Set_back_colour(box_white);
    load_input_error = false;
    if (span >= 1) {
        Mark_refused(kind, load_col::span, index, false);
        return;
    }
    Refuse_input(load_input_error);
    // The box was rewritten above, so the refused text is the formatted one: an entry of 00 is
    // remembered as 0.
    Mark_refused(kind, load_col::span, index, true);
    box->setFocus(Qt::OtherFocusReason);
    box->Set_back_colour(box_green);
    Show_message(102);
}

// --- value boxes -------------------------------------------------------------------

void Load_window::Value_got_focus(Load_kind kind, int column, int16_t index) {
    Text_box* box = Box(kind, column, index);
    box->Set_back_colour(box_green);
    // With everything selected, typing replaces the old entry. The span-number boxes use this
    // handler as well.
    box->Select_all();
}

void Load_window::Value_key_press(Load_kind kind, int column, int16_t index, int16_t& key) {
    Text_box* box = Box(kind, column, index);
    const int last_column = Load_box_columns(kind) - 1;
    const int last_row = Load_box_rows(kind) - 1;
    // The target depends on the position: right within the row, then the span number of the next
    // row, then out of the frame. With 5 columns last_column is 4, so columns 1 to 3 move right
    // and column 4 leaves the row. Empty value boxes are passed like filled ones.
    if (column < last_column) {
        Load_box_keypress(box, Box(kind, column + 1, index), nullptr, nullptr, nullptr, key, "mb_linje");
    } else if (index < last_row) {
        Load_box_keypress(box, nullptr, Box(kind, load_col::span, index + 1), nullptr, nullptr, key, "sb_linje");
    } else if (kind == Load_kind::point) {
        Load_box_keypress(box, nullptr, nullptr, nullptr, Cmdok, key, "sb_slast");
    } else {
        Load_box_keypress(box, nullptr, nullptr, Next_frame_first(kind), nullptr, key, "sb_frame");
    }
}

void Load_window::Value_lost_focus(Load_kind kind, int column, int16_t index) {
    Text_box* box = Box(kind, column, index);
    const QString text = box->text();
    const bool unchanged = Unchanged(kind, column, index);
    if (text.isEmpty()) {
        box->Set_back_colour(box_white);
        Mark_refused(kind, column, index, false);
        return;
    }
    // Skipping the re-read keeps the stored precision: a value read as 2.346 is shown as 2.35, and
    // a mere visit leaves 2.346 in the table.
    if (unchanged && Valid_value_text(text)) {
        box->Set_back_colour(box_white);
        load_input_error = false;
        Mark_refused(kind, column, index, false);
        return;
    }

    std::string number_text = text.toStdString();
    // The kind and column decide which quantity the box holds, and with it the limits and the
    // wording of a refusal.
    const Limited_quantity quantity = Load_value_quantity(kind, column);
    const Typed_value read = Read_typed_value(number_text, quantity);
    const std::optional<float> value = read.value;
    if (!value) {
        box->Set_back_colour(box_green);
        Refuse_input(load_input_error);
        Typed_refusal_message(read.refusal, quantity);
        Mark_refused(kind, column, index, true);
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached only by an accepted value, so a refused entry leaves the table's previous value in
    // place.
    Tables_of(group_).Value(kind, column, index + 1) = *value;
    // The text is written with the decimal separator in force and two decimals, while the table
    // keeps the value as read.
    box->Set_text(QString::fromStdString(Format(*value, "0.00", Decimal_separator())));
    box->Set_back_colour(box_white);
    load_input_error = false;
    Mark_refused(kind, column, index, false);
}
