#include "views/load_diagrams.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/helpers.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/canvas.h"
#include "views/label_layout.h"
#include "views/load_factor_captions.h"
#include "views/load_pictures.h"

namespace {

// Drawn width of each span (1..nspans), picture units per metre, the height
// of a load row and the gap between stacked rows. The drivers set them.
std::array<float, 6> span_w{};
float x_scale = 0.0f;
float row_h = 10.0f;
float row_gap = 7.0f;

const QColor light_grey(192, 192, 192);
const QColor blue(0, 0, 255);
const QColor black(0, 0, 0);

// A load value within this of zero counts as zero.
constexpr float zero_load = 0.0001f;

bool On_a_span(int16_t s) { return s >= 1 && s <= Span_count(); }

// Left end of span s in picture units.
float Span_start(const float& x0, int16_t s) {
    float xs = x0;
    for (int i = 1; i < s; ++i) xs += span_w[i];
    return xs;
}

// Pixels per user unit across and up; the picture in the pixel mode.
void Percent_scale_factors(const Canvas& picture, float& sx, float& sy) {
    sx = static_cast<float>(picture.Scale_width() / 100.0);
    sy = static_cast<float>(picture.Scale_height() / 100.0);
}

float Pixel_height(const Canvas& picture) { return static_cast<float>(picture.Scale_height()); }

void To_pixels(Canvas& picture, const QColor& fill) {
    picture.Set_scale_mode(Scale_mode::pixels);
    picture.Set_fill_style(Fill_style::solid);
    picture.Set_fill_color(fill);
    picture.Set_draw_width(1);
}

// The quadrilateral (x, y0), (x + a, y0 - b), (x + c, y0 + d), (x + e, y0 + f)
// in user units (every caller passes b = e = 0), filled with the fill colour
// and outlined with the current pen. The picture is in pixels.
void Fill_block(Canvas& picture, float y0, float x, float a, float b, float c, float d, float e, float f) {
    float sx = 0, sy = 0;
    Percent_scale_factors(picture, sx, sy);
    const float bx = sx * x, by = Pixel_height(picture) - sy * y0;
    std::vector<QPoint> pts = {QPoint(0, 0), QPoint(Nearest(sx * a), Nearest(sy * b)),
                               QPoint(Nearest(sx * c), Nearest(-(sy * d))),
                               QPoint(Nearest(sx * e), Nearest(-(sy * f)))};
    picture.Set_current(bx, by);
    for (QPoint& p : pts) p = QPoint(Nearest(bx + p.x()), Nearest(by + p.y()));
    picture.Polygon(pts, Qt::WindingFill);
}

// Arrow heads s pixels wide, relative to their top-left corner.
std::vector<QPoint> Arrow_head_down_points(float s) {
    return {QPoint(Nearest(s / 2.0), Nearest(Triangle_height(s))), QPoint(Nearest(s), 0), QPoint(0, 0)};
}
std::vector<QPoint> Arrow_head_up_points(float s) {
    const int h = Nearest(Triangle_height(s));
    return {QPoint(Nearest(s / 2.0), 0), QPoint(Nearest(s), h), QPoint(0, h)};
}

// Moves a head so that (dx, dy) of its own corner lies at (x, y).
void Place(std::vector<QPoint>& pts, double x, double y) {
    for (QPoint& p : pts) p = QPoint(Nearest(x + p.x()), Nearest(y + p.y()));
}

// Never over another label of the picture and never cut at its edge: a
// label moves as little as it must, or is left out (views/label_layout.h).
void Print_label(Canvas& picture, float value, const char* pattern) {
    picture.Set_font_name(QStringLiteral("Arial"));
    picture.Set_font_size(7);
    picture.Set_fore_color(blue);
    Print_label_at(picture, picture.Current_x(), picture.Current_y(),
                   QString::fromStdString(Format(std::fabs(value), pattern, Decimal_separator())));
    picture.Set_fore_color(black);
}

// Labels: the magnitude in blue, Arial 7; the fore colour is left black.
void Label_uniform_load(Canvas& picture, float q, float xs, float y0, float dx) {
    float sx = 0, sy = 0;
    Percent_scale_factors(picture, sx, sy);
    picture.Set_current(sx * (xs + 1.65f * dx), Pixel_height(picture) - sy * y0);
    Print_label(picture, q, "#0.00  ");
}

// The height is measured from the top edge of the picture, as it always was:
// with a uniform row below, the text stands one unit under the row's base.
void Label_trapezoid_loads(Canvas& picture, float q1, float x1, float q2, float x2, float y) {
    float sx = 0, sy = 0;
    Percent_scale_factors(picture, sx, sy);
    picture.Set_font_name(QStringLiteral("Arial"));
    picture.Set_font_size(7);
    picture.Set_fore_color(blue);
    Print_label_pair_at(picture, sx * x1, sx * x2, sy * y,
                        QString::fromStdString(Format(std::fabs(q1), " #0.00 ", Decimal_separator())),
                        QString::fromStdString(Format(std::fabs(q2), " #0.00 ", Decimal_separator())));
    picture.Set_fore_color(black);
}

void Label_point_load(Canvas& picture, float P, float x, float y) {
    picture.Set_current(x, y);
    Print_label(picture, P, " #0.0");
}

void Label_moment_load(Canvas& picture, float M, float x, float y) {
    float sx = 0, sy = 0;
    Percent_scale_factors(picture, sx, sy);
    picture.Set_current(sx * x + 2.0f, Pixel_height(picture) - sy * y);
    Print_label(picture, M, " #0.00 ");
}

// The head of the arrow of a point load at X: pointing down onto the base
// line, or for a negative load up from the top of the row.
void Draw_point_arrow(Canvas& picture, float P, float X, float y0) {
    To_pixels(picture, Qb_colour(0));
    float sx = 0, sy = 0;
    Percent_scale_factors(picture, sx, sy);
    const float px = sx * X, pb = Pixel_height(picture) - sy * y0, pt = pb - sy * row_h;
    std::vector<QPoint> pts;
    if (P < 0) {
        pts = Arrow_head_up_points(6);
        Place(pts, px - 3.0, pt - 3.0);
    } else {
        pts = Arrow_head_down_points(6);
        Place(pts, px - 3.0, pb - 3.0);
    }
    picture.Polygon(pts, Qt::WindingFill);
}

// The largest magnitude of rows 1..n.
template <size_t N>
float Max_magnitude(const std::array<float, N>& values, int16_t n) {
    float m = 0.0f;
    Max_abs_value(values, m, n);
    return m;
}

template <class Table>
int16_t Rows(int16_t n, const Table& table) {
    return static_cast<int16_t>(std::clamp<int>(n, 0, static_cast<int>(table.size()) - 1));
}

void Draw_rows(Canvas& picture, const float& x0, const float& y0, const Load_group_tables& g) {
    row_gap = 7.0f;
    const float pitch = row_h + row_gap;
    int kinds = 0;
    if (g.uniform.count > 0) {
        Draw_uniform_loads(picture, x0, y0, g.uniform.q, g.uniform.felt, g.uniform.count);
        Set_scale(picture, 0, 100, 100, 0);
        ++kinds;
    }
    if (g.trapezoid.count > 0) {
        const float yt = g.uniform.count > 0 ? y0 + row_h + 1.5f * row_gap : y0;
        Draw_trapezoid_loads(picture, x0, yt, g.trapezoid.q1, g.trapezoid.q2, g.trapezoid.a, g.trapezoid.b,
                             g.trapezoid.felt, g.trapezoid.count);
        Set_scale(picture, 0, 100, 100, 0);
        ++kinds;
    }
    if (g.point.count > 0) {
        const float yp = y0 + static_cast<float>(kinds) * pitch;
        Draw_point_loads(picture, x0, yp, g.point.felt, g.point.p, g.point.c, g.point.count);
        Set_scale(picture, 0, 100, 100, 0);
        ++kinds;
    }
    if (g.moment.count > 0) {
        const float ym = y0 + static_cast<float>(kinds) * pitch;
        Draw_moment_loads(picture, x0, ym, g.moment.felt, g.moment.m, g.moment.d, g.moment.count);
        Set_scale(picture, 0, 100, 100, 0);
    }
}

// An arrow of a line load, 4 pixels wide at the head; the down arrow also
// leaves the fore colour in the colour of its head.
void Draw_arrow(Canvas& picture, float length, float x, float y, bool down) {
    constexpr float s = 4;
    float sx = 0, sy = 0;
    Percent_scale_factors(picture, sx, sy);
    const float px = sx * x, py = Pixel_height(picture) - sy * y, lp = sy * length;
    std::vector<QPoint> pts = down ? Arrow_head_down_points(s) : Arrow_head_up_points(s);
    Place(pts, px - s / 2, down ? py - s : py);
    picture.Set_fill_color(Qb_colour(0));
    if (down) picture.Set_fore_color(Qb_colour(0));
    picture.Polygon(pts, Qt::WindingFill);
    picture.Line(px, py, px, down ? py - lp : py + lp, black);
}

// What the drivers of the three groups differ in: the flag the load-factor
// caption reads, the group's factors (annex and user) and the row height.
struct Group_plot {
    Load_group group;
    bool* plotting;
    const float Annex_load_factors::*sls;
    const float Annex_load_factors::*uls_610a;
    const float Annex_load_factors::*uls_610b;
    const float User_load_factors::*sls_a;
    const float User_load_factors::*sls_b;
    const float User_load_factors::*uls_a;
    const float User_load_factors::*uls_b;
    float row_height;
};

const Group_plot group_plots[3] = {
    {Load_group::G, &plotting_g, &Annex_load_factors::lf_g_sls, &Annex_load_factors::lf_g_610a,
     &Annex_load_factors::lf_g_610b, &User_load_factors::lfE_bruk_a, &User_load_factors::lfE_bruk_b,
     &User_load_factors::lfE_brudd_a, &User_load_factors::lfE_brudd_b, 10.0f},
    {Load_group::Q1, &plotting_q1, &Annex_load_factors::lf_q1_sls, &Annex_load_factors::lf_q1_610a,
     &Annex_load_factors::lf_q1_610b, &User_load_factors::lfN_bruk_a, &User_load_factors::lfN_bruk_b,
     &User_load_factors::lfN_brudd_a, &User_load_factors::lfN_brudd_b, 11.0f},
    {Load_group::Q2, &plotting_q2, &Annex_load_factors::lf_q2_sls, &Annex_load_factors::lf_q2_610a,
     &Annex_load_factors::lf_q2_610b, &User_load_factors::lfN_2_bruk_a, &User_load_factors::lfN_2_bruk_b,
     &User_load_factors::lfN_2_brudd_a, &User_load_factors::lfN_2_brudd_b, 11.0f},
};

// The caption of the group's factors and its rows of loads.
void Plot_group_loads(const Group_plot& row, Canvas& picture, const float& x0, const float& y0) {
    *row.plotting = true;
    Compute_load_plot_span_widths(x0);
    if (annex == "Use")
        Draw_user_factor_caption(picture, x0, y0, user_lf.*row.sls_a, user_lf.*row.sls_b, user_lf.*row.uls_a,
                                 user_lf.*row.uls_b);
    else
        Draw_load_factor_caption(picture, x0, y0, lf.*row.sls, lf.*row.uls_610a, lf.*row.uls_610b);
    row_h = row.row_height;
    Draw_rows(picture, x0, y0, Group_load_tables(row.group));
    *row.plotting = false;
}

}  // namespace

