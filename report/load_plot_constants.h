#pragma once
// The steps, arrow lengths and arrow-head widths of the printed load plots,
// in report units. The report driver sets them afresh at the start of every
// report; the values here are those it sets.

inline float pr_gap_point = 4.0f;  // step down to the point-load row
inline float pr_gap_trap = 10.0f;  // step down to the trapezoidal row, less 2
inline float pr_gap_uni = 7.0f;    // step down to the uniform row, plus 1
inline float pr_arrow_q = 3.0f;    // height of the largest line load of a table
inline float pr_arrow_p = 4.0f;    // length of every point-load arrow
inline float pr_moment_dy = 4.0f;  // radius of a moment arc
inline float pr_head_q = 1.0f;     // head width of the line-load arrows
inline float pr_head_p = 2.0f;     // head width of the point-load arrows
inline float pr_head_m = 2.0f;     // head width of a moment's arrow head
