/*
 * Shows, in a modal window, a sketch of how the permanent load and the variable loads are combined
 * for the current number of spans. Show_load_scheme_window picks the window by load_mode; its
 * constructor builds the frame, picture and OK button and gives them a first layout and a 0 to 100
 * scale. Each activation then clears the picture and draws it again, so the span count and
 * language are read afresh. The drawings stack rows of coloured boxes, one box per loaded span,
 * over a numbered beam whose support lines run up through the rows.
 */
#include "views/load_schemes.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "analysis/data_model.h"
#include "analysis/load_cases.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/canvas.h"
#include "platform/main_window_size.h"
#include "platform/picture_box.h"
#include "platform/run_guarded.h"
#include "platform/style.h"
#include "platform/twips.h"
#include "platform/twips_layout.h"

namespace {

const QColor blue(0, 0, 255);
const QColor green(0, 255, 0);
const QColor grey(192, 192, 192);
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

// The literals are UTF-8; the Norwegian header contains a letter outside ASCII that would be
// garbled if read in another encoding.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// A row label or header text: Arial size at (1, y), black.
void Print_at(Canvas& picture, double y, double size, const QString& text) {
    picture.Set_current_x(1);
    picture.Set_current_y(y);
    picture.Set_font_name("Arial");
    picture.Set_font_size(size);
    picture.Print(text);
}

// The beam line of n spans of width w from x0 at y, a white circle of
// radius r at y + 1 over each span's middle with its number " 0 " from
// (middle - 1.5, y + number_dy), and the support lines from top down to y - 2.
void Draw_beam_sketch(Canvas& picture, float x0, float y, int n, float w, float r, float number_dy, float top) {
    // Only the fill colour is set here. The circles need the solid fill style too, which both
    // callers have set through Fill_with for their last row of boxes.
    picture.Set_fill_color(white);
    picture.Set_fore_color(black);
    for (int i = 1; i <= n; ++i) {
        const float xs = x0 + static_cast<float>(i - 1) * w;
        picture.Line(xs, y, x0 + static_cast<float>(i) * w, y);
        const float middle = xs + w / 2.0f;
        picture.Set_current_x(middle);
        picture.Circle(middle, y + 1.0f, r, black);
        picture.Set_current(middle - 1.5f, y + number_dy);
        picture.Set_font_name("Arial");
        picture.Set_font_size(7);
        picture.Print(QString::fromStdString(Format(i, " 0 ", Decimal_separator())));
    }
    // One line more than there are spans, as both beam ends have one: three spans give lines at
    // x0, x0 + w, x0 + 2w and x0 + 3w.
    for (int i = 1; i <= n + 1; ++i) {
        const float x = x0 + static_cast<float>(i - 1) * w;
        picture.Line(x, top, x, y - 2.0f);
    }
}

void Fill_with(Canvas& picture, const QColor& colour) {
    picture.Set_fill_style(Fill_style::solid);
    picture.Set_fill_color(colour);
}

}  // namespace

// Keeps the whole beam about 70 units wide whatever the count: 2 * 35 = 70, 3 * 23.3 = 69.9, 4 *
// 18 = 72. From the left edge at 27, four spans end at 99, just inside the picture. No spans gives
// width 0.
float Total_load_box_width(int spans) {
    switch (spans) {
    case 2: return 35.0f;
    case 3: return 23.3f;
    case 4: return 18.0f;
    case 5: return 14.0f;
    default: return spans > 0 ? 70.0f / static_cast<float>(spans) : 0.0f;
    }
}

float Pattern_box_width(int spans) {
    // The beam from x 28 to the right edge at 100, as four spans of 18 run;
    // wider spans would run past the edge.
    return spans > 0 ? 72.0f / static_cast<float>(spans) : 0.0f;
}

