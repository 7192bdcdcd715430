#include "loads/frm_load_window_tables.h"

#include <cassert>

namespace {

template <class A>
auto& At(A& array, int row) {
    // Rows outside the table would be a programming error of a caller.
    assert(row >= 1 && row < static_cast<int>(array.size()));
    return array[static_cast<size_t>(row)];
}

}  // namespace

int16_t& Group_tables::Count(Load_kind kind) const {
    const bool g = group == Load_group::G, q1 = group == Load_group::Q1;
    switch (kind) {
    case Load_kind::uniform: return g ? antE_j : q1 ? antN_j : antN_2_j;
    case Load_kind::trapezoid: return g ? antE_t : q1 ? antN_t : antN_2_t;
    case Load_kind::point: return g ? antE_p : q1 ? antN_p : antN_2_p;
    case Load_kind::moment: break;
    }
    return g ? antE_m : q1 ? antN_m : antN_2_m;
}

int16_t& Group_tables::Span(Load_kind kind, int row) const {
    const bool g = group == Load_group::G, q1 = group == Load_group::Q1;
    switch (kind) {
    case Load_kind::uniform: return At(g ? feltE_j : q1 ? feltN_j : feltN_2_j, row);
    case Load_kind::trapezoid: return At(g ? feltE_t : q1 ? feltN_t : feltN_2_t, row);
    case Load_kind::point: return At(g ? feltE_p : q1 ? feltN_p : feltN_2_p, row);
    case Load_kind::moment: break;
    }
    return At(g ? feltE_m : q1 ? feltN_m : feltN_2_m, row);
}

float& Group_tables::Value(Load_kind kind, int column, int row) const {
    const bool g = group == Load_group::G, q1 = group == Load_group::Q1;
    switch (kind) {
    case Load_kind::uniform: return At(g ? qE_j : q1 ? qN_j : qN_2_j, row);
    case Load_kind::trapezoid:
        switch (column) {
        case load_col::q1: return At(g ? q1E_t : q1 ? q1N_t : q1N_2_t, row);
        case load_col::q2: return At(g ? q2E_t : q1 ? q2N_t : q2N_2_t, row);
        case load_col::x1: return At(g ? aE_t : q1 ? aN_t : aN_2_t, row);
        default: return At(g ? bE_t : q1 ? bN_t : bN_2_t, row);
        }
    case Load_kind::point:
        if (column == load_col::value) return At(g ? pE : q1 ? pN : pN_2, row);
        return At(g ? cE : q1 ? cN : cN_2, row);
    case Load_kind::moment: break;
    }
    if (column == load_col::value) return At(g ? mE : q1 ? mN : mN_2, row);
    return At(g ? dE : q1 ? dN : dN_2, row);
}
