#include "views/envelope_diagrams.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/data_model.h"
#include "analysis/helpers.h"
#include "analysis/load_tables.h"
#include "analysis/points.h"
#include "common/format.h"
#include "common/number_text.h"
#include "platform/canvas.h"
#include "views/label_layout.h"

namespace {

// Axis heights and height factors of the three bands: the largest magnitude
// of a band reaches 100 * f above or below its axis.
constexpr float moment_y0 = 75.0f, moment_f = 0.2f;
constexpr float shear_y0 = 29.0f, shear_f = 0.15f;
constexpr float deflection_y0 = 60.0f, deflection_f = 0.3f;
constexpr float margin = 2.0f;

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor moment_max_colour(0, 192, 0);
const QColor shear_max_colour(0, 192, 0);
const QColor deflection_max_colour(0, 255, 0);
const QColor min_colour(0, 0, 255);

QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(Format(value, pattern, Decimal_separator()));
}
QString Formatted(float value, const char* pattern) {
    return QString::fromStdString(Format(value, pattern, Decimal_separator()));
}

// Drawn units per metre along span s.
double X_per_metre(int s) { return ffl_s[s] > 0.0f ? span_w[s] / ffl_s[s] : 0.0; }

// On the max curve a value of its sign is positive, on the min curve negative.
bool Fits(float v, bool is_max) { return is_max ? v > 0.0f : v < 0.0f; }

void Set_label_font(Canvas& picture, double size = 7) {
    picture.Set_font_name(QStringLiteral("Arial"));
    picture.Set_font_size(size);
}

// A value label "##0.0" in Arial 7 and the picture's fore colour. The font is
// set for every label, so that no label takes a size left by another mark.
void Value_label(Canvas& picture, double x, double y, float value) {
    Set_label_font(picture);
    Print_label_at(picture, x, y, Formatted(value, "##0.0"));
}

// The black vertical from the axis to a labelled point.
void Hatch(Canvas& picture, double x, double y0, double y) { picture.Line(x, y0, x, y, black); }

// The red "= L / " and the span-to-deflection ratio; the fore colour is black
// afterwards.
void Ratio(Canvas& picture, const QString& text, double xt, double yt, double xr, double yr, float length,
           float deflection) {
    picture.Set_fore_color(red);
    const double ratio = std::fabs(static_cast<double>(length) * 1000.0 / static_cast<double>(deflection));
    const double size = picture.Font_size();
    Print_label_parts_at(picture, xt, yt, {{text, size, 0, 0}, {Formatted(ratio, "0"), size, xr - xt, yr - yt}});
    picture.Set_fore_color(black);
}

// A segment of a curve as drawn, with its sorted entries i and i + 1.
struct Segment {
    int s = 0;
    const Span_in_order* span = nullptr;
    int i = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float v(int k) const { return span->v[k]; }
    int n() const { return span->n; }
};

// Draws the polyline of one curve span by span (no line across a support)
// and hands every segment to the labels of its quantity.
template <class Labels>
void Plot_curve(Canvas& picture, float x0, float y0, const Point_array<float>& envelope, float scale, float factor,
                const QColor& colour, Labels&& labels) {
    const double y_per_unit = static_cast<double>(factor) * (100.0 / static_cast<double>(scale));
    double xs = x0;
    for (int s = 1; s <= Span_count(); ++s) {
        const Span_in_order span = Points_in_order(s, nxtot_s, xl_s, envelope);
        const double k = X_per_metre(s);
        for (int i = 1; i <= span.n - 1; ++i) {
            Segment seg;
            seg.s = s;
            seg.span = &span;
            seg.i = i;
            seg.X1 = xs + k * span.x[i];
            seg.Y1 = y0 + y_per_unit * span.v[i];
            seg.X2 = xs + k * span.x[i + 1];
            seg.Y2 = y0 + y_per_unit * span.v[i + 1];
            picture.Line(seg.X1, seg.Y1, seg.X2, seg.Y2, colour);
            labels(seg);
        }
        xs += span_w[s];
    }
}

