/*
 * Draws the beam of the G picture from the span widths kept in span_w. Plot_beam fills that table
 * first, and the line, length, tick and support functions then each walk from the left margin and
 * add up the same widths, so their parts meet at the nodes. A function called on its own therefore
 * needs Scale_span_lengths to have run for the current spans and margin. The supports come last;
 * they switch to pixels and then restore the user scale.
 */
#include "views/load_pictures.h"

#include <QPoint>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/data_model.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/canvas.h"

namespace {

// Drawn width of each span in picture units (1..nspans).
std::array<float, 6> span_w{};

// The vertices of the roller triangle s pixels wide: apex first, the base
// h(s) below it.
std::vector<QPoint> Support_polygon_points(float s) {
    // For s = 6 the height is about 6.28, rounded to 6, which gives the points (3, 0), (6, 6) and
    // (0, 6).
    const int h = Nearest(Triangle_height(s));
    return {QPoint(Nearest(s / 2.0), 0), QPoint(Nearest(s), h), QPoint(0, h)};
}

}  // namespace

double Triangle_height(double s) {
    constexpr double pi = 3.1415927;
    return 60.0 * std::sin(pi / 180.0) * s;
}

// A value that is not finite becomes 0 and the rest are held within a million either way, so the
// cast to int cannot overflow. 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) {
    if (!std::isfinite(v)) return 0;
    if (v > 1.0e6) v = 1.0e6;
    if (v < -1.0e6) v = -1.0e6;
    return static_cast<int>(std::nearbyint(v));  // the default rounding: halves to even
}

const std::array<float, 6>& Beam_span_widths() { return span_w; }

// With margin 2 and spans of 4 and 6 m, 96 units are shared out as 38.4 and 57.6. A total of zero
// gives zero widths instead of a division by zero. Entries beyond the current span count keep
// their old values.
void Scale_span_lengths(const float& margin) {
    const float w = 100.0f - 2.0f * margin;
    float total = 0.0f;
    for (int i = 1; i <= Span_count(); ++i) total += ffl_s[i];
    for (int i = 1; i <= Span_count(); ++i) span_w[i] = total > 0.0f ? ffl_s[i] * (w / total) : 0.0f;
}

void Plot_beam(Canvas& picture, const float& x0, const float& y) {
    Scale_span_lengths(x0);
    Draw_beam_line(picture, x0, y);
    Draw_span_lengths(picture, x0, y);
    Draw_result_point_ticks(picture, x0, y);
    Draw_supports(picture, x0, y);
}

void Draw_beam_line(Canvas& picture, const float& x0, const float& y) {
    float xs = x0;
    for (int i = 1; i <= Span_count(); ++i) {
        const float xe = xs + span_w[i];
        picture.Line(xs, y, xe, y);
        xs = xe;
    }
}

void Draw_span_lengths(Canvas& picture, const float& x0, const float& y) {
    picture.Set_font_name(QStringLiteral("arial"));
    picture.Set_font_size(7);
    float xs = x0;
    for (int i = 1; i <= Span_count(); ++i) {
        // The fixed shift of 1.8 to the left roughly centres the text under the span; the width of
        // the text is not measured.
        picture.Set_current(xs + span_w[i] / 2.0f - 1.8f, y - 2.0f);
        picture.Print(QString::fromStdString(Format(ffl_s[i], "##0.000", Decimal_separator())));
        xs += span_w[i];
    }
}

void Draw_result_point_ticks(Canvas& picture, const float& x0, const float& y) {
    float xs = x0;
    for (int i = 1; i <= Span_count(); ++i) {
        const float per_metre = ffl_s[i] > 0.0f ? span_w[i] / ffl_s[i] : 0.0f;
        // The cap keeps k within the points stored for a span, whatever count nxplot_s holds.
        const int last = std::min<int>(nxplot_s[i], max_points);
        // Starting at point 3 makes point 7 the fifth tick, the middle one of nine.
        for (int k = 3; k <= last; ++k) {
            const float xt = xs + per_metre * xplot_s[i][k];
            if (k == 7) {
                picture.Set_draw_width(2);
                picture.Line(xt, y - 1.5f, xt, y + 1.5f);
            } else {
                picture.Line(xt, y - 1.2f, xt, y + 1.5f);
            }
            // Back to width 1 after each tick, so that neither the next tick nor later drawing
            // inherits the thick line.
            picture.Set_draw_width(1);
        }
        xs += span_w[i];
    }
}

void Draw_supports(Canvas& picture, const float& x0, const float& y) {
    float xp = x0;
    const int nodes = std::min<int>(nnodes, max_spans + 1);
    for (int j = 1; j <= nodes; ++j) {
        if (j > 1) xp += span_w[j - 1];
        // Pixel mode must be set before the size is read, since W and H are used as pixels below.
        picture.Set_scale_mode(Scale_mode::pixels);
        picture.Set_fill_style(Fill_style::solid);
        picture.Set_fill_color(Qb_colour(0));
        picture.Set_draw_width(1);
        const double H = picture.Scale_height(), W = picture.Scale_width();
        // User heights grow upward and pixel rows downward, hence the subtraction: in a picture
        // 400 pixels high, y = 10 lands at 400 - 40 = 360.
        picture.Set_current(W / 100.0 * xp, H - H / 100.0 * y);
        // A code other than "R" or "I" draws no symbol, but the node still counts in the walk
        // along the beam.
        const std::string& code = sup_type[j];
        if (code == "R")
            Draw_filled_support(picture, picture.Current_x(), picture.Current_y(), 6);
        else if (code == "I")
            Draw_support_lines(picture, picture.Current_x(), picture.Current_y(), static_cast<int16_t>(j));
    }
    Set_scale(picture, 0, 100, 100, 0);
}

void Draw_filled_support(Canvas& picture, double x, double y, float s) {
    std::vector<QPoint> pts = Support_polygon_points(s);
    // Shifting by half the width puts the apex, which lies at s / 2 in the polygon, on x itself.
    for (QPoint& p : pts) p = QPoint(Nearest(x + p.x() - s / 2.0), Nearest(y + p.y()));
    picture.Polygon(pts, Qt::WindingFill);
    const double h = Triangle_height(s);
    picture.Line(x - 10, y + h, x + 10, y + h);
}

void Draw_support_lines(Canvas& picture, double x, double y, int16_t node) {
    double side = 0;
    if (node == 1)
        side = -5;
    else if (node == nnodes)
        side = 5;
    else
        return;
    // The strokes point away from the beam, which lies to the right of node 1 and to the left of
    // the last node.
    picture.Line(x, y - 10, x, y + 10);
    for (int d = -10; d <= 10; d += 5) picture.Line(x, y + d, x + side, y + d);
}