void Compute_load_plot_span_widths(const float& margin) {
    const float x_total = 100.0f - 2.0f * margin;
    float total = 0.0f;
    for (int i = 1; i <= Span_count(); ++i) total += ffl_s[i];
    x_scale = total > 0.0f ? x_total / total : 0.0f;
    for (int i = 1; i <= Span_count(); ++i) span_w[i] = total > 0.0f ? ffl_s[i] * (x_total / total) : 0.0f;
}

void Draw_down_arrow(Canvas& picture, float length, float x, float y) { Draw_arrow(picture, length, x, y, true); }

void Draw_up_arrow(Canvas& picture, float length, float x, float y) { Draw_arrow(picture, length, x, y, false); }

void Draw_uniform_loads(Canvas& picture, const float& x0, const float& y0, const Uniform_values& q,
                        const Uniform_spans& span, int16_t n) {
    n = Rows(n, q);
    if (n < 1) return;
    const float qmax = n == 1 ? std::fabs(q[1]) : Max_magnitude(q, n);
    const float scale = qmax > 0.0f ? row_h / qmax : 0.0f;
    for (int i = 1; i <= n; ++i) {
        if (!On_a_span(span[i])) continue;
        const float xs = Span_start(x0, span[i]);
        const float w = span_w[span[i]];
        const float h = std::fabs(q[i]) * scale;
        To_pixels(picture, light_grey);
        Fill_block(picture, y0, xs, w, 0, w, h, 0, h);
        for (int k = 1; k <= 5; ++k) {
            const float x = xs + static_cast<float>(k - 1) * w / 4.0f;
            if (q[i] < 0)
                Draw_up_arrow(picture, h, x, y0 + h);
            else
                Draw_down_arrow(picture, h, x, y0);
        }
        Label_uniform_load(picture, q[i], xs, y0, w / 4.0f);
    }
}