// Works from the top down: the G row follows from where the header ended, the pitch from the room
// left below it, and the Q2 row and the beam from the pitch. Each row value is the bottom edge of
// its boxes, with the label hanging from the top edge, which is why the height is subtracted from
// the label's top. A header ending at 86 puts the G label at 85, and one ending at 88 or higher
// puts it at 87.
Pattern_rows Pattern_scheme_rows(int spans, double header_bottom, double label_height) {
    Pattern_rows rows;
    rows.width = Pattern_box_width(spans);
    // The G label's top 1 unit under the header, at 87 where there is room.
    rows.g_row = static_cast<float>(std::min(87.0, header_bottom - 1.0)) - rows.height;
    // The lowest ink, the support lines' ends 2 under the beam, at 1 at least;
    // the pitch of 5, or one label line where a label is taller (a low
    // picture), closed up only when the rows would not fit.
    const int rows_below_g = std::max<int>(Arrangement_count(static_cast<int16_t>(spans)), 1);
    // The 2 is the length by which Draw_beam_sketch carries the support lines below the beam, so
    // the two values must change together.
    const float lowest_q2 = 1.0f + 2.0f + rows.beam_gap;
    // With 24 units of room and 6 rows below G the pitch is 4, even though 5 is wanted; with 36
    // units the wanted 5 is used. The count of rows is at least 1, so the division is always
    // defined.
    rows.pitch = std::min(std::max(5.0f, static_cast<float>(label_height)),
                          (rows.g_row - lowest_q2) / static_cast<float>(rows_below_g));
    // The rows below G are the Q1 rows, one fewer than the arrangements, and then the Q2 row. Q2
    // thus lies as many pitches under G as there are arrangements.
    rows.q2_row = rows.g_row - rows.pitch * static_cast<float>(rows_below_g);
    rows.beam = rows.q2_row - rows.beam_gap;
    return rows;
}

// Draws adjoining boxes with a black outline from x to the right. The fill colour is the caller's
// and must be set before the call; a count of zero draws nothing.
void Draw_load_boxes(Canvas& picture, float x, float y, int count, float w, float h) {
    picture.Set_fill_style(Fill_style::solid);
    float xs = x;
    for (int i = 1; i <= count; ++i) {
        picture.Line_box(xs, y, xs + w, y + h, black);
        xs += w;
    }
}

// --- mode 1 ------------------------------------------------------------------

void Draw_total_load_scheme(Canvas& picture) {
    const int n = Span_count();
    const bool nor = Is_norwegian();
    picture.Set_fore_color(black);
    picture.Set_current_y(95);
    picture.Set_font_name("Arial");
    picture.Set_font_size(8);
    picture.Set_current_x(1);
    picture.Print(nor ? Utf8("Den permanente last G er kombinert med den totale variable last")
                      : Utf8("The permanent load G is combined with the total variable load"));
    // Only x is set back, because Print has already moved the current point down to the next line.
    picture.Set_current_x(1);
    picture.Print(nor ? Utf8("Q1 + Q2 til ett lasttilfelle, som beskrevet nedenfor :")
                      : Utf8("Q1 + Q2 into one load case, as descibed below :"));

    const float w = Total_load_box_width(n);
    const float h = 4.0f, y = 60.0f, pitch = 10.0f;
    // `bottom` is the lower edge of the boxes; the label hangs from their upper edge, at bottom +
    // h.
    struct Row {
        float bottom;
        QColor colour;
        const char* eng;
        const char* nor;
    };
    // The bottoms come to 60, 50 and 40. With boxes 4 high, 6 units stay free between two rows for
    // the label of the lower one.
    const Row rows[3] = {
        {y, blue, "Permanent load G", "Permanent last G"},
        {y - pitch, green, "Variable load Q1", "Variabel last Q1"},
        {y - 2 * pitch, grey, "Variable load Q2", "Variabel last Q2"},
    };
    for (const Row& row : rows) {
        Print_at(picture, row.bottom + h, 7, Utf8(nor ? row.nor : row.eng));
        Fill_with(picture, row.colour);
        Draw_load_boxes(picture, 27.0f, row.bottom, n, w, h);
    }
    // The beam 30 units low: 60 - (10 - 4) * 5.
    Draw_beam_sketch(picture, 27.0f, y - (pitch - h) * 5.0f, n, w, 1.8f, 4.3f, y + h);
}

// --- mode 2 ------------------------------------------------------------------

