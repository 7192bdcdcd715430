/*
 * Resolves a load kind, a column and a 1-based row to a reference into the tables of one group.
 * Each method asks Group_load_tables for the tables anew and picks the array by kind. The
 * references it returns reach past that local copy to the group's own storage, so callers can
 * assign through them.
 */
#include "loads/frm_load_window_tables.h"

#include <cassert>

namespace {

// Element 0 is refused because rows count from 1: an array of 11 elements accepts rows 1 to 10.
template <class A>
auto& At(A& array, int row) {
    // Rows outside the table would be a programming error of a caller.
    assert(row >= 1 && row < static_cast<int>(array.size()));
    return array[static_cast<size_t>(row)];
}

}  // namespace

int16_t& Group_tables::Count(Load_kind kind) const {
    const Load_group_tables t = Group_load_tables(group);
    switch (kind) {
    case Load_kind::uniform: return t.uniform.count;
    case Load_kind::trapezoid: return t.trapezoid.count;
    case Load_kind::point: return t.point.count;
    case Load_kind::moment: break;
    }
    return t.moment.count;
}

int16_t& Group_tables::Span(Load_kind kind, int row) const {
    const Load_group_tables t = Group_load_tables(group);
    switch (kind) {
    case Load_kind::uniform: return At(t.uniform.felt, row);
    case Load_kind::trapezoid: return At(t.trapezoid.felt, row);
    case Load_kind::point: return At(t.point.felt, row);
    case Load_kind::moment: break;
    }
    return At(t.moment.felt, row);
}

float& Group_tables::Value(Load_kind kind, int column, int row) const {
    const Load_group_tables t = Group_load_tables(group);
    switch (kind) {
    case Load_kind::uniform: return At(t.uniform.q, row);
    case Load_kind::trapezoid:
        switch (column) {
        case load_col::q1: return At(t.trapezoid.q1, row);
        case load_col::q2: return At(t.trapezoid.q2, row);
        case load_col::x1: return At(t.trapezoid.a, row);
        // A column other than q1, q2 and x1 ends here and gets b.
        default: return At(t.trapezoid.b, row);
        }
    case Load_kind::point: return At(column == load_col::value ? t.point.p : t.point.c, row);
    case Load_kind::moment: break;
    }
    return At(column == load_col::value ? t.moment.m : t.moment.d, row);
}
