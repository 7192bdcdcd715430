// Page 3 of the detailed report: the maximum and minimum forces, moments and
// deflections at the report points of every span, and the support reactions.
// Both tables continue on a new page, with their titles repeated, instead of
// running past the bottom margin.
#include <QString>
#include <algorithm>
#include <cmath>

#include "analysis/data_model.h"
#include "platform/canvas.h"
#include "report/page_breaks.h"
#include "report/printed_text.h"
#include "report/report_blocks.h"

namespace {

struct Placed_text {
    float x;
    const char* eng;
    const char* nor;
};

// The three title lines of the forces table from y; the current position
// is left one line below the last.
void Print_forces_titles(Canvas& printer, float x, float y, int16_t font_size) {
    Set_table_font(printer, font_size, true);
    Print_at(printer, 49, y,
             In_language("F o r c e s   a n d   M o m e n t s", "K r e f t e r   o g   M o m e n t e r"));
    Print_at(printer, 111, y, In_language("D e f o r m a t i o n s", "D e f o r m a s j o n e r"));
    printer.Set_font_bold(false);
    const float y2 = static_cast<float>(printer.Current_y());
    for (const Placed_text& t : {Placed_text{x, "Span no.", "Felt nr."}, Placed_text{27, "xl (m)", "xl (m)"},
                                 Placed_text{50, "Shear force", "Skjærkraft"}, Placed_text{82, "Moment", "Moment"}})
        Print_at(printer, t.x, y2, In_language(t.eng, t.nor));
    const float y3 = static_cast<float>(printer.Current_y());
    for (const float at : {45.0f, 76.0f, 117.0f}) Print_at(printer, at, y3, In_language("Max.", "Maks."));
    for (const float at : {61.0f, 93.0f, 130.0f}) Print_at(printer, at, y3, In_language("Min.", "Min."));
}

// A value cell right-aligned at edge: forces and moments measured with their
// trailing blank, deflections as printed.
void Force_cell(Canvas& printer, float edge, float y, float value) {
    const QString text = Report_number(value, "##0.00 ");
    Print_right_aligned(printer, edge, y, text, text);
}
void Deflection_cell(Canvas& printer, float edge, float y, float value) {
    const QString text = Report_number(value, "##0.0");
    Print_right_aligned(printer, edge, y, text, text);
}

// One row of point j of span i at y; interior rows print a maximum only
// above 0 and a minimum only below 0.
void Print_forces_row(Canvas& printer, int i, int j, float y, bool with_span) {
    const bool end_row = j <= 2;
    if (with_span) Print_at(printer, 20, y, Report_number(i, "##"));
    const float xl = xl_s[i][j];
    Print_right_aligned(printer, 35, y, Report_number(xl, "##0.00"), Report_number(xl, "##0.00 "));
    const auto max_cell = [&](float edge, float v, bool deflection) {
        if (end_row || v > 0) deflection ? Deflection_cell(printer, edge, y, v) : Force_cell(printer, edge, y, v);
    };
    const auto min_cell = [&](float edge, float v, bool deflection) {
        if (end_row || v < 0) deflection ? Deflection_cell(printer, edge, y, v) : Force_cell(printer, edge, y, v);
    };
    max_cell(51, env_v_max[i][j], false);
    min_cell(67, env_v_min[i][j], false);
    max_cell(83, env_m_max[i][j], false);
    min_cell(100, env_m_min[i][j], false);
    max_cell(122, env_defl_max[i][j], true);
    min_cell(134, env_defl_min[i][j], true);
}

// True when calculation point j of span i lies on one of its report points.
bool On_report_point(int i, int j) {
    const int n = std::clamp<int>(nxprint_s[i], 0, max_points);
    for (int k = 3; k <= n; ++k)
        if (std::fabs(xl_s[i][j] - xprint_s[i][k]) < 0.0001f) return true;
    return false;
}

}  // namespace

void Print_forces_table(Canvas& printer, float& x, float& y, int16_t& font_size, int16_t& first_span,
                        int16_t& last_span) {
    Print_forces_titles(printer, x, y, font_size);
    Set_table_font(printer, font_size, false);
    const float lh = static_cast<float>(printer.Text_height());
    float row_y = static_cast<float>(printer.Current_y());
    const int first = std::max<int>(first_span, 1), last = std::min<int>(last_span, max_spans);
    for (int i = first; i <= last; ++i) {
        row_y -= 4;
        bool with_span = true;
        const int n = std::clamp<int>(nxtot_s[i], 0, max_points);
        const auto row = [&](int j) {
            if (Needs_new_page(row_y, lh)) {
                // The table goes on under its titles; the span's number is
                // repeated on its first row there.
                Print_forces_titles(printer, x, Continue_on_new_page(printer), font_size);
                Set_table_font(printer, font_size, false);
                row_y = static_cast<float>(printer.Current_y()) - 4;
                with_span = true;
            }
            Print_forces_row(printer, i, j, row_y, with_span);
            with_span = false;
            row_y -= lh;
        };
        if (n >= 1) row(1);
        for (int j = 3; j <= n; ++j)
            if (On_report_point(i, j)) row(j);
        if (n >= 2) row(2);
    }
    printer.Set_current(x, row_y);
}

void Print_support_reactions(Canvas& printer, float& x, float& y, int16_t& font_size) {
    Set_table_font(printer, font_size, false);
    const int supports = std::clamp<int>(nsup, 0, max_spans + 1);
    float top = y;
    if (Needs_new_page(top, static_cast<float>((3 + supports) * printer.Text_height())))
        top = Continue_on_new_page(printer);

    Set_table_font(printer, font_size, true);
    Print_at(printer, 49, top, In_language("S u p p o r t   R e a c t i o n s", "O p p l e g g s k r e f t e r"));
    printer.Set_font_bold(false);
    const float y2 = static_cast<float>(printer.Current_y());
    for (const Placed_text& t : {Placed_text{x, "Support no.", "Oppleggs nr."}, Placed_text{52, "Force", "Kraft"},
                                 Placed_text{82, "Moment", "Moment"}})
        Print_at(printer, t.x, y2, In_language(t.eng, t.nor));
    const float y3 = static_cast<float>(printer.Current_y());
    for (const float at : {45.0f, 76.0f}) Print_at(printer, at, y3, In_language("Max.", "Maks."));
    for (const float at : {61.0f, 93.0f}) Print_at(printer, at, y3, In_language("Min.", "Min."));

    // One row per support, labelled with the node it stands on: a free end
    // has no row.
    float row_y = static_cast<float>(printer.Current_y());
    const float lh = static_cast<float>(printer.Text_height());
    for (int k = 1; k <= supports; ++k) {
        Print_at(printer, 20, row_y, Report_number(sup_node[k], "0 "));
        Force_cell(printer, 51, row_y, env_reaction_v_max[k]);
        Force_cell(printer, 67, row_y, env_reaction_v_min[k]);
        Force_cell(printer, 83, row_y, env_reaction_m_max[k]);
        Force_cell(printer, 99, row_y, env_reaction_m_min[k]);
        row_y -= lh;
    }
    printer.Set_current(x, row_y);
}
