// The readers of the load rows: each takes one group's rows of one kind from
// the boxes of its load window into the load tables, checks them row by row
// and stops at the first refused row. A refusal raises load_input_error,
// shows the group's window, marks the offending boxes and shows the numbered
// message in the current language. The point and moment readers also store
// the load positions and rebuild the calculation points after every row they
// accept.
//
// A row is refused as well when its span number is not a whole number within
// 1..nspans (a text that does not convert, 0, a negative number, a number
// beyond 16 bits), when a value text does not convert, or when a position is
// negative: with the kind's own message for the span number, the value or
// the position; and when a load value lies beyond the limit its box holds
// it to (analysis/input_limits.h), with the box's own message.
#pragma once

#include <cstdint>
#include <span>

#include "analysis/load_tables.h"
#include "loads/load_boxes.h"

void Read_uniform_loads_g();
void Read_uniform_loads_q1();
void Read_uniform_loads_q2();
void Read_trapezoid_loads_g();
void Read_trapezoid_loads_q1();
void Read_trapezoid_loads_q2();
void Read_point_loads_g();
void Read_point_loads_q1();
void Read_point_loads_q2();
void Read_moments_g();
void Read_moments_q1();
void Read_moments_q2();

// Runs the four readers of a group in the order uniform, trapezoidal, point,
// moment, stopping after the first one that refuses a row; when all passed,
// sorts and thins the calculation points. load_input_error tells the outcome;
// lowering it before a reading is the caller's part.
void Read_load_group(Load_group group);

// Table checks.
// Raises double_uniform when two of rows 1..count share a span; with fewer
// than two rows lowers it; otherwise leaves it as it was.
void Check_uniform_per_span(const int16_t& count, const Uniform_spans& felt);
// Raises overlap_found when two trapezoidal loads of one span overlap (loads
// that only touch do not) and returns the later row of the pair in `row`;
// lowers it when none does.
void Check_trapezoid_overlap(const int16_t& count, const Trapezoid_spans& felt, const Trapezoid_values& a,
                             const Trapezoid_values& b, int16_t& row);
// Raises duplicate_position when two rows of one span have exactly the same
// position; returns the pair, the earlier in `first`. With fewer than two
// rows lowers it; otherwise leaves it as it was. Works on point and moment
// tables (`felt` and `pos` indexed from 1).
void Check_duplicate_positions(const int16_t& count, std::span<const int16_t> felt, std::span<const float> pos,
                               int16_t& first, int16_t& second);
// Raises shared_support_moment when a moment at the end of a span (earlier
// row) and one at the start of the next span (later row) stand on the same
// inner support; returns the pair. With fewer than two rows lowers it;
// otherwise leaves it as it was.
void Check_moments_on_shared_support(const int16_t& count, const Moment_spans& felt, const Moment_values& d,
                                     int16_t& first, int16_t& second);
