#include "report/printed_load_plots.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/span_loads.h"
#include "platform/canvas.h"
#include "report/printed_beam_sketch.h"
#include "report/printed_labels.h"
#include "report/printed_text.h"
#include "report/report_blocks.h"
#include "report/report_layout.h"

namespace {

const float sin_60 = static_cast<float>(std::sin(60.0 * 3.1415927 / 180.0));

// X of the position a (m) from the left end of span s.
float Beam_x(float x, int s, float a) { return Printed_node_x(x, s) + pr_scale_x * a; }

void Set_value_font(Canvas& printer) {
    printer.Set_font_name(QStringLiteral("Arial"));
    printer.Set_font_size(7);
    printer.Set_font_bold(false);
}

// A magnitude kept inside the frame and off the other labels of the page;
// one that finds no place is left out, its load is drawn all the same.
void Value_label(Canvas& printer, float x, float y, const QString& text) {
    Set_value_font(printer);
    Print_label_at(printer, x, y, text, Report_label_room());
}

// The factors of a group: SLS and ULS of the annex, or of the user factors
// with the annex "Use"; "610a" picks the a column.
struct Group_factors {
    float sls, uls;
};

struct Plot_group {
    Load_group group;
    float step;  // from the previous block down to the title
    const char* title_eng;
    const char* title_nor;
    Group_factors (*factors)(bool a);
};

const Plot_group plot_groups[] = {
    {Load_group::G, 4, "Permanent load  :", "Permanent last  :",
     [](bool a) {
         return annex == "Use" ? Group_factors{a ? user_lf.lfE_bruk_a : user_lf.lfE_bruk_b,
                                               a ? user_lf.lfE_brudd_a : user_lf.lfE_brudd_b}
                               : Group_factors{lf.lf_g_sls, a ? lf.lf_g_610a : lf.lf_g_610b};
     }},
    {Load_group::Q1, 4, "Variable load Q1:", "Variabel last Q1:",
     [](bool a) {
         return annex == "Use" ? Group_factors{a ? user_lf.lfN_bruk_a : user_lf.lfN_bruk_b,
                                               a ? user_lf.lfN_brudd_a : user_lf.lfN_brudd_b}
                               : Group_factors{lf.lf_q1_sls, a ? lf.lf_q1_610a : lf.lf_q1_610b};
     }},
    {Load_group::Q2, 5, "Variable load (Q2)  :", "Variabel last (Q2)  :",
     [](bool a) {
         return annex == "Use" ? Group_factors{a ? user_lf.lfN_2_bruk_a : user_lf.lfN_2_bruk_b,
                                               a ? user_lf.lfN_2_brudd_a : user_lf.lfN_2_brudd_b}
                               : Group_factors{lf.lf_q2_sls, a ? lf.lf_q2_610a : lf.lf_q2_610b};
     }},
};

enum class Row { title, moment, point, trapezoid, uniform, beam };

struct Plot_item {
    Row row;
    const Plot_group* group;
    float y;
};

// Where every title, picture row and the beam sketch stand when the plots
// start at y: the groups that hold loads, in each the rows whose tables hold
// rows, at their fixed steps.
std::vector<Plot_item> Plot_layout(float y) {
    std::vector<Plot_item> items;
    for (const Plot_group& group : plot_groups) {
        if (Group_load_tables(group.group).no_load) continue;
        y -= group.step;
        items.push_back({Row::title, &group, y});
        y -= 3;
        const Load_group_rows r = Rows_of(group.group);
        const struct {
            Row row;
            int count;
            float step;
        } rows[] = {{Row::moment, r.n_m, 6},
                    {Row::point, r.n_p, pr_gap_point},
                    {Row::trapezoid, r.n_t, pr_gap_trap - 2},
                    {Row::uniform, r.n_j, pr_gap_uni + 1}};
        for (const auto& row : rows) {
            if (row.count <= 0) continue;
            y -= row.step;
            items.push_back({row.row, &group, y});
        }
    }
    items.push_back({Row::beam, nullptr, y - 5});
    return items;
}

void Print_factor_line(Canvas& printer, float x, float y, int16_t font_size, const Plot_group& group) {
    Set_table_font(printer, font_size, false);
    const Group_factors f = group.factors(equation == "610a");
    Print_at(printer, x + 65, y, QStringLiteral("SLS ="));
    Print_at(printer, x + 75, y, Report_number(f.sls, "##0.00"));
    Print_at(printer, x + 85, y, QStringLiteral("ULS ="));
    Print_at(printer, x + 95, y, Report_number(f.uls, "##0.00"));
}

void Print_title(Canvas& printer, float x, float y, int16_t font_size, const Plot_group& group) {
    if (!Is_english() && !Is_norwegian()) return;
    Set_table_font(printer, font_size, true);
    Print_at(printer, x, y, QString::fromUtf8(Is_english() ? group.title_eng : group.title_nor));
    printer.Set_font_bold(false);
    Print_factor_line(printer, x, y, font_size, group);
}

// The pointing-down head with its tip at (x, y).
void Print_arc_arrow_head(Canvas& printer, float x, float y, float w) {
    const float h = w * sin_60;
    printer.Line(x, y, x - w / 2, y + h);
    printer.Line(x - w / 2, y + h, x + w / 2, y + h);
    printer.Line(x + w / 2, y + h, x, y);
    printer.Set_draw_width(5);
    Print_hatched_triangle_down(printer, x, y + h, w, h);
    printer.Set_draw_width(1);
}

// Base and top thin, the sides thick; leaves the pen width 2.
void Print_load_outline(Canvas& printer, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                        float y4) {
    printer.Set_draw_width(1);
    printer.Line(x1, y1, x2, y2);
    printer.Set_draw_width(2);
    printer.Line(x2, y2, x3, y3);
    printer.Set_draw_width(1);
    printer.Line(x3, y3, x4, y4);
    printer.Set_draw_width(2);
    printer.Line(x4, y4, x1, y1);
}

void Print_moment_load_arcs(Canvas& printer, float x, float y, const Load_group_rows& r) {
    const float h = pr_head_m * sin_60;
    for (int i = 1; i <= r.n_m; ++i) {
        if (!Is_span_on_beam(r.felt_m[i])) continue;
        const float xm = Beam_x(x, r.felt_m[i], r.d[i]);
        Print_arc_arrow_head(printer, r.M[i] > 0 ? xm + pr_moment_dy : xm - pr_moment_dy, y, pr_head_m);
        printer.Set_fill_style(Fill_style::transparent);
        printer.Arc(xm, y + h, pr_moment_dy, 0.0, 3.14);
        Value_label(printer, xm + 6.5f, y + 2, Report_number(std::fabs(r.M[i]), "0.00"));
    }
}

void Print_point_load_arrows(Canvas& printer, float x, float y, const Load_group_rows& r) {
    for (int i = 1; i <= r.n_p; ++i) {
        if (!Is_span_on_beam(r.felt_p[i])) continue;
        const float xp = Beam_x(x, r.felt_p[i], r.c[i]);
        Print_load_arrow(printer, xp, y - 3, y - 3 + pr_arrow_p, pr_head_p, r.P[i] > 0 ? 1 : 2);
        Value_label(printer, xp - 3, y + 4, Report_number(std::fabs(r.P[i]), "0.00"));
    }
}

// Height per kN/m that draws the largest intensity of a table pr_arrow_q
// high; 0 when the table holds only zeros (nothing to scale).
float Line_load_scale(float largest) { return largest > 0 ? pr_arrow_q / largest : 0.0f; }

void Print_trapezoidal_load_blocks(Canvas& printer, float x, float y, const Load_group_rows& r) {
    float largest = 0;
    for (int i = 1; i <= r.n_t; ++i) largest = std::max({largest, std::fabs(r.q1[i]), std::fabs(r.q2[i])});
    const float s = Line_load_scale(largest);
    for (int i = 1; i <= r.n_t; ++i) {
        if (!Is_span_on_beam(r.felt_t[i])) continue;
        const float xs = Beam_x(x, r.felt_t[i], 0);
        const float xa = xs + pr_scale_x * r.a[i], xb = xs + pr_scale_x * r.b[i];
        const float ya = y + std::fabs(r.q1[i]) * s, yb = y + std::fabs(r.q2[i]) * s;
        Print_load_outline(printer, xa, y, xb, y, xb, yb, xa, ya);
        // The two values keep their order, side by side when they would meet.
        Set_value_font(printer);
        Print_label_pair_at(printer, xa, xb - 4, y - 0.2f, Report_number(r.q1[i], "##0.00"),
                            Report_number(r.q2[i], "##0.0"), Report_label_room());
        for (int k = 1; k <= 3; ++k) {
            // Each arrow follows the sign of the intensity where it stands: a
            // downward load that starts or ends at zero still points down.
            const float q = r.q1[i] + k * (r.q2[i] - r.q1[i]) / 4;
            Print_load_arrow(printer, xa + k * (xb - xa) / 4, y, ya + k * (yb - ya) / 4, pr_head_q, q > 0 ? 1 : 2);
        }
    }
}

void Print_uniform_load_blocks(Canvas& printer, float x, float y, const Load_group_rows& r) {
    float largest = 0;
    for (int i = 1; i <= r.n_j; ++i) largest = std::max(largest, std::fabs(r.q[i]));
    const float s = Line_load_scale(largest);
    for (int i = 1; i <= r.n_j; ++i) {
        if (!Is_span_on_beam(r.felt_j[i])) continue;
        const float xs = Beam_x(x, r.felt_j[i], 0), xe = xs + span_print_width[r.felt_j[i]];
        const float yb = y + 1, yt = y + 1 + std::fabs(r.q[i]) * s;
        Print_load_outline(printer, xs, yb, xe, yb, xe, yt, xs, yt);
        Value_label(printer, (xs + xe) / 2, y, Report_number(std::fabs(r.q[i]), "##0.00"));
        for (int k = 1; k <= 3; ++k)
            Print_load_arrow(printer, xs + k * (xe - xs) / 4, y + 1, yt, pr_head_q, r.q[i] > 0 ? 1 : 2);
    }
}

}  // namespace