void Write_pattern_header(Canvas& picture) {
    // The caller must have set the position, font and colour for the first line. The current point
    // is left under the second line, and the caller reads the end of the header from it.
    const bool nor = Is_norwegian();
    picture.Print(nor ? Utf8("Den permanente last G er kombinert med ulike variable")
                      : Utf8("The permanent load G is combined with different variable"));
    picture.Set_current_x(1);
    picture.Print(nor ? Utf8("lasttilfelle basert på Q1 og variabel last Q2 som beskrevet nedenfor:")
                      : Utf8("loadcases based upon Q1 and variable load Q2 as described below:"));
}

void Draw_load_pattern_scheme(Canvas& picture) {
    const int n = Span_count();
    // The scheme needs at least two spans; with fewer the picture is left untouched.
    if (n < 2) return;
    const bool nor = Is_norwegian();
    const int arrangements = Arrangement_count(static_cast<int16_t>(n));

    picture.Set_fore_color(black);
    picture.Set_current_y(95);
    picture.Set_font_name("Arial");
    picture.Set_font_size(8);
    picture.Set_current_x(1);
    Write_pattern_header(picture);
    // Print leaves the current point one line under the second header line.
    const double header_bottom = picture.Current_y();
    // The size must be that of the row labels before Text_height is asked, because the pitch is
    // worked out from the height of a label and not of the header text.
    picture.Set_font_size(7);
    const Pattern_rows rows = Pattern_scheme_rows(n, header_bottom, picture.Text_height());
    const float w = rows.width, h = rows.height, x0 = 28.0f, y = rows.g_row, pitch = rows.pitch;

    const char* g_label =
        n == 2 ? (nor ? "Permanent last, G" : "Permanent load, G") : (nor ? "Permanent last G" : "Permanent load G");
    Print_at(picture, y + h, 7, Utf8(g_label));
    Fill_with(picture, blue);
    Draw_load_boxes(picture, x0, y, n, w, h);

    // Row k shows arrangement k + 1, so arrangement 1 gets no row of its own. With four
    // arrangements, rows 1 to 3 show arrangements 2 to 4 and Q2 follows at the fourth pitch.
    for (int k = 1; k <= arrangements - 1; ++k) {
        const float bottom = y - pitch * static_cast<float>(k);
        Print_at(picture, bottom + h, 7,
                 (nor ? Utf8("Variabel last Q1 nr.") : Utf8("Variable load Q1 no.")) + QString::number(k));
        Fill_with(picture, green);
        // The loaded spans are numbered from 1, so span 3 gets its box at x0 + 2w. Each is drawn
        // by itself, which leaves a gap where a span between them carries no Q1.
        const Q1_arrangement loaded = Q1_spans_of_arrangement(static_cast<int16_t>(n), static_cast<int16_t>(k + 1));
        for (int i = 0; i < loaded.nloaded; ++i)
            Draw_load_boxes(picture, x0 + static_cast<float>(loaded.spans[static_cast<size_t>(i)] - 1) * w, bottom, 1,
                            w, h);
    }

    Print_at(picture, rows.q2_row + h, 7, Utf8(nor ? "Variabel last Q2" : "Variable load Q2"));
    Fill_with(picture, grey);
    Draw_load_boxes(picture, x0, rows.q2_row, n, w, h);

    // Drawn last, so the support lines run over the boxes of all rows, from the top of the G boxes
    // to 2 units under the beam.
    Draw_beam_sketch(picture, x0, rows.beam, n, w, 1.6f, 2.0f, y + h);
}

QString Pattern_window_caption() {
    static const char* const eng[] = {
        "Loadcombinations for a two span beam.", "Loadcombinations for a three span beam.",
        "Loadcombinations for a four span beam.", "Loadcombinations for a five span beam."};
    static const char* const nor[] = {
        "Lastkombinasjoner for en bjelke med to felt.", "Lastkombinasjoner for en bjelke med tre felt.",
        "Lastkombinasjoner for en bjelke med fire felt.", "Lastkombinasjoner for en bjelke med fem felt."};
    // The tables hold two to five spans, so n - 2 runs from 0 to 3. Below two spans the text is
    // empty, which tells the caller to keep the title it has.
    const int n = Span_count();
    if (n < 2) return {};
    return Utf8(Is_norwegian() ? nor[n - 2] : eng[n - 2]);
}

