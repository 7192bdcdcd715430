#pragma once
// The two end supports: list index 0 "F" (free), 1 "R" (roller), 2 "I" (fixed).
// Interior supports are always rollers.

#include <cstdint>

// Stores the left (right) end code, rebuilds the restraints, warns and raises
// `unstable` when fewer than 2 dofs are restrained, and redraws the beam sketch.
// Does not recalculate.
void Set_left_support(int16_t& Index);
void Set_right_support(int16_t& Index);

// The beam sketch drawn afresh in Picfelt from the origin (10, 90), the
// picture left in the user scale (0, 100)-(100, 0).
void Redraw_beam_sketch();
