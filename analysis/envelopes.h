#pragma once
// Envelopes: the largest positive and the most negative combined value at
// every point and support over one recalculation. A max array only holds 0 or
// positive values, a min array only 0 or negative values.

#include <cstdint>

// Raised when a combined value that reaches an envelope is not finite (a load
// or section that drives a result past the 32-bit range): no envelope of the
// run may then be shown. Lowered by Clear_envelopes.
inline bool result_not_finite = false;

// Several arrangements: updated after every load group of every arrangement.
void Envelope_deflection(int16_t s);
void Envelope_shear_moment(int16_t s);
void Envelope_reactions();

// Single arrangement: the final combined result split once by sign.
void Split_deflection_envelope(int16_t s);
void Split_force_envelope(int16_t s);
void Split_reaction_envelope();