// --- the windows -------------------------------------------------------------

namespace {

Picture_box* Make_scheme_picture(QWidget* parent, const QString& name) {
    auto* picture = new Picture_box(parent, name);
    picture->Set_back_color(white);
    picture->Set_fore_color(black);
    // Qt fills the widget with the palette's Window colour before it is painted, so that colour
    // has to be made white as well as the picture's own back colour.
    picture->setAutoFillBackground(true);
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, white);
    picture->setPalette(palette);
    return picture;
}

// The sizes of a scheme window as fractions: the window of the main window's
// width (0.4) and height, the frame of the window, the picture of the frame;
// the OK button centred under the picture, button_gap twips lower.
struct Scheme_layout {
    double window_height, frame_width, frame_top, frame_height, picture_width, picture_top, picture_height, button_gap;
};

void Lay_out_scheme_window(QDialog& window, QWidget* frame, QWidget* picture, QPushButton* ok, const Scheme_layout& f) {
    double mw = 0, mh = 0;
    Main_window_size_twips(mw, mh);
    const double w = 0.4 * mw, h = f.window_height * mh;
    Resize_outer(window, w, h);
    const double fl = 0.02 * w, fw = f.frame_width * w, fh = f.frame_height * h;
    Place_in_twips(frame, {fl, f.frame_top * h, fw, fh});
    const double pt = f.picture_top * fh, ph = f.picture_height * fh;
    Place_in_twips(picture, {0.02 * fw, pt, f.picture_width * fw, ph});
    // The button's left is reckoned from the frame's left as inside the
    // frame, whichever of the frame and the window holds it.
    const double bw = Pixels_to_twips(ok->sizeHint().width()), bh = Pixels_to_twips(ok->sizeHint().height());
    // The button takes the size Qt suggests for its text. That hint is in pixels, hence the
    // conversion before it is mixed with the other measures.
    Place_in_twips(ok, {fl + fw / 2 - bw / 2, pt + ph + f.button_gap, bw, bh});
}

QPushButton* Make_ok_button(QWidget* parent, QDialog* window) {
    auto* ok = new QPushButton("OK", parent);
    ok->setObjectName("Cmdok");
    // Without this, Qt would let Enter press the button, as push buttons in a dialog are
    // auto-default unless told otherwise.
    ok->setAutoDefault(false);
    // accept() ends the exec() loop of the window. Passing the window as context ties the
    // connection to its lifetime.
    QObject::connect(ok, &QPushButton::clicked, window, [window] { window->accept(); });
    return ok;
}

}  // namespace

Total_load_scheme_window::Total_load_scheme_window(QWidget* owner) : QDialog(owner) {
    setObjectName("frm_V_comb1");
    setWindowTitle("Permanent- + total variable load");
    setFont(Program_font("Arial", 8));
    Fra_loadcomb1 = new QGroupBox(this);
    Fra_loadcomb1->setObjectName("Fra_loadcomb1");
    Pic_loadcomb1 = Make_scheme_picture(Fra_loadcomb1, "Pic_loadcomb1");
    // The button is a child of the frame here, whereas the pattern window holds its button itself.
    Cmdok = Make_ok_button(Fra_loadcomb1, this);
    // Must come last, as the layout places the frame, picture and button created above.
    Form_Load();
}

void Total_load_scheme_window::Form_Load() {
    Lay_out_scheme_window(*this, Fra_loadcomb1, Pic_loadcomb1, Cmdok, {0.4, 0.95, 0.03, 0.84, 0.95, 0.05, 0.8, 50});
    // The drawing functions count on this scale, with 0 at the bottom and 100 at the top.
    Set_scale(*Pic_loadcomb1, 0, 100, 100, 0);
}

