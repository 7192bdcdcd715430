#include "report/printed_load_tables.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/span_loads.h"
#include "platform/canvas.h"
#include "report/page_breaks.h"
#include "report/printed_load_plots.h"
#include "report/printed_text.h"
#include "report/report_blocks.h"

namespace {

struct Column {
    float heading_x;
    const char* heading;  // "" for the span column, whose heading follows the language
    float cell_x;
};

// One of the four table printers: its width, its title, its columns and
// inner separators, the width value it records, and its cells per row.
struct Load_table_kind {
    float width;
    float title_dx;
    const char* title_eng;
    const char* title_nor;
    std::vector<Column> columns;
    std::vector<float> separators;
    float* recorded_width;
    bool always_five_rows;
    int (*rows)(const Load_group_rows&);
    // The cell texts of row i (1-based), after the span number.
    std::vector<QString> (*cells)(const Load_group_rows&, int i);
};

const Load_table_kind uniform_table{
    27,
    1,
    "Uniform loads",
    "Jevnt fordelt last",
    {{1, "", 1}, {12, "q", 11}},
    {9},
    &pr_w_uni,
    true,
    [](const Load_group_rows& r) { return int{r.n_j}; },
    [](const Load_group_rows& r, int i) {
        return std::vector<QString>{Plain_number(r.felt_j[i]), Report_number(r.q[i], "0.00")};
    }};
const Load_table_kind trapezoid_table{47,
                                      5,
                                      "Trapezoidal loads",
                                      "Trapes laster",
                                      {{1, "", 1}, {11, "q1", 10}, {20, "q2 ", 19}, {29, "x1", 28}, {39, "x2", 38}},
                                      {9, 18, 27, 37},
                                      &pr_w_trap,
                                      false,
                                      [](const Load_group_rows& r) { return int{r.n_t}; },
                                      [](const Load_group_rows& r, int i) {
                                          return std::vector<QString>{
                                              Plain_number(r.felt_t[i]), Report_number(r.q1[i], "0.00"),
                                              Report_number(r.q2[i], "0.00"), Report_number(r.a[i], "0.000"),
                                              Report_number(r.b[i], "0.00")};
                                      }};
const Load_table_kind moment_table{36,
                                   5,
                                   "Moment loads",
                                   "Moment laster",
                                   {{1, "", 1}, {14, "M", 13}, {26, "x ", 25}},
                                   {12, 24},
                                   &pr_w_mom,
                                   false,
                                   [](const Load_group_rows& r) { return int{r.n_m}; },
                                   [](const Load_group_rows& r, int i) {
                                       return std::vector<QString>{Plain_number(r.felt_m[i]),
                                                                   Report_number(r.M[i], "#0.00"),
                                                                   Report_number(r.d[i], "0.00")};
                                   }};
const Load_table_kind point_table{36,
                                  5,
                                  "Point loads",
                                  "Punkt laster",
                                  {{1, "", 1}, {14, "P", 13}, {26, "x ", 25}},
                                  {12, 24},
                                  nullptr,
                                  false,
                                  [](const Load_group_rows& r) { return int{r.n_p}; },
                                  [](const Load_group_rows& r, int i) {
                                      return std::vector<QString>{Plain_number(r.felt_p[i]),
                                                                  Report_number(r.P[i], "0.00"),
                                                                  Report_number(r.c[i], "0.00")};
                                  }};

// One table with its top-left corner at (X, Y); returns its bottom.
float Print_load_table(Canvas& printer, const Load_table_kind& kind, float X, float Y, int16_t font_size,
                       const Load_group_rows& group) {
    Set_table_font(printer, font_size, false);
    // The thinnest pen, as the section table leaves it (and not the frame's
    // pen that a page header leaves on a continuation page).
    printer.Set_draw_width(1);
    if (kind.recorded_width) *kind.recorded_width = kind.width;
    const float W = kind.width;
    printer.Line(X, Y, X + W, Y);
    Print_at(printer, X + kind.title_dx, Y - 0.5f, In_language(kind.title_eng, kind.title_nor));
    printer.Line(X, Y - 4, X + W, Y - 4);
    for (const Column& c : kind.columns)
        Print_at(printer, X + c.heading_x, Y - 4.5f,
                 *c.heading ? QString::fromUtf8(c.heading) : In_language("Span", "Felt"));
    printer.Line(X, Y - 8, X + W, Y - 8);

    const int n = kind.rows(group);
    const int rows = kind.always_five_rows ? 5 : n;
    float row_y = Y - 9;
    for (int i = 1; i <= rows; ++i) {
        const std::vector<QString> cells = i <= n ? kind.cells(group, i) : std::vector<QString>(kind.columns.size());
        for (std::size_t c = 0; c < kind.columns.size(); ++c)
            Print_at(printer, X + kind.columns[c].cell_x, row_y, cells[c]);
        row_y = static_cast<float>(printer.Current_y());
    }
    const float bottom = rows == 0 ? Y - 13 : row_y - 1;
    printer.Line(X, bottom, X + W, bottom);
    printer.Line(X, bottom, X, Y);
    printer.Line(X + W, bottom, X + W, Y);
    for (const float s : kind.separators) printer.Line(X + s, bottom, X + s, Y - 4);
    return bottom;
}

// The four tables of a group side by side with their tops at Y; returns the
// lowest bottom.
float Print_load_table_row(Canvas& printer, float x, float Y, int16_t font_size, const Load_group_rows& group) {
    float bottom = Print_load_table(printer, uniform_table, x, Y, font_size, group);
    bottom = std::min(bottom, Print_load_table(printer, trapezoid_table, x + pr_w_uni + 5, Y, font_size, group));
    bottom =
        std::min(bottom, Print_load_table(printer, moment_table, x + pr_w_uni + pr_w_trap + 10, Y, font_size, group));
    bottom = std::min(
        bottom, Print_load_table(printer, point_table, x + pr_w_uni + pr_w_trap + pr_w_mom + 15, Y, font_size, group));
    return bottom;
}

int Longest_table(const Load_group_rows& r) { return std::max({int{r.n_j}, int{r.n_t}, int{r.n_m}, int{r.n_p}}); }

// Height from a group's heading down to the bottom of its tables.
float Group_height(Canvas& printer, float heading_to_tables, int16_t font_size, const Load_group_rows& group) {
    Set_table_font(printer, font_size, false);
    return heading_to_tables + 10 + static_cast<float>(std::max(5, Longest_table(group)) * printer.Text_height());
}

// The y of whatever follows a group whose tables stand at Y and end at
// bottom: 26 below the tops, and always a gap below the lowest table: 2
// while every table fits in five rows (the five rows of the uniform table
// end just above Y - 26), else 4.
float Below_group(float Y, float bottom, const Load_group_rows& group) {
    return std::min(Y - 26, bottom - (Longest_table(group) > 5 ? 4.0f : 2.0f));
}

// A group whose heading would stand at y and which is height high starts on
// a new page when it no longer fits; y becomes the heading's y.
void Start_group(Canvas& printer, float& y, float height) {
    if (Needs_new_page(y, height)) y = Continue_on_new_page(printer);
}

struct Variable_group {
    Load_group group;
    const char* heading_eng;
    const char* heading_nor;
};

}  // namespace

