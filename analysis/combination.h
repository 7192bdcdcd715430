#pragma once
// Load combination: each analysed load group is folded into the combined
// results of the current arrangement with its load factor. G ("Egen")
// replaces the span values, Q1 ("Nytt") and Q2 ("Nytt_2") add to them; the
// reactions add for every group. The combined moment has the opposite sign of
// the load-case moment: hogging is positive from here on.

#include <cstdint>
#include <string_view>

// Deflection (always with the first deflection combination), then shear and
// moment of span s, with the annex factors or, for the annex "Use", the
// user's factors.
void Combine_span_results(std::string_view name, int16_t s);

void Combine_deflection_set1(std::string_view name, int16_t s);
void Combine_deflection_user(std::string_view name, int16_t s);
void Combine_shear_moment(std::string_view name, int16_t s);
void Combine_shear_moment_user(std::string_view name, int16_t s);
void Combine_reactions(std::string_view name);
void Combine_reactions_user(std::string_view name);

// The factors the combination uses for a load type (0 for an unknown type):
// the deflection factor and the factor of shear, moment and reactions.
float Deflection_factor(std::string_view name);
float Force_factor(std::string_view name);
