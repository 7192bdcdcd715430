#pragma once
// Section 3.1 of the report: for G, Q1 and Q2 a bold heading and four boxed
// tables side by side (uniform, trapezoidal, moment and point loads), one row
// per load as entered. The entry is Print_load_cases (report_blocks.h).
//
// Each group block keeps its fixed height (26 below the table tops) while
// its tables hold at most five rows. A longer table pushes the next group
// down to 4 below its bottom instead of running into its heading, and a
// group or the plots of section 3.2 that no longer fit above the bottom
// margin start on a new page.

// Widths of the last uniform, trapezoidal and moment table printed (27, 47,
// 36); the next table of a row stands 5 to the right of the one before.
inline float pr_w_uni = 0.0f;
inline float pr_w_trap = 0.0f;
inline float pr_w_mom = 0.0f;