// The band's scale: the largest magnitude of its max and min envelopes.
float Band_scale(const Point_array<float>& max_env, const Point_array<float>& min_env) {
    float a = 0.0f, b = 0.0f;
    Max_abs_all_points(max_env, a);
    Max_abs_all_points(min_env, b);
    return std::max(a, b);
}

// A band of zeros (or of values that are no numbers) has no height scale:
// only its axis is drawn.
bool Has_scale(float scale) { return std::isfinite(scale) && scale > 0.0f; }

bool One_arrangement() { return load_mode == 1 || nspans == 1; }

}  // namespace

void Compute_screen_span_widths(const float& m) {
    span_w = {};
    const float w = 100.0f - 2.0f * m;
    float total = 0.0f;
    for (int s = 1; s <= Span_count(); ++s) total += ffl_s[s];
    if (!(total > 0.0f) || !std::isfinite(total)) return;
    for (int s = 1; s <= Span_count(); ++s) span_w[s] = ffl_s[s] * (w / total);
}

void Draw_result_axis(Canvas& picture, const float& x0, const float& y) {
    double x = x0;
    picture.Line(x, y - 20, x, y + 20, black);
    for (int s = 1; s <= Span_count(); ++s) {
        picture.Line(x, y, x + span_w[s], y);
        x += span_w[s];
        picture.Line(x, y - 20, x, y + 20, black);
    }

    x = x0;
    for (int s = 1; s <= Span_count(); ++s) {
        const double k = X_per_metre(s);
        const int last = std::clamp<int>(nxplot_s[s], 0, max_points);
        for (int p = 3; p <= last; ++p) {
            const double xt = x + k * xplot_s[s][p];
            if (p == 7) {
                picture.Set_draw_width(2);
                picture.Line(xt, y - 2, xt, y + 2, black);
            } else {
                picture.Line(xt, y - 1, xt, y + 1);
            }
            picture.Set_draw_width(1);
        }
        x += span_w[s];
    }
}

void Draw_zero_point_label(Canvas& picture, float xm, float y0, float xz, Zero_side side) {
    picture.Line(xm, y0 - 1, xm, y0 + 1, black);
    picture.Set_font_name(QStringLiteral("Arial"));
    picture.Set_fore_color(red);
    const QString position = Formatted(xz, "##0.000");
    // "x =" and the position kept together, inside the picture and off the
    // other labels.
    if (side == Zero_side::over)
        Print_label_parts_at(picture, xm - 4, y0 + 8, {{QStringLiteral("x ="), 7, 0, 0}, {position, 6, 3, 0}});
    else
        Print_label_parts_at(picture, xm - 2, y0 - 5, {{QStringLiteral("x ="), 7, 0, 0}, {position, 7, 3, 0}});
    picture.Set_fore_color(black);
}

void Mark_zero_crossings(int /*s*/, Canvas& picture, int i, const Point_list& x, const Point_list& v, float X1,
                         float X2, float y0) {
    if (i < 1 || i >= max_points) return;
    const float a = v[i], b = v[i + 1];
    const float xz = (x[i] + x[i + 1]) / 2.0f;
    const float xm = (X1 + X2) / 2.0f;
    const bool one = One_arrangement();
    if (b == 0.0f) {
        if (one) {
            if (a < 0.0f) Draw_zero_point_label(picture, xm, y0, xz, Zero_side::over);
        } else {
            if (a < 0.0f) Draw_zero_point_label(picture, xm, y0, xz, Zero_side::under);
            if (a > 0.0f) Draw_zero_point_label(picture, xm, y0, xz, Zero_side::over);
        }
    }
    if (a == 0.0f) {
        if (one) {
            if (b < 0.0f) Draw_zero_point_label(picture, xm, y0, xz, Zero_side::over);
        } else {
            if (b < 0.0f) Draw_zero_point_label(picture, xm, y0, xz, Zero_side::under);
            if (b > 0.0f) Draw_zero_point_label(picture, xm, y0, xz, Zero_side::over);
        }
    }
}

