#pragma once
// Direct stiffness model of the continuous beam: the span ends are the
// nodes, each with a vertical displacement (dof 2n-1) and a rotation (dof 2n);
// each span is one beam element. The global matrix is held in upper band
// storage with restrained rows and columns replaced by unit rows, reduced once
// per calculation and solved for every load vector.

#include <array>
#include <cstdint>

#include "analysis/data_model.h"

// Element matrix terms k[1..10]: k11 k12 k22 k13 k14 k23 k24 k33 k34 k44.
using Element_terms = std::array<double, 13>;  // 1..12, 1..10 used

void Number_span_nodes();
// nsup, sup_node, nres, restraint from sup_type, nspans and nnodes.
void Build_restraints();
void Element_stiffness(int16_t span, float L, const Span_array<double>& I, double E, Element_terms& k);
// nodof, max2 and band_stiffness.
void Assemble_band_stiffness();

// Reduces band_stiffness in place (n rows, band width iw) and copies it to
// band_reduced. Returns false, and stops, at a pivot that is not positive (or
// not finite): the beam is a mechanism or a span has no stiffness.
bool Reduce_band_matrix(int16_t n, int16_t iw);
// Solves band_reduced against f[1..n] in place.
void Solve_band_system(int16_t n, int16_t iw, Band_array& f);

// True after a Build_stiffness whose reduction found a pivot that is not
// positive; the band matrix is then unusable and nothing may be solved.
inline bool stiffness_singular = false;

// Number_span_nodes, Build_restraints, Assemble_band_stiffness,
// Reduce_band_matrix(nodof, max2). Returns false (and raises
// stiffness_singular) when the reduction meets a pivot that is not positive.
bool Build_stiffness();

// Zeroes the restrained entries of load_vector, solves it and copies it to
// displacements. Does nothing while stiffness_singular is raised.
void Solve_displacements();

// The message of a failed reduction, in the language of `lang`.
void Singular_stiffness_message();
