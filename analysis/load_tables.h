// The load input as the analysis, the drawings and the files see it.
//
// The boxes of the three load windows are the real store of the load rows;
// everything here is a working copy rebuilt by every reading of the rows.
// Arrays keep the row base 1: element 0 is unused. Suffix E is the permanent
// group G, N the variable group Q1, N_2 the variable group Q2.
#pragma once

#include <array>
#include <cstdint>

// The three load groups and the four load kinds, as every layer names them.
enum class Load_group : int { G = 0, Q1 = 1, Q2 = 2 };
enum class Load_kind : int { uniform = 0, trapezoid = 1, point = 2, moment = 3 };

// All groups in the order G, Q1, Q2; all kinds in the order of the readers
// and of the project record.
inline constexpr Load_group all_load_groups[3] = {Load_group::G, Load_group::Q1, Load_group::Q2};
inline constexpr Load_kind all_load_kinds[4] = {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point,
                                                Load_kind::moment};
// The frames of a load window go another way, for the Enter key and the tab
// order alike: uniform, trapezoidal, moment, point.
inline constexpr Load_kind load_kinds_enter_order[4] = {Load_kind::uniform, Load_kind::trapezoid, Load_kind::moment,
                                                        Load_kind::point};

// Columns of a row of a kind (in the boxes of the load windows and in the
// tables below). Column 0 is always the span number.
//   uniform:   0 span, 1 q
//   trapezoid: 0 span, 1 q1, 2 q2, 3 x1, 4 x2
//   point:     0 span, 1 P, 2 x
//   moment:    0 span, 1 M, 2 x
namespace load_col {
inline constexpr int span = 0;
inline constexpr int q = 1;                           // uniform
inline constexpr int q1 = 1, q2 = 2, x1 = 3, x2 = 4;  // trapezoid
inline constexpr int value = 1, x = 2;                // point (P) and moment (M)
}  // namespace load_col

// Row capacities of the four load kinds.
inline constexpr int16_t uniform_rows = 5;
inline constexpr int16_t trapezoid_rows = 10;
inline constexpr int16_t point_rows = 10;
inline constexpr int16_t moment_rows = 6;

// Rows and columns of each kind, indexed by Load_kind.
struct Load_kind_size {
    int16_t rows;
    int columns;
};
inline constexpr Load_kind_size load_kind_sizes[4] = {
    {uniform_rows, load_col::q + 1},
    {trapezoid_rows, load_col::x2 + 1},
    {point_rows, load_col::x + 1},
    {moment_rows, load_col::x + 1},
};
inline const Load_kind_size* Size_of(Load_kind kind) {
    const auto k = static_cast<int>(kind);
    return k >= 0 && k < static_cast<int>(std::size(load_kind_sizes)) ? &load_kind_sizes[k] : nullptr;
}

// Entries per span in the lists of stored point and moment positions: every
// load stores two positions (x - 0.001 and x), so 10 point loads or 6 moments
// on one span fill a list exactly.
inline constexpr int16_t point_pos_per_span = 20;
inline constexpr int16_t moment_pos_per_span = 12;

template <typename T, int16_t Rows>
using Load_column = std::array<T, Rows + 1>;  // indexed 1..Rows

using Uniform_spans = Load_column<int16_t, uniform_rows>;
using Uniform_values = Load_column<float, uniform_rows>;
using Trapezoid_spans = Load_column<int16_t, trapezoid_rows>;
using Trapezoid_values = Load_column<float, trapezoid_rows>;
using Point_spans = Load_column<int16_t, point_rows>;
using Point_values = Load_column<float, point_rows>;
using Moment_spans = Load_column<int16_t, moment_rows>;
using Moment_values = Load_column<float, moment_rows>;

// Per-span position lists: [span 1..5][entry 1..20 or 1..12], and per-span
// counts [span 1..5].
using Point_pos_list = std::array<std::array<float, point_pos_per_span + 1>, 6>;
using Moment_pos_list = std::array<std::array<float, moment_pos_per_span + 1>, 6>;
using Pos_counts = std::array<int16_t, 6>;

// ---- G: permanent load ------------------------------------------------------
// uniform: span, q [kN/m]
inline Uniform_spans feltE_j{};
inline Uniform_values qE_j{};
inline int16_t antE_j = 0;
// trapezoidal: span, q1 at x1, q2 at x2 [kN/m], x1 (a), x2 (b) [m]
inline Trapezoid_spans feltE_t{};
inline Trapezoid_values q1E_t{};
inline Trapezoid_values q2E_t{};
inline Trapezoid_values aE_t{};
inline Trapezoid_values bE_t{};
inline int16_t antE_t = 0;
// point: span, P [kN], x (c) [m]
inline Point_spans feltE_p{};
inline Point_values pE{};
inline Point_values cE{};
inline int16_t antE_p = 0;
// moment: span, M [kNm], x (d) [m]
inline Moment_spans feltE_m{};
inline Moment_values mE{};
inline Moment_values dE{};
inline int16_t antE_m = 0;

