/*
 * Empties or closes up the rows of one load group, working through the installed load_boxes and,
 * when clearing, the load tables too. The public routines only choose the group; Clear_group and
 * Compact_group do the work for it. Compaction copies a frame's texts into 1-based columns, closes
 * the gaps there and writes every row back. The OK of a load window compacts first and then starts
 * the reading, so the tables are filled from the closed-up rows.
 */
#include "loads/clearing.h"

#include <vector>

#include "analysis/services.h"
#include "loads/frm_load_window.h"
#include "loads/frm_load_window_tables.h"
#include "loads/redraw.h"

namespace {

void Clear_group(Load_group group) {
    // Must come before any use of load_boxes: creating the windows also installs their boxes
    // there, and texts set earlier would go to the boxes installed before.
    Create_load_windows();
    const Group_tables tables = Tables_of(group);
    for (Load_kind kind : all_load_kinds) {
        tables.Count(kind) = 0;
        const int columns = Load_box_columns(kind);
        for (int row = 1; row <= Load_box_rows(kind); ++row) {
            for (int column = 0; column < columns; ++column) {
                // Boxes count rows from 0, tables from 1. The table cell is zeroed here as well,
                // so the result does not depend on what the box's change handling does.
                load_boxes->Set_text(group, kind, column, row - 1, "");
                if (column == load_col::span)
                    tables.Span(kind, row) = 0;
                else
                    tables.Value(kind, column, row) = 0.0f;
            }
        }
    }
    services->Clear_picture(Load_picture_name(group));
}

// Drops the rows whose first column is empty; the others move up in order.
void Compact_columns(std::vector<Row_texts*> columns, int16_t n) {
    if (n < 1) return;
    if (n > 10) n = 10;
    std::vector<Row_texts> kept(columns.size());
    int16_t count = 0;
    for (int16_t row = 1; row <= n; ++row) {
        // Only the exact empty text drops a row; a span box holding a blank counts as filled.
        if ((*columns[0])[static_cast<size_t>(row)].empty()) continue;
        ++count;
        for (size_t c = 0; c < columns.size(); ++c)
            kept[c][static_cast<size_t>(count)] = (*columns[c])[static_cast<size_t>(row)];
    }
    // All n rows are emptied before the kept ones return, so no old text stays below them: spans
    // "1", "", "2" give count 2 and end as "1", "2", "".
    for (Row_texts* column : columns)
        for (int16_t row = 1; row <= n; ++row) (*column)[static_cast<size_t>(row)].clear();
    for (size_t c = 0; c < columns.size(); ++c)
        for (int16_t row = 1; row <= count; ++row)
            (*columns[c])[static_cast<size_t>(row)] = kept[c][static_cast<size_t>(row)];
}

void Compact_frame(Load_group group, Load_kind kind) {
    const int columns = Load_box_columns(kind);
    const int16_t rows = Load_box_rows(kind);
    // Row_texts has elements 0 to 10, so a kind may have at most ten rows; columns the kind lacks
    // stay empty and are not passed on.
    std::array<Row_texts, 5> texts{};
    for (int column = 0; column < columns; ++column)
        for (int row = 1; row <= rows; ++row)
            texts[static_cast<size_t>(column)][static_cast<size_t>(row)] =
                load_boxes->Text(group, kind, column, row - 1);

    switch (columns) {
    case 2: Compact_rows_2_columns(texts[0], texts[1], rows); break;
    case 3: Compact_rows_3_columns(texts[0], texts[1], texts[2], rows); break;
    default: Compact_rows_5_columns(texts[0], texts[1], texts[2], texts[3], texts[4], rows); break;
    }

    const bool whiten = kind == Load_kind::point || kind == Load_kind::moment;
    for (int row = 1; row <= rows; ++row) {
        // The span box first: emptying it blanks the row's values, which are
        // then written over with the compacted texts.
        for (int column = 0; column < columns; ++column)
            load_boxes->Set_text(group, kind, column, row - 1,
                                 texts[static_cast<size_t>(column)][static_cast<size_t>(row)]);
        // The colour belongs to the box and does not move with the text, so it is reset on every
        // row, including those now empty.
        if (whiten) load_boxes->Set_back_colour(group, kind, load_col::span, row - 1, load_box_passed_colour);
    }
}

void Compact_group(Load_group group) {
    Create_load_windows();
    for (Load_kind kind : {Load_kind::point, Load_kind::moment, Load_kind::uniform, Load_kind::trapezoid})
        Compact_frame(group, kind);
}

}  // namespace

void Compact_rows_2_columns(Row_texts& c1, Row_texts& c2, const int16_t& n) { Compact_columns({&c1, &c2}, n); }

void Compact_rows_3_columns(Row_texts& c1, Row_texts& c2, Row_texts& c3, const int16_t& n) {
    Compact_columns({&c1, &c2, &c3}, n);
}

void Compact_rows_5_columns(Row_texts& c1, Row_texts& c2, Row_texts& c3, Row_texts& c4, Row_texts& c5,
                            const int16_t& n) {
    Compact_columns({&c1, &c2, &c3, &c4, &c5}, n);
}

void Clear_permanent_loads() { Clear_group(Load_group::G); }
void Clear_q1_loads() { Clear_group(Load_group::Q1); }
void Clear_q2_loads() { Clear_group(Load_group::Q2); }

void Compact_permanent_load_rows() { Compact_group(Load_group::G); }
void Compact_q1_load_rows() { Compact_group(Load_group::Q1); }
void Compact_q2_load_rows() { Compact_group(Load_group::Q2); }
