#include "views/result_grid.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/format.h"
#include "common/number_text.h"
#include "platform/grid.h"
#include "platform/twips.h"

namespace {

constexpr int grid_cols = 13;
constexpr int fixed_rows = 4;
// x = 0, the nine tenths and x = L.
constexpr int rows_per_span = 11;

// Results are floats: they are rounded on their own shortest decimal form.
QString Text(float value, const char* pattern) {
    return QString::fromStdString(Format(value, pattern, Decimal_separator()));
}
QString Text(int value, const char* pattern) {
    return QString::fromStdString(Format(value, pattern, Decimal_separator()));
}

// A heading: one cell, or a group of count merged cells each carrying it.
struct Heading {
    int row, col, count;
    const char* eng;
    const char* nor;
};

const Heading headings[] = {
    {0, 0, 6, "               Forces and Moments", "               Krefter og  Momenter"},
    {0, 6, 4, "      Support Reactions", "      Oppleggskrefter"},
    {0, 10, 2, "Deformation", "Nedbøyning"},
    {1, 0, 1, "Span", "Felt"},
    {1, 1, 1, "   xl", "   xl"},
    {1, 2, 2, "Shear (kN)", "Skjærkraft (kN)"},
    {1, 4, 2, "Moment (kNm)", "Moment (kNm)"},
    {1, 6, 2, "  Force (kN)", "  Kraft (kN)"},
    {1, 8, 2, "Moment (kNm)", "Moment (kNm)"},
    {1, 10, 2, "        (mm)  ", "        (mm)  "},
    {2, 0, 1, " no.", " nr."},
    {2, 1, 1, "  m", "  m"},
    {2, 2, 1, "  max.", "  maks."},
    {2, 3, 1, "  min.", "  min."},
    {2, 4, 1, "  max.", "  maks."},
    {2, 5, 1, "  min.", "  min."},
    {2, 6, 1, "  max.", "  maks."},
    {2, 7, 1, "  min.", "  min."},
    {2, 8, 1, "  max.", "  maks."},
    {2, 9, 1, "  min.", "  min."},
    {2, 10, 1, "  max.", "  maks."},
    {2, 11, 1, "  min.", "  min."},
};

// Column widths from the base w (twips): w - 10 and the column's change.
void Set_column_widths(Grid& grid) {
    const long w = std::lround(Pixels_to_twips(grid.width()) / 13.0 + 40.0);
    const double base = static_cast<double>(w) - 10.0;
    const double change[grid_cols] = {-140, -35, 0, 110, 0, 110, 0, 50, 0, 50, 0, 0, 0};
    for (int c = 0; c <= 9; ++c) grid.Set_col_width(c, base + change[c]);
    grid.Set_col_width(10, base + 50 - 140);
    grid.Set_col_width(11, base + 50 - 160);
    grid.Set_col_width(12, 100);
}

void Write_headings(Grid& grid) {
    grid.Clear_merges();
    const bool nor = Is_norwegian();
    for (const Heading& h : headings) {
        const QString text = QString::fromUtf8(nor ? h.nor : h.eng);
        for (int c = h.col; c < h.col + h.count; ++c) grid.Set_text(h.row, c, text);
        grid.Merge_cells(h.row, h.col, h.count);
    }
    grid.Set_row_height(0, 300);
    grid.Set_row_height(1, 300);
    grid.Set_row_height(2, 300);
    grid.Set_row_height(3, 30.5);
}

// The calculation point of span s nearest to x among the interior points;
// 0 when the span has none.
int Nearest_interior_point(int s, double x) {
    int best = 0;
    double distance = 0;
    const int n = std::min<int>(nxtot_s[s], max_points);
    for (int j = 3; j <= n; ++j) {
        const double d = std::fabs(static_cast<double>(xl_s[s][j]) - x);
        if (best == 0 || d < distance) {
            best = j;
            distance = d;
        }
    }
    return best;
}

struct Span_values {
    const Point_array<float>* arrays[6];  // cols 2, 3, 4, 5, 10, 11; max first
};
constexpr int value_cols[6] = {2, 3, 4, 5, 10, 11};

}  // namespace

bool Results_are_current() { return n_arrangements > 0; }