void Print_load_cases(Canvas& printer, float& x, float& y, int16_t& font_size, float& y_after, int16_t& step) {
    pr_w_uni = pr_w_trap = pr_w_mom = 0;

    // G: the heading, then the tables or, without any G load, a starred note.
    const Load_group_rows g = Rows_of(Load_group::G);
    float heading_y = y - step;
    Set_table_font(printer, font_size, false);
    const float note_height = 3 + 5 * static_cast<float>(printer.Text_height());
    Start_group(printer, heading_y, no_load_g ? note_height : Group_height(printer, 5, font_size, g));
    Set_table_font(printer, font_size, true);
    if (self_weight_on) {
        Print_at(printer, x, heading_y, In_language("Permanent loads G:", "Permanent last G:"));
        printer.Set_font_bold(false);
        Print_at(printer, x + 25, heading_y,
                 In_language("(Selfweight of beam included as permanent load)",
                             "(Egenvekt av bjelke er inkludert som permanent last)"));
    } else {
        Print_at(printer, x, heading_y, In_language("Permanent loads G: ", "Permanent last G: "));
    }
    printer.Set_font_bold(false);
    if (no_load_g) {
        const QString note =
            Is_norwegian() ? QStringLiteral("Ingen permanent last: ") : QStringLiteral("No permanent load: ");
        const QString star = QStringLiteral("*"), star_blank = QStringLiteral("* ");
        printer.Set_current_y(heading_y - 3);
        for (const QString& line : {star_blank, star_blank, note, star, star}) {
            printer.Set_current_x(x);
            printer.Print(line);
        }
        y = heading_y + step - 20;
    } else {
        const float tops = heading_y - 5;
        y = Below_group(tops, Print_load_table_row(printer, x, tops, font_size, g), g);
    }

    // Q1 and Q2, printed even when they hold no load.
    const Variable_group variable[] = {{Load_group::Q1, "Variable loads Q1: ", "Variabel last Q1: "},
                                       {Load_group::Q2, "Variable loads Q2: ", "Variabel last Q2: "}};
    for (const Variable_group& group : variable) {
        const Load_group_rows rows = Rows_of(group.group);
        Start_group(printer, y, Group_height(printer, 4, font_size, rows));
        Set_table_font(printer, font_size, true);
        Print_at(printer, x, y, In_language(group.heading_eng, group.heading_nor));
        printer.Set_font_bold(false);
        const float tops = y - 4;
        y = Below_group(tops, Print_load_table_row(printer, x, tops, font_size, rows), rows);
    }

    // Section 3.2 (its heading and the plots) starts here, or at the top of
    // a new page when the plots would pass the bottom margin.
    if (Needs_new_page(y, y - Load_plots_bottom(y))) y = Continue_on_new_page(printer);
    y_after = y;
}
