#pragma once
// Beams whose result diagrams crowd their labels, set into the data model as
// the program leaves them before a recalculation (Start_up_beam first, then
// the beam and its loads; the calculation points are left to the caller).
// The printed report and the screen diagrams are both tried on them, beside
// the two worst-case beams of worst_case_beam.h.

// Three spans of 8 m under G 2 and Q1 4 kN/m, and ten Q1 point loads 0.45 m
// apart in span 2 (3.2 mm on the page, less than a label is wide), all
// arrangements.
void Ten_point_loads();

// A 3 m cantilever fixed at the left with G 2 kN/m and a tip load of G 8 kN.
void Cantilever_with_tip_load();

// Three spans of 12 m, the right end fixed, G 150 and Q1 450 kN/m on every
// span, all arrangements: the moment at the fixed end (a label of seven
// characters) and the last zero point of the moments ("x =" and its
// position) are labelled against the right edge of their picture.
void Three_spans_fixed_at_the_right();