void Total_load_scheme_window::Form_Activate() {
    // The same scheme drawn afresh, never over an earlier one.
    Pic_loadcomb1->Cls();
    Draw_total_load_scheme(*Pic_loadcomb1);
    setWindowTitle(Is_norwegian() ? "Permanent- + total variabel last" : "Permanent- + total variable load");
}

// The base class handles the event first and its result is returned unchanged. Activation comes
// when the window is shown and again whenever the user returns to it, so the drawing may run many
// times.
bool Total_load_scheme_window::event(QEvent* e) {
    const bool result = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Run_guarded([this] { Form_Activate(); });
    return result;
}

Load_pattern_scheme_window::Load_pattern_scheme_window(QWidget* owner) : QDialog(owner) {
    setObjectName("frm_V_comb2");
    setWindowTitle("Permanent- + different variable loads ");
    setFont(Program_font("Arial", 8));
    Fra_loadcomb2 = new QGroupBox(this);
    Fra_loadcomb2->setObjectName("Fra_loadcomb2");
    Pic_loadcomb2 = Make_scheme_picture(Fra_loadcomb2, "Pic_loadcomb2");
    Cmdok = Make_ok_button(this, this);
    Form_Load();
}

// A provisional layout that does not depend on the span count; Form_Activate replaces it when
// there are at least two spans.
void Load_pattern_scheme_window::Form_Load() {
    Lay_out_scheme_window(*this, Fra_loadcomb2, Pic_loadcomb2, Cmdok, {0.85, 0.9, 0.2, 0.9, 0.96, 0.02, 0.85, 200});
    Set_scale(*Pic_loadcomb2, 0, 100, 100, 0);
}

// The parameters come in another order than the fields of Scheme_layout: each height stands before
// its top here and after it there. All are doubles, so a swapped pair would compile without a
// word.
void Load_pattern_scheme_window::Layout_pattern_window(double window_height, double frame_height, double frame_top,
                                                       double picture_height, double picture_top, double button_gap) {
    const QString caption = Pattern_window_caption();
    if (!caption.isEmpty()) setWindowTitle(caption);
    Lay_out_scheme_window(
        *this, Fra_loadcomb2, Pic_loadcomb2, Cmdok,
        {window_height, 0.95, frame_top, frame_height, 0.96, picture_top, picture_height, button_gap});
}

void Load_pattern_scheme_window::Form_Activate() {
    struct Factors {
        double window_height, frame_height, frame_top, picture_top, picture_height, button_gap;
    };
    // One row per span count, from two to five. More spans mean more Q1 rows, so the window grows
    // from 0.45 to 0.89 of the main window's height.
    static const Factors factors[4] = {
        {0.45, 0.88, 0.02, 0.05, 0.8, 200},
        {0.55, 0.9, 0.02, 0.04, 0.83, 240},
        {0.75, 0.94, 0.02, 0.04, 0.88, 240},
        {0.89, 0.94, 0.02, 0.04, 0.88, 240},
    };
    const int n = Span_count();
    // Returns before the layout and the clearing, so with fewer than two spans the window stays as
    // it was.
    if (n < 2) return;
    const Factors& f = factors[n - 2];
    Layout_pattern_window(f.window_height, f.frame_height, f.frame_top, f.picture_height, f.picture_top, f.button_gap);
    // Clearing and drawing come after the layout, because the row pitch depends on how high a
    // label is in relation to the picture's final size.
    Pic_loadcomb2->Cls();
    Draw_load_pattern_scheme(*Pic_loadcomb2);
}

bool Load_pattern_scheme_window::event(QEvent* e) {
    const bool result = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Run_guarded([this] { Form_Activate(); });
    return result;
}

// Any mode other than 1 opens the pattern window. Each call builds a new window on the stack;
// exec() holds the caller until it is closed, and its child widgets are deleted with it.
void Show_load_scheme_window(QWidget* owner) {
    if (load_mode == 1) {
        Total_load_scheme_window window(owner);
        window.setWindowModality(Qt::ApplicationModal);
        window.exec();
    } else {
        Load_pattern_scheme_window window(owner);
        window.setWindowModality(Qt::ApplicationModal);
        window.exec();
    }
}
