// Section 4.1 of the report: the moment, shear and deflection bands of the
// envelopes, each scaling its largest magnitude to 7.5 units from its zero
// line, with the value labels, the zero points of the moment and the span
// over deflection ratios. A band whose envelopes are zero everywhere has no
// scale: it shows its zero line only.
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/helpers.h"
#include "analysis/load_tables.h"
#include "analysis/points.h"
#include "platform/canvas.h"
#include "report/printed_beam_sketch.h"
#include "report/printed_labels.h"
#include "report/printed_text.h"
#include "report/report_blocks.h"
#include "report/report_layout.h"

namespace {

float mom_scale = 0.075f;
float shear_scale = 0.075f;
float defl_scale = 0.075f;

// Below this the band's largest magnitude counts as zero.
constexpr float smallest_scaled = 1e-12f;

// A span's points in ascending position (analysis/points.h).
Span_in_order Curve_of(int c, const Point_array<float>& values) { return Points_in_order(c, nxtot_s, xl_s, values); }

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

// The labels of a band wait until both its curves are drawn; then they are
// placed largest value first and the zero points last, each kept inside the
// frame and off the others: where they crowd, the smaller values give way.
// One that finds no place is left out, its vertical line stays.
struct Band_label {
    float x, y;
    std::vector<Label_part> parts;
    float rank;  // the magnitude of the value; -1 for a zero point
};
std::vector<Band_label> band_labels;

void Place_band_labels(Canvas& printer, int16_t font_size) {
    std::stable_sort(band_labels.begin(), band_labels.end(),
                     [](const Band_label& a, const Band_label& b) { return a.rank > b.rank; });
    Set_table_font(printer, font_size, false);
    for (const Band_label& l : band_labels) Print_label_parts_at(printer, l.x, l.y, l.parts, Report_label_room());
    band_labels.clear();
}

void Value_label(Canvas& printer, float x, float y, float v) {
    band_labels.push_back({x, y, {{Report_number(v, "##0.0"), printer.Font_size(), 0, 0}}, std::fabs(v)});
}

bool Strict_extreme(const Span_in_order& s, int j) {
    const float a = std::fabs(s.v[j]);
    return a > std::fabs(s.v[j + 1]) && a > std::fabs(s.v[j - 1]);
}

void Print_zero_point_label(Canvas& printer, float xp, float yb, float xz, bool over) {
    printer.Line(xp, yb - 1, xp, yb + 1, QColor(0, 0, 0));
    // "x =" and the position kept together.
    const QString position = Report_number(xz, "##0.000");
    if (over)
        band_labels.push_back({xp - 4, yb + 4, {{QStringLiteral("x ="), 7, 0, 0}, {position, 7, 4, 0}}, -1});
    else
        band_labels.push_back({xp - 2, yb - 2, {{QStringLiteral("x ="), 7, 0, 0}, {position, 7, 5, 0}}, -1});
}

void Print_zero_crossings(Canvas& printer, int j, const Span_in_order& s, float X1, float X2, float yb) {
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
        const Span_in_order s = Curve_of(c, values);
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
        const Span_in_order s = Curve_of(c, values);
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

// A deflection v at (x, y) and, for a sag, "= L /  " at (xr, yr) with the
// span length over the deflection 7 further: one label, so that the ratio
// moves with its value.
void Deflection_label(Canvas& printer, float x, float y, float xr, float yr, int c, float v) {
    const double size = printer.Font_size();
    std::vector<Label_part> parts{{Report_number(v, "##0.0"), size, 0, 0}};
    if (v < 0) {
        parts.push_back({QStringLiteral("= L /  "), size, xr - x, yr - y});
        parts.push_back({Report_number(std::fabs(ffl_s[c] * 1000 / v), "0"), size, xr + 7 - x, yr - y});
    }
    band_labels.push_back({x, y, parts, std::fabs(v)});
}

void Print_deflection_curve(Canvas& printer, const Band& band, const Point_array<float>& values, int16_t font_size) {
    Set_table_font(printer, font_size, false);
    const int last = Span_count();
    for (int c = 1; c <= last; ++c) {
        const Span_in_order s = Curve_of(c, values);
        for (int j = 1; j < s.n; ++j) {
            const float X1 = band.X(c, s.x[j]), X2 = band.X(c, s.x[j + 1]);
            const float Y1 = band.Y(s.v[j]), Y2 = band.Y(s.v[j + 1]);
            printer.Line(X1, Y1, X2, Y2, QColor(0, 0, 0));
            if (nsupvenstre_s == "F" && c == 1 && j == 1) {
                printer.Line(X1, band.yb, X1, Y1);
                const float v = s.v[1];
                if (std::fabs(v) > 0.099f) {
                    Deflection_label(printer, X1, v > 0 ? Y1 + 2 : Y2 - 2, X1 + 10, Y2 - 2, 1, v);
                }
            }
            if (j > 1 && j < s.n - 1 && Strict_extreme(s, j)) {
                const float v = s.v[j];
                if (std::fabs(v) > 0.099f) {
                    Deflection_label(printer, X1, v > 0 ? Y1 + 3 : Y1 - 1, X1 + 8, Y1 - 1, c, v);
                }
                printer.Line(X1, band.yb, X1, Y1);
            }
            if (nsuphoyre_s == "F" && c == last && j == s.n - 1) {
                printer.Line(X2, band.yb, X2, Y2);
                const float v = s.v[s.n];
                if (std::fabs(v) > 0.099f) {
                    const bool up = s.v[s.n - 1] > 0;
                    Deflection_label(printer, up ? X1 - 4 : X1 - 17, up ? Y1 + 2 : Y2 - 2, X1 - 5, Y2 - 2, last, v);
                }
            }
        }
    }
}

// A heading is placed as the first label of its place, so that the value
// labels of the bands keep off it.
void Print_heading(Canvas& printer, float x, float y, int16_t font_size, const char* eng, const char* nor) {
    Set_table_font(printer, font_size, true);
    if (Is_english()) Print_label_at(printer, x, y, QString::fromUtf8(eng), Report_label_room());
    if (Is_norwegian()) Print_label_at(printer, x, y, QString::fromUtf8(nor), Report_label_room());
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
        Place_band_labels(printer, font_size);
    }
    Print_result_axis(printer, x, yb);
}

}  // namespace

void Print_max_results(Canvas& printer, float& x, float& y, int16_t& font_size) {
    mom_scale = shear_scale = defl_scale = 0.075f;
    // The first heading stands heading_lift over y, clear of a left-end
    // moment label (its top 10.5 over the moment line, 2.5 under y).
    constexpr float heading_lift = 2;
    Print_heading(printer, x, y + heading_lift, font_size, "Moment and Shear", "Moment og Skjær");
    Print_heading(printer, 15, y - 43, font_size, "Deformations", "Deformasjoner");
    Print_band(printer, x, y - 13, env_m_max, env_m_min, mom_scale, Print_moment_curve, font_size);
    Print_band(printer, x, y - 31, env_v_max, env_v_min, shear_scale, Print_shear_curve, font_size);
    x = 15;
    Print_band(printer, x, y - 53, env_defl_max, env_defl_min, defl_scale, Print_deflection_curve, font_size);
    Set_table_font(printer, font_size, false);
}
