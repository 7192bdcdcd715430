/*
 * Draws the beam sketch by walking the spans from left to right, adding up drawn widths from the
 * left margin x0. Plot_beam_geometry fills span_draw_width first, because the three drawing steps
 * after it take their x positions from that array. The number and dimension steps use the scale
 * already on the picture; the support step works in pixels and sets the 0 to 100 scale when it
 * ends, so it comes last.
 */
#include "views/beam_sketch.h"

#include <QPoint>
#include <QString>
#include <algorithm>
#include <vector>

#include "analysis/data_model.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/canvas.h"
#include "views/load_pictures.h"

namespace {

// The vertices of the sketch's roller triangle s pixels wide: apex first.
std::vector<QPoint> Make_support_points(float s) {
    const int h = Nearest(Triangle_height(s));
    return {QPoint(Nearest(s / 2.0), 0), QPoint(Nearest(s), h), QPoint(0, h)};
}

}  // namespace

void Set_span_draw_widths(const float& margin) {
    // The divisor is 5 whatever the span count: with margin 10 a two-span beam ends at 10 + 2 * 16
    // = 42, and a five-span beam reaches 90.
    const float w = 100.0f - 2.0f * margin;
    for (int i = 1; i <= Span_count(); ++i) span_draw_width[i] = w / 5.0f;
}

void Plot_beam_geometry(Canvas& picture, const float& x0, const float& y) {
    // With y = 90 the beam line lies at 85, and the dimension line at 85 - 47 - 2 = 36.
    const float yb = y - 5.0f;
    Set_span_draw_widths(x0);
    Draw_span_numbers(picture, x0, yb);
    Label_span_lengths(picture, x0, yb - 47.0f);
    Draw_beam_and_supports(picture, x0, yb);
}

void Draw_span_numbers(Canvas& picture, const float& x0, const float& y) {
    float xs = x0;
    for (int i = 1; i <= Span_count(); ++i) {
        const float xe = xs + span_draw_width[i];
        picture.Set_current(xe - span_draw_width[i] / 2.0f, y + 18.0f);
        picture.Print(QString::fromStdString(Format(i, " 0 ", Decimal_separator())));
        picture.Line(xs, y, xe, y);
        xs = xe;
    }
}

void Label_span_lengths(Canvas& picture, const float& x0, const float& y) {
    // xe starts at x0, so without spans both extension lines fall on the left end.
    float xs = x0, xe = x0, total = 0.0f;
    for (int i = 1; i <= Span_count(); ++i) {
        xe = xs + span_draw_width[i];
        total += ffl_s[i];
        picture.Line(xs, y - 2.0f, xe, y - 2.0f);
        xs = xe;
    }
    picture.Line(x0, y - 6.0f, x0, y + 16.0f);
    picture.Line(xe, y - 6.0f, xe, y + 16.0f);
    // Each tick is centred on the dimension line: y - 6 to y + 2 has its middle at y - 2.
    picture.Line(x0 - 0.7f, y - 6.0f, x0 + 0.7f, y + 2.0f);
    picture.Line(xe - 0.7f, y - 6.0f, xe + 0.7f, y + 2.0f);
    // A refused length leaves no total: it would add a length that does not count.
    if (span_input_error) return;
    picture.Set_current((xe + x0) / 2.0f - 4.0f, y + 14.0f);
    picture.Print(QString::fromStdString(Format(total, " 0.000 ", Decimal_separator())));
}

void Draw_support_symbol(Canvas& picture, double x, double y, float s) {
    std::vector<QPoint> pts = Make_support_points(s);
    // The template's apex is at s / 2, so taking s / 2 off puts it on x: for s = 8 the corners
    // land at x - 4 and x + 4.
    for (QPoint& p : pts) p = QPoint(Nearest(x + p.x() - s / 2.0), Nearest(y + p.y()));
    picture.Polygon(pts, Qt::WindingFill);
    const double h = Triangle_height(s);
    picture.Line(x - 10, y + h, x + 10, y + h);
}

void Draw_beam_and_supports(Canvas& picture, const float& x0, const float& y) {
    float xp = x0;
    const int nodes = std::min<int>(nnodes, max_spans + 1);
    for (int j = 1; j <= nodes; ++j) {
        // Advanced before the code is looked at, so a node skipped below still moves the later
        // ones along.
        if (j > 1) xp += span_draw_width[j - 1];
        picture.Set_scale_mode(Scale_mode::pixels);
        picture.Set_fill_style(Fill_style::solid);
        picture.Set_fill_color(Qb_colour(0));
        picture.Set_draw_width(1);
        const double H = picture.Scale_height(), W = picture.Scale_width();
        // Pixel y counts down from the top while the sketch's y counts up: H = 200 and y = 85 give
        // 200 - 170 = 30.
        const double px = W / 100.0 * xp, py = H - H / 100.0 * y;
        picture.Set_current(px, py);
        const std::string& code = sup_type[j];
        if (code == "F") {
            picture.Set_current(px - 8, py);
        } else if (code == "R") {
            Draw_support_symbol(picture, px, py, 8);
            picture.Set_current_x(picture.Current_x() - 15);
        } else if (code == "I") {
            Draw_support_lines(picture, px, py, static_cast<int16_t>(j));
            picture.Set_current_x(picture.Current_x() - 15);
        } else {
            continue;  // an unknown code: no symbol and no number
        }
        // The node number two pixels under where the symbol left the position,
        // printed as a number is printed: a blank, the digits, a blank.
        picture.Set_current_y(picture.Current_y() + 2);
        picture.Print(QStringLiteral(" %1 ").arg(j));
    }
    Set_scale(picture, 0, 100, 100, 0);
}
