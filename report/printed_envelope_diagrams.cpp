// Section 4.1 of the report: the moment, shear and deflection bands of the
// envelopes, each scaling its largest magnitude to 7.5 units from its zero
// line, with the value labels, the zero points of the moment and the span
// over deflection ratios. A band whose envelopes are zero everywhere has no
// scale: it shows its zero line only.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/data_model.h"
#include "analysis/helpers.h"
#include "analysis/load_tables.h"
#include "platform/canvas.h"
#include "report/printed_beam_sketch.h"
#include "report/printed_text.h"
#include "report/report_blocks.h"
#include "report/report_layout.h"

namespace {

float mom_scale = 0.075f;
float shear_scale = 0.075f;
float defl_scale = 0.075f;

// Below this the band's largest magnitude counts as zero.
constexpr float smallest_scaled = 1e-12f;

using Point_list = std::array<float, max_points + 1>;

// One span's analysis points in ascending position: entry 1 the left end,
// entries 2..n-1 the interior points, entry n the right end.
struct Span_curve {
    int n = 0;
    Point_list x{};
    Point_list v{};
};

Span_curve Curve_of(int c, const Point_array<float>& values) {
    Span_curve out;
    const int n = std::clamp<int>(nxtot_s[c], 0, max_points);
    if (n < 2) return out;
    out.n = n;
    out.x[1] = xl_s[c][1];
    out.v[1] = values[c][1];
    for (int p = 3; p <= n; ++p) {
        out.x[p - 1] = xl_s[c][p];
        out.v[p - 1] = values[c][p];
    }
    out.x[n] = xl_s[c][2];
    out.v[n] = values[c][2];
    return out;
}

// The printed frame of one band: where the curve's entries lie on the page.
struct Band {
    float x;      // left end of the beam
    float yb;     // zero line
    float vmax;   // largest magnitude of the pair (> smallest_scaled)
    float scale;  // 0.075: vmax lies 7.5 units from the zero line
    float Y(float v) const { return yb + 100 / vmax * v * scale; }
    float X(int c, float p) const {
        return Printed_node_x(x, c) + (ffl_s[c] > 0 ? span_print_width[c] / ffl_s[c] * p : 0.0f);
    }
};

void Value_label(Canvas& printer, float x, float y, float v) { Print_at(printer, x, y, Report_number(v, "##0.0")); }

bool Strict_extreme(const Span_curve& s, int j) {
    const float a = std::fabs(s.v[j]);
    return a > std::fabs(s.v[j + 1]) && a > std::fabs(s.v[j - 1]);
}

void Print_zero_point_label(Canvas& printer, float xp, float yb, float xz, bool over) {
    printer.Line(xp, yb - 1, xp, yb + 1, QColor(0, 0, 0));
    printer.Set_font_size(7);
    if (over) {
        Print_at(printer, xp - 4, yb + 4, QStringLiteral("x ="));
        Print_at(printer, xp, yb + 4, Report_number(xz, "##0.000"));
    } else {
        Print_at(printer, xp - 2, yb - 2, QStringLiteral("x ="));
        Print_at(printer, xp + 3, yb - 2, Report_number(xz, "##0.000"));
    }
}

void Print_zero_crossings(Canvas& printer, int j, const Span_curve& s, float X1, float X2, float yb) {
    const bool full = load_mode != 1 && nspans != 1;
    const float xz = (s.x[j] + s.x[j + 1]) / 2, xp = (X1 + X2) / 2;
    // A zero reached from one side (full labelling: below the line for a
    // negative value, above for a positive one); in the single case once,
    // above the line, from the minimum curve.
    const auto label = [&](float other) {
        if (full) {
            if (other != 0) Print_zero_point_label(printer, xp, yb, xz, other > 0);
        } else if (other < 0) {
            Print_zero_point_label(printer, xp, yb, xz, true);
        }
    };
    if (s.v[j + 1] == 0) label(s.v[j]);
    if (s.v[j] == 0) label(s.v[j + 1]);
}

void Print_moment_curve(Canvas& printer, const Band& band, const Point_array<float>& values, int16_t font_size) {
    for (int c = 1; c <= Span_count(); ++c) {
        const Span_curve s = Curve_of(c, values);
        for (int j = 1; j < s.n; ++j) {
            const float X1 = band.X(c, s.x[j]), X2 = band.X(c, s.x[j + 1]);
            const float Y1 = band.Y(s.v[j]), Y2 = band.Y(s.v[j + 1]);
            printer.Line(X1, Y1, X2, Y2, QColor(0, 0, 0));
            Set_table_font(printer, font_size, false);
            if (j == 1 && std::fabs(s.v[1]) > std::fabs(s.v[2])) {
                Value_label(printer, X1, s.v[1] > 0 ? Y1 + 3 : Y2, s.v[1]);
                printer.Line(X1, band.yb, X1, Y1);
            }
            const bool interior = j > 1 && j < s.n - 1;
            if (span_loaded[c] && interior && Strict_extreme(s, j)) {
                Value_label(printer, X1, s.v[j] > 0 ? Y1 + 3 : Y1, s.v[j]);
                printer.Line(X1, band.yb, X1, Y1);
            }
            if (span_loaded[c] && interior) Print_zero_crossings(printer, j, s, X1, X2, band.yb);
            Set_table_font(printer, font_size, false);
            if (c == Span_count() && j == s.n - 1 && std::fabs(s.v[s.n]) > 0.001f) {
                Value_label(printer, X2 - 5, s.v[s.n] > 0 ? Y2 + 5 : Y2 - 2, s.v[s.n]);
                printer.Line(X2, band.yb, X2, Y2);
            }
        }
    }
}

void Print_shear_curve(Canvas& printer, const Band& band, const Point_array<float>& values, int16_t font_size) {
    for (int c = 1; c <= Span_count(); ++c) {
        const Span_curve s = Curve_of(c, values);
        for (int j = 1; j < s.n; ++j) {
            const float X1 = band.X(c, s.x[j]), X2 = band.X(c, s.x[j + 1]);
            const float Y1 = band.Y(s.v[j]), Y2 = band.Y(s.v[j + 1]);
            if (j == 1) printer.Line(X1, band.yb, X1, Y1);
            if (j == s.n - 1) printer.Line(X2, band.yb, X2, Y2);
            Set_table_font(printer, font_size, false);
            if (j == 1 && std::fabs(s.v[2]) <= std::fabs(s.v[1]) && std::fabs(s.v[1]) > 0.09f)
                Value_label(printer, X1, s.v[1] > 0 ? Y1 + 3 : Y2 - 1, s.v[1]);
            if (j == s.n - 1 && std::fabs(s.v[s.n]) > 0.09f)
                Value_label(printer, X2 - 7, s.v[s.n - 1] > 0 ? Y1 + 2 : Y2 - 1, s.v[s.n]);
            printer.Line(X1, Y1, X2, Y2, QColor(0, 0, 0));
        }
    }
}

// "= L /  " and the span length over the deflection at (x, y) and x + dx.
void Ratio_label(Canvas& printer, float x, float dx, float y, int c, float v) {
    Print_at(printer, x, y, QStringLiteral("= L /  "));
    Print_at(printer, x + dx, y, Report_number(std::fabs(ffl_s[c] * 1000 / v), "0"));
}

void Print_deflection_curve(Canvas& printer, const Band& band, const Point_array<float>& values, int16_t font_size) {
    Set_table_font(printer, font_size, false);
    const int last = Span_count();
    for (int c = 1; c <= last; ++c) {
        const Span_curve s = Curve_of(c, values);
        for (int j = 1; j < s.n; ++j) {
            const float X1 = band.X(c, s.x[j]), X2 = band.X(c, s.x[j + 1]);
            const float Y1 = band.Y(s.v[j]), Y2 = band.Y(s.v[j + 1]);
            printer.Line(X1, Y1, X2, Y2, QColor(0, 0, 0));
            if (nsupvenstre_s == "F" && c == 1 && j == 1) {
                printer.Line(X1, band.yb, X1, Y1);
                const float v = s.v[1];
                if (std::fabs(v) > 0.099f) {
                    Value_label(printer, X1, v > 0 ? Y1 + 2 : Y2 - 2, v);
                    if (v < 0) Ratio_label(printer, X1 + 10, 7, Y2 - 2, 1, v);
                }
            }
            if (j > 1 && j < s.n - 1 && Strict_extreme(s, j)) {
                const float v = s.v[j];
                if (std::fabs(v) > 0.099f) {
                    Value_label(printer, X1, v > 0 ? Y1 + 3 : Y1 - 1, v);
                    if (v < 0) Ratio_label(printer, X1 + 8, 7, Y1 - 1, c, v);
                }
                printer.Line(X1, band.yb, X1, Y1);
            }
            if (nsuphoyre_s == "F" && c == last && j == s.n - 1) {
                printer.Line(X2, band.yb, X2, Y2);
                const float v = s.v[s.n];
                if (std::fabs(v) > 0.099f) {
                    Value_label(printer, s.v[s.n - 1] > 0 ? X1 - 4 : X1 - 17, s.v[s.n - 1] > 0 ? Y1 + 2 : Y2 - 2, v);
                    if (v < 0) Ratio_label(printer, X1 - 5, 7, Y2 - 2, last, v);
                }
            }
        }
    }
}

void Print_heading(Canvas& printer, float x, float y, int16_t font_size, const char* eng, const char* nor) {
    Set_table_font(printer, font_size, true);
    if (lang == "Eng") Print_at(printer, x, y, QString::fromUtf8(eng));
    if (lang == "Nor") Print_at(printer, x, y, QString::fromUtf8(nor));
    printer.Set_font_bold(false);
}

using Curve_printer = void (*)(Canvas&, const Band&, const Point_array<float>&, int16_t);

// Both curves of a pair, then the zero line on top of them.
void Print_band(Canvas& printer, float& x, float yb, const Point_array<float>& max, const Point_array<float>& min,
                float scale, Curve_printer curve, int16_t font_size) {
    float vmax_max = 0, vmax_min = 0;
    Max_abs_all_points(max, vmax_max);
    Max_abs_all_points(min, vmax_min);
    const float vmax = std::max(vmax_max, vmax_min);
    x = 15;
    printer.Set_draw_width(1);
    if (std::isfinite(vmax) && vmax > smallest_scaled) {
        const Band band{x, yb, vmax, scale};
        curve(printer, band, max, font_size);
        curve(printer, band, min, font_size);
    }
    Print_result_axis(printer, x, yb);
}

}  // namespace

void Print_max_results(Canvas& printer, float& x, float& y, int16_t& font_size) {
    mom_scale = shear_scale = defl_scale = 0.075f;
    Print_heading(printer, x, y, font_size, "Moment and Shear", "Moment og Skjær");
    Print_band(printer, x, y - 13, env_m_max, env_m_min, mom_scale, Print_moment_curve, font_size);
    Print_band(printer, x, y - 31, env_v_max, env_v_min, shear_scale, Print_shear_curve, font_size);
    x = 15;
    Print_heading(printer, 15, y - 43, font_size, "Deformations", "Deformasjoner");
    Print_band(printer, x, y - 53, env_defl_max, env_defl_min, defl_scale, Print_deflection_curve, font_size);
    Set_table_font(printer, font_size, false);
}