void Plot_moment_curve(Canvas& picture, const float& x0, const float& y0, const Point_array<float>& envelope,
                       const float& scale, bool is_max) {
    if (!Has_scale(scale)) return;
    const QColor colour = is_max ? moment_max_colour : min_colour;
    Plot_curve(picture, x0, y0, envelope, scale, moment_f, colour, [&](const Segment& g) {
        const int i = g.i, n = g.n();
        // First point of every span: the moment at its left support.
        if (i == 1 && Fits(g.v(1), is_max) && std::fabs(g.v(1)) > std::fabs(g.v(2))) {
            Value_label(picture, g.X1, g.v(1) > 0.0f ? g.Y1 + 5 : g.Y2 - 2, g.v(1));
            Hatch(picture, g.X1, y0, g.Y1);
        }
        // Strict interior extreme of a loaded span.
        if (i > 1 && i < n - 1 && Fits(g.v(i), is_max) && (span_loaded[g.s] || self_weight_on) &&
            std::fabs(g.v(i)) > std::fabs(g.v(i - 1)) && std::fabs(g.v(i)) > std::fabs(g.v(i + 1))) {
            Value_label(picture, g.X1, g.v(i) > 0.0f ? g.Y1 + 5 : g.Y1 - 2, g.v(i));
            Hatch(picture, g.X1, y0, g.Y1);
        }
        if (i > 1 && i < n - 1 && span_loaded[g.s])
            Mark_zero_crossings(g.s, picture, i, g.span->x, g.span->v, static_cast<float>(g.X1),
                                static_cast<float>(g.X2), y0);
        // Right end of the beam.
        if (i == n - 1 && g.s == Span_count() && Fits(g.v(n - 1), is_max) && std::fabs(g.v(n)) > 0.001f) {
            Value_label(picture, g.X2 - 4, g.v(n) > 0.0f ? g.Y2 + 5 : g.Y2 - 2, g.v(n));
            Hatch(picture, g.X2, y0, g.Y2);
        }
    });
}

void Plot_shear_curve(Canvas& picture, const float& x0, const float& y0, const Point_array<float>& envelope,
                      const float& scale, bool is_max) {
    if (!Has_scale(scale)) return;
    const QColor colour = is_max ? shear_max_colour : min_colour;
    Plot_curve(picture, x0, y0, envelope, scale, shear_f, colour, [&](const Segment& g) {
        const int i = g.i, n = g.n();
        Set_label_font(picture);
        // The vertical edges of the diagram at the span ends are always drawn;
        // an end value is labelled where the curve does not rise towards it.
        if (i == 1) {
            Hatch(picture, g.X1, y0, g.Y1);
            const float a = std::fabs(g.v(1)), b = std::fabs(g.v(2));
            if (((is_max && b < a) || (!is_max && b >= a)) && a > 0.099f)
                Value_label(picture, g.X1 + 1, g.v(1) > 0.0f ? g.Y1 + 5 : g.Y2 - 2, g.v(1));
        }
        if (i == n - 1) {
            Hatch(picture, g.X2, y0, g.Y2);
            const float a = std::fabs(g.v(n - 1)), b = std::fabs(g.v(n));
            if (((is_max && b < a) || (!is_max && b >= a)) && a > 0.099f)
                Value_label(picture, g.X2 - 5, g.v(n - 1) > 0.0f ? g.Y1 + 5 : g.Y2 - 2, g.v(n));
        }
    });
}

