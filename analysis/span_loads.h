#pragma once
// Shear force and bending moment of the span loads of one load case, by
// superposition: every load adds its values for the span fixed at both ends
// (entries 1..4 of a span are its fixed-end forces), the fixed-end forces go
// into the nodal load vector, and after the solution the end forces of each
// span are added and the support reactions summed.
//
// Signs: x in m from the left end of the span; point, uniform and trapezoidal
// loads positive downward; a moment load positive clockwise. V is the
// resultant of the forces left of x, positive upward; M is positive sagging.
// Table entry 2p-1 holds V and entry 2p holds M at point p of the span.
//
// One load case runs: (tables cleared) -> the group procedures here and their
// deflection twins -> Add_fixed_end_forces -> Solve_displacements -> for each
// span Span_support_reactions, Span_shear_moment, Span_deflections.

#include <cstdint>

#include "analysis/data_model.h"

// The shape of vm_load, vm_end and vm_total: (span 1..5, entry 1..422).
using Span_force_table = decltype(vm_load);

// The nodal loads that the group procedures placed directly on the nodes
// (moment loads within 0.001 m of a span end), dof 1..nodof. Taken from
// load_vector by Add_fixed_end_forces, before the fixed-end forces are added
// and before the solution overwrites the vector, so that the reactions can
// subtract the load applied at their own node: a roller carrying a node
// moment reports a moment reaction of 0.
inline decltype(load_vector) nodal_load{};

// The rows of one load group (G, Q1 or Q2) as the procedures here and in
// deflections.h read them; each count is the table's row count, kept within
// the table's capacity.
struct Load_group_rows {
    const Point_spans& felt_p;
    const Point_values& P;
    const Point_values& c;
    int16_t n_p;
    const Moment_spans& felt_m;
    const Moment_values& M;
    const Moment_values& d;
    int16_t n_m;
    const Uniform_spans& felt_j;
    const Uniform_values& q;
    int16_t n_j;
    const Trapezoid_spans& felt_t;
    const Trapezoid_values& q1;
    const Trapezoid_values& q2;
    const Trapezoid_values& a;
    const Trapezoid_values& b;
    int16_t n_t;
};
Load_group_rows Rows_of(Load_group group);

// ---- Load formulas: one load at one point p (x in m) of a span of length L;
// each adds V to table(span, 2p-1) and M to table(span, 2p). The position c
// or d is a working copy and may be moved off the span ends.
void Point_load_span_effects(int16_t span, float L, float x, int16_t p, float P, float c, Span_force_table& table);
// Line load from a to b, q1 at a and q2 at b, linear between; a uniform load
// q over the span is a = 0, b = L, q1 = q2 = q.
void Trapezoid_load_span_effects(int16_t span, float L, float x, int16_t p, float a, float b, float q1, float q2,
                                 Span_force_table& table);
void Moment_load_span_effects(int16_t span, float L, float x, int16_t p, float M, float d, Span_force_table& table);

// ---- Per-group procedures, into vm_load (and moments at nodes into
// load_vector). Rows on a span outside 1..nspans are skipped.
// Every G load on every span, with the self weight once on every span when
// self_weight_on; lowers no_load_g when the self weight is on or a uniform
// row exists.
void Permanent_load_span_effects();
// The Q1 (Q2) rows whose span number equals span; no self weight.
void Q1_span_effects(int16_t span);
void Q2_span_effects(int16_t span);

// ---- Assembly and results
// Fixed-end forces of spans 1..nspans into load_vector (after taking the
// nodal loads into nodal_load).
void Add_fixed_end_forces();
// End forces of the span from displacements; vm_end and vm_total of the span.
void Span_shear_moment(int16_t span);
// Adds the span's end forces to reaction_v / reaction_m of the supports at its
// two nodes; the nodal load at a support is subtracted once per support.
// Run once per span and load case: it adds.
void Span_support_reactions(int16_t span);
