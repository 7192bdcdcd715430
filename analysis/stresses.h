#pragma once
// Bending and shear stresses of every span from the envelopes, and the stress
// table of the main window.

// Empties the stress table (labels of spans 1..5).
void Clear_stress_labels();

// Per span the largest stresses of the moment and shear envelopes, with their
// force and position, the governing shear, and the table rows.
void Show_span_stresses();

// Sets every per-span stress result and the per-point stresses to 0, so that
// no stress of an earlier input is printed or saved as current.
void Clear_span_stresses();