void Plot_deflection_curve(Canvas& picture, const float& x0, const float& y0, const Point_array<float>& envelope,
                           const float& scale, bool is_max) {
    if (!Has_scale(scale)) return;
    const QColor colour = is_max ? deflection_max_colour : min_colour;
    Set_label_font(picture);
    Plot_curve(picture, x0, y0, envelope, scale, deflection_f, colour, [&](const Segment& g) {
        const int i = g.i, n = g.n();
        // Tip of a free left end.
        if (nsupvenstre_s == "F" && g.s == 1 && i == 1) {
            Hatch(picture, g.X1, y0, g.Y1);
            const float v = g.v(1);
            if (Fits(v, is_max) && std::fabs(v) > 0.001f) {
                Value_label(picture, g.X1, v > 0.0f ? g.Y1 + 5 : g.Y2 - 6, v);
                if (v < 0.0f)
                    Ratio(picture, QStringLiteral("= L / "), g.X1 + 8, g.Y1 - 6, g.X1 + 12, g.Y2 - 6, ffl_s[1], v);
            }
        }
        // Strict interior extreme.
        if (i > 1 && i < n - 1 && std::fabs(g.v(i)) > std::fabs(g.v(i - 1)) &&
            std::fabs(g.v(i)) > std::fabs(g.v(i + 1))) {
            const float v = g.v(i);
            if (Fits(v, is_max) && std::fabs(v) > 0.1f) {
                Value_label(picture, g.X1 - 3, v > 0.0f ? g.Y1 + 6 : g.Y1 - 2, v);
                if (v < 0.0f)
                    Ratio(picture, QStringLiteral("= L / "), g.X1 + 3, g.Y1 - 2, g.X1 + 7, g.Y1 - 2, ffl_s[g.s], v);
            }
            Hatch(picture, g.X1, y0, g.Y1);
        }
        // Tip of a free right end.
        if (nsuphoyre_s == "F" && g.s == Span_count() && i == n - 1) {
            Hatch(picture, g.X2, y0, g.Y2);
            const float v = g.v(n);
            if (Fits(g.v(n - 1), is_max) && std::fabs(v) > 0.01f) {
                Value_label(picture, v > 0.0f ? g.X1 - 6 : g.X1 - 12, v > 0.0f ? g.Y1 + 5 : g.Y2 - 6, v);
                if (g.v(n - 1) < 0.0f)
                    Ratio(picture, QStringLiteral("= L /  "), g.X1 - 6, g.Y2 - 6, g.X1 - 1, g.Y2 - 6,
                          ffl_s[Span_count()], v);
            }
        }
    });
}

void Plot_max_results(Canvas& moment_picture, Canvas& deflection_picture) {
    env_plot_x0 = margin;
    Compute_screen_span_widths(env_plot_x0);
    moment_picture.Set_scale(0, 100, 100, 0);
    deflection_picture.Set_scale(0, 100, 100, 0);
    moment_picture.Set_draw_width(1);
    deflection_picture.Set_draw_width(1);

    float scale = Band_scale(env_m_max, env_m_min);
    env_plot_y0 = moment_y0;
    Plot_moment_curve(moment_picture, env_plot_x0, env_plot_y0, env_m_max, scale, true);
    Plot_moment_curve(moment_picture, env_plot_x0, env_plot_y0, env_m_min, scale, false);
    Draw_result_axis(moment_picture, env_plot_x0, env_plot_y0);

    scale = Band_scale(env_v_max, env_v_min);
    env_plot_y0 = shear_y0;
    env_plot_x0 = margin;
    Plot_shear_curve(moment_picture, env_plot_x0, env_plot_y0, env_v_max, scale, true);
    Plot_shear_curve(moment_picture, env_plot_x0, env_plot_y0, env_v_min, scale, false);
    Draw_result_axis(moment_picture, env_plot_x0, env_plot_y0);

    scale = Band_scale(env_defl_max, env_defl_min);
    env_plot_y0 = deflection_y0;
    Plot_deflection_curve(deflection_picture, env_plot_x0, env_plot_y0, env_defl_max, scale, true);
    Plot_deflection_curve(deflection_picture, env_plot_x0, env_plot_y0, env_defl_min, scale, false);
    Draw_result_axis(deflection_picture, env_plot_x0, env_plot_y0);
}
