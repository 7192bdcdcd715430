/*
 * Draws the beam as a sketch from the printed span widths, which must be computed before any
 * function here is called. Each function finds its horizontal places through Printed_node_x, so
 * the axis, dimension line, ticks and supports line up with each other. The functions change pen
 * width and font on the shared canvas, and later steps rely on what earlier ones left.
 */
#include "report/printed_beam_sketch.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "analysis/data_model.h"
#include "platform/canvas.h"
#include "report/printed_labels.h"
#include "report/printed_text.h"
#include "report/report_layout.h"

namespace {

// Height of an equilateral triangle with side 1, about 0.866; the support symbol multiplies it by
// its size.
const float sin_60 = static_cast<float>(std::sin(60.0 * 3.1415927 / 180.0));

}  // namespace

// Adds up the widths of the spans left of node k. With widths 68 and 102 and x0 = 15 the nodes lie
// at 15, 83 and 185. A k past the last node gives the right end.
float Printed_node_x(float x0, int k) {
    float x = x0;
    for (int s = 1; s < k && s <= Span_count(); ++s) x += span_print_width[s];
    return x;
}

void Print_beam_sketch(Canvas& printer, float& x, float& y) {
    Print_result_axis(printer, x, y);
    // Has to come before the supports: it selects Arial 7 not bold, and Print_supports prints its
    // node numbers without choosing a font itself.
    Print_beam_spans(printer, x, y);
    Print_result_point_ticks(printer, x, y);
    Print_supports(printer, x, y);
}

void Print_result_axis(Canvas& printer, float& x, float& y) {
    printer.Set_draw_width(3);
    for (int s = 1; s <= Span_count(); ++s)
        printer.Line(Printed_node_x(x, s), y, Printed_node_x(x, s) + span_print_width[s], y);
    printer.Set_draw_width(1);
}

void Print_beam_spans(Canvas& printer, float& x, float& y) {
    const float yd = y - 7.0f;
    const int n = Span_count();
    for (int s = 1; s <= n; ++s) printer.Line(Printed_node_x(x, s), yd, Printed_node_x(x, s) + span_print_width[s], yd);
    printer.Set_draw_width(3);
    for (int k = 1; k <= n + 1; ++k) {
        const float xk = Printed_node_x(x, k);
        printer.Line(xk, yd - 1.0f, xk, yd + 1.0f);
        printer.Line(xk - 1.0f, yd - 1.0f, xk + 1.0f, yd + 1.0f);
    }
    printer.Set_draw_width(1);
    printer.Set_font_name(QStringLiteral("Arial"));
    printer.Set_font_size(7);
    printer.Set_font_bold(false);
    for (int s = 1; s <= n; ++s) {
        const float m = Printed_node_x(x, s) + span_print_width[s] / 2.0f;
        Print_label_at(printer, m, yd + 3.0f, Report_number(ffl_s[s], "##0.000"), Report_label_room());
        // Keeps the circle an outline, whatever fill an earlier block left, so that it does not
        // cover what is already drawn there.
        printer.Set_fill_style(Fill_style::transparent);
        printer.Circle(m - 1.0f, yd + 4.0f, 1.7);
        Print_at(printer, m - 2.3f, yd + 5.3f, Report_number(s, " 0 "));
    }
}

void Print_result_point_ticks(Canvas& printer, float& x, float& y) {
    for (int s = 1; s <= Span_count(); ++s) {
        if (!(ffl_s[s] > 0.0f)) continue;  // a span without length has no tenth points
        const float xs = Printed_node_x(x, s);
        const float per_metre = span_print_width[s] / ffl_s[s];
        // Bounds the stored count by the array size; a negative count becomes 0 and draws nothing.
        const int n = std::clamp<int>(nxplot_s[s], 0, max_points);
        // The first two entries get no tick, so a span with two points or fewer shows none. At 17
        // units per metre, a point 3 m into a span starting at 83 is ticked at 83 + 51 = 134.
        for (int k = 3; k <= n; ++k) {
            const float X = xs + per_metre * xplot_s[s][k];
            printer.Line(X, y - 1.0f, X, y + 1.0f);
        }
    }
}

void Print_supports(Canvas& printer, float& x, float& y) {
    const int nodes = Span_count() + 1;
    for (int k = 1; k <= nodes; ++k) {
        const float xk = Printed_node_x(x, k);
        // Inside the frame: the last number stands left of its node.
        Print_label_at(printer, xk, y - 3.0f, Plain_number(k), Report_label_room());
        // A node of any other type gets its number but no symbol.
        if (sup_type[k] == "R")
            Print_pinned_support(printer, xk, y, 3.0f);
        else if (sup_type[k] == "I")
            Print_fixed_end(printer, xk, y, k);
    }
}

void Print_pinned_support(Canvas& printer, float x, float y, float size) {
    // The apex touches the node and the base lies h below it: size 3 gives h = 2.6 and a base from
    // x - 1.5 to x + 1.5.
    const float h = size * sin_60;
    printer.Set_draw_width(3);
    printer.Line(x - size / 2, y - h, x + size / 2, y - h);
    printer.Line(x + size / 2, y - h, x, y);
    printer.Line(x, y, x - size / 2, y - h);
    printer.Set_draw_width(5);
    Print_hatched_triangle_up(printer, x, y, size, h);
    printer.Set_draw_width(3);
    printer.Line(x - size - 0.5f, y - h, x + size + 1.0f, y - h);
    printer.Set_draw_width(1);
}

void Print_fixed_end(Canvas& printer, float x, float y, int node) {
    const int nodes = Span_count() + 1;
    // An inner node has beam on both sides, so there is no outward side for the hatching.
    if (node != 1 && node != nodes) return;
    const float side = node == 1 ? -2.0f : 2.0f;
    printer.Set_draw_width(2);
    printer.Line(x, y - 3.0f, x, y + 3.0f);
    printer.Set_draw_width(1);
    for (const float dy : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f}) printer.Line(x, y + dy, x + side, y + dy);
}

void Print_hatched_triangle_up(Canvas& printer, float x, float y, float width, float height) {
    const float left = x - width / 2, dy = height / 20, dx = dy / 1.7320508f;
    for (int i = 1; i <= 20; ++i)
        printer.Line(left + i * dx, y - height + i * dy, left + width - i * dx, y - height + i * dy);
}

void Print_hatched_triangle_down(Canvas& printer, float x, float y, float width, float height) {
    // Same steps as the upward triangle, but counted down from the base at y, so the same ratio of
    // height to width applies.
    const float left = x - width / 2, dy = height / 20, dx = dy / 1.7320508f;
    for (int i = 1; i <= 20; ++i) printer.Line(left + i * dx, y - i * dy, left + width - i * dx, y - i * dy);
}
