#pragma once
// Deflections of the spans for one load case. Every load adds its term for the
// span fixed at both ends (E*I times the downward deflection, kN*m3) into
// defl_load; after the solution the end displacements and rotations are
// interpolated along the span (cubic Hermite) and the load terms subtracted.
// defl_total is in mm, positive upward (a sag is negative).
//
// The group procedures run right after their twins in span_loads.h, before the
// solution; Span_deflections runs per span after Span_shear_moment.

#include <cstdint>

#include "analysis/data_model.h"

// The shape of defl_load, defl_end and defl_total: (span 1..5, point 1..422).
using Span_deflection_table = decltype(defl_load);

// ---- Deflection terms of one load at point p (x in m) of a span of length L;
// each adds to table(span, p).
// No term for a load within 0.001 m of a span end (a load at a support).
void Point_load_deflection(int16_t span, float L, float x, int16_t p, float P, float c, Span_deflection_table& table);
// Uniform load q over the whole span.
void Uniform_load_deflection(int16_t span, float L, float x, int16_t p, float q, Span_deflection_table& table);
// q1 at a to q2 at b, as 20 point loads at the strip midpoints.
void Trapezoid_load_deflection(int16_t span, float L, float x, int16_t p, float a, float b, float q1, float q2,
                               Span_deflection_table& table);
// Moment M (clockwise) at d; d is a working copy, kept just inside the span.
void Moment_load_deflection(int16_t span, float L, float x, int16_t p, float M, float d, Span_deflection_table& table);

// ---- Per-group procedures, into defl_load; the same rows and self-weight rule
// as their twins in span_loads.h (rows outside 1..nspans skipped).
void Permanent_load_deflections();
void Q1_span_deflections(int16_t span);
void Q2_span_deflections(int16_t span);

// ---- Result: defl_end and defl_total of the span from displacements and
// defl_load; the tip of a free end gets its nodal displacement in mm.
void Span_deflections(int16_t span);