// ---- Q1: variable load ------------------------------------------------------
inline Uniform_spans feltN_j{};
inline Uniform_values qN_j{};
inline int16_t antN_j = 0;
inline Trapezoid_spans feltN_t{};
inline Trapezoid_values q1N_t{};
inline Trapezoid_values q2N_t{};
inline Trapezoid_values aN_t{};
inline Trapezoid_values bN_t{};
inline int16_t antN_t = 0;
inline Point_spans feltN_p{};
inline Point_values pN{};
inline Point_values cN{};
inline int16_t antN_p = 0;
inline Moment_spans feltN_m{};
inline Moment_values mN{};
inline Moment_values dN{};
inline int16_t antN_m = 0;

// ---- Q2: second variable load -----------------------------------------------
inline Uniform_spans feltN_2_j{};
inline Uniform_values qN_2_j{};
inline int16_t antN_2_j = 0;
inline Trapezoid_spans feltN_2_t{};
inline Trapezoid_values q1N_2_t{};
inline Trapezoid_values q2N_2_t{};
inline Trapezoid_values aN_2_t{};
inline Trapezoid_values bN_2_t{};
inline int16_t antN_2_t = 0;
inline Point_spans feltN_2_p{};
inline Point_values pN_2{};
inline Point_values cN_2{};
inline int16_t antN_2_p = 0;
inline Moment_spans feltN_2_m{};
inline Moment_values mN_2{};
inline Moment_values dN_2{};
inline int16_t antN_2_m = 0;

// ---- Stored positions of concentrated loads ---------------------------------
// For each group, point loads and moments: per-span count of stored positions
// (*_npos[span]) and the positions themselves (*_pos[span][entry]), in m from
// the left end of the span. The calculation points of each span take them in,
// so that every span is evaluated just left of and at each concentrated load.
inline Pos_counts g_point_npos{};
inline Point_pos_list g_point_pos{};
inline Pos_counts q1_point_npos{};
inline Point_pos_list q1_point_pos{};
inline Pos_counts q2_point_npos{};
inline Point_pos_list q2_point_pos{};
inline Pos_counts g_mom_npos{};
inline Moment_pos_list g_mom_pos{};
inline Pos_counts q1_mom_npos{};
inline Moment_pos_list q1_mom_pos{};
inline Pos_counts q2_mom_npos{};
inline Moment_pos_list q2_mom_pos{};

// ---- Load flags ---------------------------------------------------------------
// true when the group has no load (for G: also the self weight is not counted).
inline bool no_load_g = false;
inline bool no_load_q1 = false;
inline bool no_load_q2 = false;
// true for a span (1..5) on which a row of any group read in the current
// reading lies.
inline std::array<bool, 6> span_loaded{};

// ---- Flags of the load checks (load_input_error lives in data_model.h) --------
inline bool overlap_found = false;          // two trapezoidal rows overlap
inline bool double_uniform = false;         // two uniform rows on one span
inline bool duplicate_position = false;     // two point loads / moments at one place
inline bool shared_support_moment = false;  // moments on both sides of one support
inline bool no_loads = false;               // all three groups empty

// ---- The tables of one group ------------------------------------------------------
struct Uniform_table {
    Uniform_spans& felt;
    Uniform_values& q;
    int16_t& count;
};
struct Trapezoid_table {
    Trapezoid_spans& felt;
    Trapezoid_values& q1;  // at x1 (a)
    Trapezoid_values& q2;  // at x2 (b)
    Trapezoid_values& a;
    Trapezoid_values& b;
    int16_t& count;
};
struct Point_table {
    Point_spans& felt;
    Point_values& p;
    Point_values& c;
    int16_t& count;
    Pos_counts& npos;
    Point_pos_list& pos;
};
struct Moment_table {
    Moment_spans& felt;
    Moment_values& m;
    Moment_values& d;
    int16_t& count;
    Pos_counts& npos;
    Moment_pos_list& pos;
};
struct Load_group_tables {
    Uniform_table uniform;
    Trapezoid_table trapezoid;
    Point_table point;
    Moment_table moment;
    bool& no_load;
};

// Every table of a group: the one place that knows which globals belong to
// which group.
inline Load_group_tables Group_load_tables(Load_group group) {
    switch (group) {
    case Load_group::G:
        return {{feltE_j, qE_j, antE_j},
                {feltE_t, q1E_t, q2E_t, aE_t, bE_t, antE_t},
                {feltE_p, pE, cE, antE_p, g_point_npos, g_point_pos},
                {feltE_m, mE, dE, antE_m, g_mom_npos, g_mom_pos},
                no_load_g};
    case Load_group::Q1:
        return {{feltN_j, qN_j, antN_j},
                {feltN_t, q1N_t, q2N_t, aN_t, bN_t, antN_t},
                {feltN_p, pN, cN, antN_p, q1_point_npos, q1_point_pos},
                {feltN_m, mN, dN, antN_m, q1_mom_npos, q1_mom_pos},
                no_load_q1};
    case Load_group::Q2: break;
    }
    return {{feltN_2_j, qN_2_j, antN_2_j},
            {feltN_2_t, q1N_2_t, q2N_2_t, aN_2_t, bN_2_t, antN_2_t},
            {feltN_2_p, pN_2, cN_2, antN_2_p, q2_point_npos, q2_point_pos},
            {feltN_2_m, mN_2, dN_2, antN_2_m, q2_mom_npos, q2_mom_pos},
            no_load_q2};
}