void Draw_trapezoid_loads(Canvas& picture, const float& x0, const float& y0, const Trapezoid_values& q1,
                          const Trapezoid_values& q2, const Trapezoid_values& x1, const Trapezoid_values& x2,
                          const Trapezoid_spans& span, int16_t n) {
    n = Rows(n, q1);
    if (n < 1) return;
    const float qmax =
        n <= 1 ? std::max(std::fabs(q1[1]), std::fabs(q2[1])) : std::max(Max_magnitude(q1, n), Max_magnitude(q2, n));
    const float scale = qmax > 0.0f ? row_h / qmax : 0.0f;
    for (int i = 1; i <= n; ++i) {
        if (!On_a_span(span[i])) continue;
        const float xs = Span_start(x0, span[i]);
        const float xa = xs + x_scale * x1[i];
        const float w = x_scale * x2[i] - (xa - xs);
        const float h1 = std::fabs(q1[i]) * scale;
        const float h2 = std::fabs(q2[i]) * scale;
        To_pixels(picture, light_grey);
        Fill_block(picture, y0, xa, w, 0, w, h2, 0, h1);
        // The load acts in the sense of its non-zero end: a row that starts
        // at 0 and ends negative lifts the beam.
        const float sense = std::fabs(q1[i]) >= zero_load ? q1[i] : q2[i];
        for (int k = 1; k <= 5; ++k) {
            const float x = xa + static_cast<float>(k - 1) * w / 4.0f;
            const float length = h1 + static_cast<float>(k - 1) * (h2 - h1) / 4.0f;
            if (sense < 0)
                Draw_up_arrow(picture, length, x, y0 + length);
            else
                Draw_down_arrow(picture, length, x, y0);
        }
        const float yl = plotting_g ? y0 + 20.0f : y0 + 38.0f;
        // The end intensity of a short load stands right after its start
        // intensity, never over it.
        Label_trapezoid_loads(picture, q1[i], xa - 0.5f, q2[i], xa + w - 4.0f, yl);
    }
}

