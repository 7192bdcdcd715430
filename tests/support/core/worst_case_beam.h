#pragma once
// Beams set into the data model as the program leaves them before a
// recalculation: the start-up beam, and the heaviest beam the input allows
// (five spans, every load table of G, Q1 and Q2 full, combination mode 2 with
// its 17 arrangements). Shared by the tests and the benchmarks.

// Two 5 m spans on three rollers, the default steel I-section, G 2.0 and Q1
// 4.0 kN/m on both spans, mode 1, 6.10a, the built-in design code.
void Start_up_beam();

// Five spans of 4.0, 5.5, 6.0, 5.0 and 4.5 m, self weight on; every row of
// every load table used, the concentrated loads either spread two per span or
// (concentrated) all on span 3, which then has the largest point set a span
// can get (147 points).
void Worst_case_beam(bool concentrated);