void Print_load_arrow(Canvas& printer, float x, float y1, float y2, float w, int direction) {
    const float h = w * sin_60;
    if (direction == 1) {
        printer.Line(x, y1, x - w / 2, y1 + h);
        printer.Line(x - w / 2, y1 + h, x + w / 2, y1 + h);
        printer.Line(x + w / 2, y1 + h, x, y1);
        printer.Set_draw_width(5);
        Print_hatched_triangle_down(printer, x, y1 + h, w, h);
        printer.Set_draw_width(1);
        printer.Line(x, y1 + h, x, y2);
    } else {
        printer.Line(x, y2, x + w / 2, y2 - h);
        printer.Line(x + w / 2, y2 - h, x - w / 2, y2 - h);
        printer.Line(x - w / 2, y2 - h, x, y2);
        printer.Set_draw_width(5);
        Print_hatched_triangle_up(printer, x, y2, w, h);
        printer.Set_draw_width(1);
        printer.Line(x, y1, x, y2 - h);
    }
}

float Load_plots_bottom(float y) { return Plot_layout(y).back().y - 8; }

void Print_load_plots(Canvas& printer, float& x, float& y, int16_t& font_size) {
    // Arrow heads are outlined with the pen in force: the thinnest, as the
    // load tables leave it, also when the plots start on a new page.
    printer.Set_draw_width(1);
    for (const Plot_item& item : Plot_layout(y)) {
        y = item.y;
        if (item.row == Row::beam) {
            Print_beam_sketch(printer, x, y);
            continue;
        }
        const Load_group_rows r = Rows_of(item.group->group);
        switch (item.row) {
        case Row::title: Print_title(printer, x, item.y, font_size, *item.group); break;
        case Row::moment: Print_moment_load_arcs(printer, x, item.y, r); break;
        case Row::point: Print_point_load_arrows(printer, x, item.y, r); break;
        case Row::trapezoid: Print_trapezoidal_load_blocks(printer, x, item.y, r); break;
        case Row::uniform: Print_uniform_load_blocks(printer, x, item.y, r); break;
        case Row::beam: break;
        }
    }
}