void Draw_point_loads(Canvas& picture, const float& x0, const float& y0, const Point_spans& span, const Point_values& P,
                      const Point_values& x, int16_t n) {
    n = Rows(n, P);
    for (int i = 1; i <= n; ++i) {
        if (!On_a_span(span[i])) continue;
        const float X = Span_start(x0, span[i]) + x_scale * x[i];
        Draw_point_arrow(picture, P[i], X, y0);
        Set_scale(picture, 0, 100, 100, 0);
        picture.Line(X, y0, X, y0 + row_h, black);  // the shaft spans the row, whatever the load
        Label_point_load(picture, P[i], X - 2.0f, y0 + row_h + 7.0f);
    }
}

void Draw_moment_loads(Canvas& picture, const float& x0, const float& y0, const Moment_spans& span,
                       const Moment_values& M, const Moment_values& x, int16_t n) {
    n = Rows(n, M);
    for (int i = 1; i <= n; ++i) {
        if (!On_a_span(span[i])) continue;
        const float X = Span_start(x0, span[i]) + x_scale * x[i];
        To_pixels(picture, Qb_colour(0));
        float sx = 0, sy = 0;
        Percent_scale_factors(picture, sx, sy);
        const float px = sx * X, pb = Pixel_height(picture) - sy * y0;
        // The head sits at the right end of the arc for a positive (clockwise)
        // moment, at the left end, a little higher, for a negative one.
        std::vector<QPoint> pts = Arrow_head_down_points(6);
        if (M[i] < 0)
            Place(pts, px - 15.0 - 3.0, pb - 4.0 - 3.0);
        else
            Place(pts, px + 15.0 - 3.0, pb - 3.0);
        picture.Polygon(pts, Qt::WindingFill);
        picture.Set_fill_style(Fill_style::transparent);
        picture.Arc(px, pb - 3.0, 15.0, 0.0, 3.14);
        Label_moment_load(picture, M[i], X - 2.0f, y0 + 10.0f);
    }
}

void Plot_permanent_loads(Canvas& picture, const float& x0, const float& y0) {
    Plot_group_loads(group_plots[0], picture, x0, y0);
}

void Plot_q1_loads(Canvas& picture, const float& x0, const float& y0) {
    Plot_group_loads(group_plots[1], picture, x0, y0);
}

void Plot_q2_loads(Canvas& picture, const float& x0, const float& y0) {
    Set_scale(picture, 0, 100, 100, 0);
    Plot_group_loads(group_plots[2], picture, x0, y0);
}

void Draw_load_picture(Load_group group, Canvas& picture) {
    picture.Cls();
    Set_scale(picture, 0, 100, 100, 0);
    switch (group) {
    case Load_group::G:
        plot_x0 = 2.0f;
        plot_beam_y0 = 10.0f;
        Plot_beam(picture, plot_x0, plot_beam_y0);
        Set_scale(picture, 0, 100, 100, 0);
        plot_x0 = 2.0f;
        plot_g_y0 = 20.0f;
        Plot_permanent_loads(picture, plot_x0, plot_g_y0);
        break;
    case Load_group::Q1:
    case Load_group::Q2:
        plot_x0 = 2.0f;
        plot_q_y0 = 10.0f;
        (group == Load_group::Q1 ? Plot_q1_loads : Plot_q2_loads)(picture, plot_x0, plot_q_y0);
        Set_scale(picture, 0, 100, 100, 0);
        break;
    }
}
