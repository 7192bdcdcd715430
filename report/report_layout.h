#pragma once
// The report's layout values, set afresh at the start of every report by
// Print_report and read by the blocks that it places on the pages.
//
// The report draws in the printer's user scale (0, 290)-(200, 0): x from 0 at
// the left edge of the printable area to 200 at its right edge, y from 290 at
// the top down to 0. The left margin is x = 15 and the printed beam is 170
// units long (x 15 to 185) whatever the span lengths.

#include <cstdint>

#include "analysis/data_model.h"

// Page plan: every fixed y of a page is page_top minus an offset.
inline float page_top = 290.0f;
inline int16_t offs_1_0 = 26;  // the "1.0" heading (page 1) and the "4.0" heading (page 2)
inline int16_t offs_2_0 = 42;
inline int16_t offs_3_0 = 76;
inline int16_t offs_4_3 = 28;
inline int16_t gap_1_0 = 3;  // from a heading down to its table
inline int16_t gap_2_0 = 3;
inline int16_t gap_3_0 = 3;
inline int16_t gap_4_3 = 4;
inline float y_after_loads = 0.0f;  // where the load tables ended (written by Print_load_cases)

// Load plots: gaps between the rows of a plot, arrow lengths and heads.
inline float pr_gap_point = 4.0f;
inline float pr_gap_trap = 10.0f;
inline float pr_gap_uni = 7.0f;
inline float pr_arrow_q = 3.0f;
inline float pr_arrow_p = 4.0f;
inline float pr_moment_dy = 4.0f;
inline float pr_head_q = 1.0f;
inline float pr_head_p = 2.0f;
inline float pr_head_m = 2.0f;

// Printed width of each span (1..nspans) in x units, and x units per metre.
inline Span_array<float> span_print_width{};
inline float pr_scale_x = 0.0f;

// The number of the page being printed (1 on the first page).
inline int16_t report_page = 0;
