#pragma once
// The load tables of one group as the load windows address them: by kind and
// column, the way the boxes are laid out (columns as in load_boxes.h).

#include <cstdint>

#include "analysis/load_tables.h"
#include "loads/load_boxes.h"

struct Group_tables {
    // Row count of each kind.
    int16_t& Count(Load_kind kind) const;
    // Span number of table row `row` (1-based) of a kind.
    int16_t& Span(Load_kind kind, int row) const;
    // Value of column 1.. of table row `row` (1-based).
    float& Value(Load_kind kind, int column, int row) const;

    Load_group group;
};

inline Group_tables Tables_of(Load_group group) { return Group_tables{group}; }
