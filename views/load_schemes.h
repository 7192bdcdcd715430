#pragma once
// The two load-combination schemes and their windows.
//
// frm_V_comb1 (load mode 1): a row of boxes for G, one for Q1 and one for Q2,
// each with a box on every span, over a line sketch of the beam with its
// numbered spans and supports: the three groups act together on the whole
// beam in the one load case.
//
// frm_V_comb2 (load mode 2): a row for G, one row per Q1 case with boxes on
// the spans that carry Q1 in it (case k is arrangement k + 1 of the
// analysis; arrangement 1 has no Q1), a row for Q2 and the beam sketch.
//
// Both draw in the user scale (0, 100)-(100, 0) of their picture; neither
// shows a load value. The main window shows them modal, made anew for every
// showing, for 2 to 5 spans.

#include <QDialog>
#include <QString>

class Canvas;
class Picture_box;
class QGroupBox;
class QPushButton;

// Box width (the drawn span width) of the two schemes: mode 1 for 2..5
// spans as drawn, for another count its 70 units shared equally; mode 2 the
// 72 units from x 28 to the right edge shared equally.
float Total_load_box_width(int spans);
float Pattern_box_width(int spans);

// The rows of the pattern scheme in user units for spans and the y under
// the header: the box width (the beam from x 28 to 100), the G row's lower
// edge (85 unless the header reaches lower), the row pitch (5, or the
// height of a label line where that is more, less only where the rows would
// run under the picture), the Q2 row and the beam line 5 under it.
struct Pattern_rows {
    float width = 0, height = 2.0f, g_row = 85.0f, pitch = 5.0f, q2_row = 0, beam = 0, beam_gap = 5.0f;
};
Pattern_rows Pattern_scheme_rows(int spans, double header_bottom, double label_height);

// count boxes side by side, the first with its lower-left corner at (x, y),
// each w wide and h high, outlined black and filled with the picture's fill
// colour (solid); none when count < 1.
void Draw_load_boxes(Canvas& picture, float x, float y, int count, float w, float h);

// The scheme of mode 1 (the header, three rows, beam, spans and supports).
void Draw_total_load_scheme(Canvas& picture);
// The scheme of mode 2 for the current nspans (2..5; nothing for others).
void Draw_load_pattern_scheme(Canvas& picture);

// The two header lines of mode 2 from the current point, x = 1 for both.
void Write_pattern_header(Canvas& picture);

// Caption of the mode-2 window for nspans and lang; empty outside 2..5.
QString Pattern_window_caption();

class Total_load_scheme_window : public QDialog {
    Q_OBJECT
public:
    explicit Total_load_scheme_window(QWidget* owner = nullptr);

    QGroupBox* Fra_loadcomb1 = nullptr;
    Picture_box* Pic_loadcomb1 = nullptr;
    QPushButton* Cmdok = nullptr;

    // Draws the scheme, then the caption by language.
    void Form_Activate();

protected:
    bool event(QEvent* event) override;

private:
    void Form_Load();
};

class Load_pattern_scheme_window : public QDialog {
    Q_OBJECT
public:
    explicit Load_pattern_scheme_window(QWidget* owner = nullptr);

    QGroupBox* Fra_loadcomb2 = nullptr;
    Picture_box* Pic_loadcomb2 = nullptr;
    QPushButton* Cmdok = nullptr;

    // Lays the window out for the span count and draws the scheme.
    void Form_Activate();

protected:
    bool event(QEvent* event) override;

private:
    void Form_Load();
    // Caption and sizes from the factors of the span count.
    void Layout_pattern_window(double window_height, double frame_height, double frame_top, double picture_height,
                               double picture_top, double button_gap);
};

// load_mode 1: the total-load scheme, else the pattern scheme; modal over
// owner until its OK or close box.
void Show_load_scheme_window(QWidget* owner);
