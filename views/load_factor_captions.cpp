/*
 * Writes the factor line above a load picture in two variants, annex factors and user factors.
 * Each caption function passes Caption a lambda holding its factors; Caption sets the starting
 * state, picks the label pair and the height from the plotting flags, and calls the lambda, which
 * runs the matching line function. That function writes the label first and then the factors at
 * fixed offsets from x, with the shared `equation` deciding between the a and b values.
 */
#include "views/load_factor_captions.h"

#include <QColor>

#include "analysis/data_model.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/canvas.h"

namespace {

const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);

// Two decimals at all times, so 1.5 reads 1.50, or 1,50 where the separator is a comma.
QString Factor_text(float factor) { return QString::fromStdString(Format(factor, "##0.00", Decimal_separator())); }

// Every piece gets its own position, so the columns do not shift with the width of the text before
// them.
void Text_at(Canvas& picture, double x, double y, const QColor& colour, const QString& text) {
    picture.Set_fore_color(colour);
    picture.Set_current(x, y);
    picture.Print(text);
}

// The label of the line: black, 9 pt, at (x, y + 90).
void Write_label(Canvas& picture, float x, float y, const QString& label_nor, const QString& label_eng) {
    picture.Set_fore_color(black);
    picture.Set_font_size(9);
    picture.Set_current(x, y + 90.0f);
    picture.Set_font_bold(false);
    picture.Print(Is_english() ? label_eng : label_nor);
    // Size 7 is left set on purpose: the factor texts that follow set no size of their own.
    picture.Set_font_size(7);
}

// Position, colour and font before the group's line; the caller then writes
// the line of the group whose flag is raised.
void Start_caption(Canvas& picture, float x, float y) {
    picture.Set_current(x, y + 90.0f);
    picture.Set_fore_color(blue);
    picture.Set_font_name(QStringLiteral("Arial"));
    picture.Set_font_size(8);
}

// `line` takes the height and the Norwegian and English labels. With y 20 for G the label lands at
// 20 - 10 + 90 = 100, the same as 10 + 90 for Q1 and Q2.
template <class Line>
void Caption(Canvas& picture, float x, float y, Line&& line) {
    Start_caption(picture, x, y);
    if (plotting_q1) line(y, QStringLiteral("Variabel last Q1:"), QStringLiteral("Variable load Q1:"));
    if (plotting_q2) line(y, QStringLiteral("Variabel last Q2:"), QStringLiteral("Variable load Q2: "));
    // The G line stands 10 units lower: the G diagram's base is 10 higher.
    if (plotting_g) line(y - 10.0f, QStringLiteral("Permanent last (G):"), QStringLiteral("Permanent load (G):"));
    picture.Set_fore_color(black);
}

}  // namespace

void Draw_load_factor_line(Canvas& picture, const float& x, const float& y, const float& sls, const float& uls_610a,
                           const float& uls_610b, const QString& label_nor, const QString& label_eng) {
    Write_label(picture, x, y, label_nor, label_eng);
    // Any value other than "610a" selects the b label and the b factor.
    const bool a = equation == "610a";
    const float yf = y + 88.0f;
    Text_at(picture, x + 38.0f, yf, blue, QStringLiteral("SLS:"));
    Text_at(picture, x + 43.0f, yf, black, Factor_text(sls));
    Text_at(picture, x + 48.0f, yf, blue, QStringLiteral("ULS:"));
    Text_at(picture, x + 53.0f, yf, blue, a ? QStringLiteral("Eq. 6.10a:") : QStringLiteral("Eq. 6.10b:"));
    Text_at(picture, x + 63.0f, yf, black, Factor_text(a ? uls_610a : uls_610b));
}

void Draw_user_factor_line(Canvas& picture, const float& x, const float& y, const float& sls_a, const float& sls_b,
                           const float& uls_a, const float& uls_b, const QString& label_nor, const QString& label_eng) {
    Write_label(picture, x, y, label_nor, label_eng);
    // Here the choice switches the SLS factor too, not only the ULS one as in the annex line. The
    // last value stands at x + 80 instead of x + 63 to leave room for the longer design situation
    // text.
    const bool a = equation == "610a";
    const float yf = y + 88.0f;
    Text_at(picture, x + 35.0f, yf, blue, QStringLiteral("SLS:"));
    Text_at(picture, x + 40.0f, yf, black, Factor_text(a ? sls_a : sls_b));
    Text_at(picture, x + 55.0f, yf, blue, QStringLiteral("ULS:"));
    Text_at(picture, x + 62.0f, yf, blue,
            a ? QStringLiteral("Design situation a:") : QStringLiteral("Design situation b:"));
    Text_at(picture, x + 80.0f, yf, black, Factor_text(a ? uls_a : uls_b));
}

void Draw_load_factor_caption(Canvas& picture, const float& x, const float& y, const float& sls, const float& uls_610a,
                              const float& uls_610b) {
    // Capturing by reference holds because Caption calls the lambda before it returns. The line
    // must use yl, the height after the shift for G, and not the outer y.
    Caption(picture, x, y, [&](float yl, const QString& nor, const QString& eng) {
        Draw_load_factor_line(picture, x, yl, sls, uls_610a, uls_610b, nor, eng);
    });
}

void Draw_user_factor_caption(Canvas& picture, const float& x, const float& y, const float& sls_a, const float& sls_b,
                              const float& uls_a, const float& uls_b) {
    Caption(picture, x, y, [&](float yl, const QString& nor, const QString& eng) {
        Draw_user_factor_line(picture, x, yl, sls_a, sls_b, uls_a, uls_b, nor, eng);
    });
}