void Fill_result_grid(Grid& grid, const Point_array<float>& v_max, const Point_array<float>& v_min,
                      const Point_array<float>& m_max, const Point_array<float>& m_min,
                      const Point_array<float>& defl_max, const Point_array<float>& defl_min,
                      const Node_array<float>& reaction_v_max, const Node_array<float>& reaction_v_min,
                      const Node_array<float>& reaction_m_max, const Node_array<float>& reaction_m_min) {
    const int spans = Span_count();
    const int rows = rows_per_span * spans + 3 + spans;
    grid.Set_size(std::max(rows, fixed_rows), grid_cols, fixed_rows);

    // A refill leaves nothing of an earlier filling: no text, no grey.
    for (int r = fixed_rows; r < grid.Rows(); ++r)
        for (int c = 0; c < grid_cols; ++c) {
            grid.Set_text(r, c, {});
            grid.Set_cell_back_colour(r, c, {});
        }
    grid.Set_word_wrap(true);
    Set_column_widths(grid);
    Write_headings(grid);

    const QColor grey = QColor::fromRgb(grid_grey_rgb);
    const bool values = Results_are_current();
    const Span_values span_arrays{{&v_max, &v_min, &m_max, &m_min, &defl_max, &defl_min}};

    for (int s = 1; s <= spans; ++s) {
        const int r0 = (s - 1) * rows_per_span + fixed_rows + (s - 1);
        grid_first_row[s] = static_cast<int16_t>(r0);
        grid_last_row[s] = static_cast<int16_t>(r0 + rows_per_span - 1);
        const int r_end = grid_last_row[s];

        grid.Set_text(r0, 0, Text(s, "##"));
        if (s == 1)
            for (int c : {0, 1, 2, 3, 4, 5, 10, 11}) grid.Set_cell_back_colour(r0, c, grey);
        if (s == spans)
            for (int c : {1, 2, 3, 4, 5, 10, 11}) grid.Set_cell_back_colour(r_end, c, grey);
        if (!values) continue;

        // The span ends show every value, a zero as "0.0".
        for (const auto& [row, point] : {std::pair{r0, 1}, std::pair{r_end, 2}}) {
            grid.Set_text(row, 1, Text(xl_s[s][point], "##0.000"));
            for (int a = 0; a < 6; ++a)
                grid.Set_text(row, value_cols[a], Text((*span_arrays.arrays[a])[s][point], "##0.0"));
        }
        // A tenth shows a max only where it is above 0 and a min only where
        // it is below 0. Its row is fixed by the tenth, its values come from
        // the calculation point at the tenth.
        for (int k = 1; k <= 9; ++k) {
            const int j = Nearest_interior_point(s, xplot_s[s][k + 2]);
            if (j == 0) continue;
            const int row = r0 + k;
            grid.Set_text(row, 1, Text(xl_s[s][j], "##0.000"));
            for (int a = 0; a < 6; ++a) {
                const float v = (*span_arrays.arrays[a])[s][j];
                const bool is_max = a % 2 == 0;
                if ((is_max && v > 0.0f) || (!is_max && v < 0.0f)) grid.Set_text(row, value_cols[a], Text(v, "##0.0"));
            }
        }
    }

    // Supports: node 1 in the first row, an inner node in the row between
    // its spans, the last node in the last row; a free end has none.
    int k = 0;
    const int nodes = std::min<int>(spans + 1, max_spans + 1);
    for (int i = 1; i <= nodes && spans > 0; ++i) {
        if (sup_type[i] != "I" && sup_type[i] != "R") continue;
        ++k;
        const int row = i == 1 ? fixed_rows : i == nodes ? grid_last_row[spans] : grid_last_row[i - 1] + 1;
        const float forces[4] = {reaction_v_max[k], reaction_v_min[k], reaction_m_max[k], reaction_m_min[k]};
        for (int c = 0; c < 4; ++c) {
            if (values) grid.Set_text(row, 6 + c, Text(forces[c], "##0.0"));
            grid.Set_cell_back_colour(row, 6 + c, grey);
        }
    }
}

void Fill_result_grid(Grid& grid) {
    Fill_result_grid(grid, env_v_max, env_v_min, env_m_max, env_m_min, env_defl_max, env_defl_min, env_reaction_v_max,
                     env_reaction_v_min, env_reaction_m_max, env_reaction_m_min);
}
