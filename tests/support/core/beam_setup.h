#pragma once
// Sets a beam into the data model the way the recalculation leaves it before
// the load cases: spans, end codes, E and I (converted to kN/m2 and m4), the
// calculation points (50 divisions per span) and the reduced stiffness matrix.
// Loads are not touched; Clear_all_load_rows empties the twelve load tables.

#include <string>
#include <vector>

// lengths: 1..5 span lengths in m; left, right: "F", "R" or "I";
// E in N/mm2, I in mm4 (the same on every span). Returns the result of
// Build_stiffness (false for a mechanism).
bool Set_beam(const std::vector<float>& lengths, const std::string& left, const std::string& right,
              double e_nmm2 = 210000.0, float iyy_mm4 = 1.0e8f);

// Row counts of all twelve load tables to 0 and their rows to 0; nothing else.
void Clear_load_tables();

// Clear_load_tables, and the self weight off and zero.
void Clear_all_load_rows();

// Zeroes the tables of one load case (vm_*, defl_*, load_vector,
// displacements, reactions).
void Clear_case_tables();

// The calculation points as the load readers leave them: the position tables
// of every point load and moment rebuilt from the rows, and 50 divisions per
// span with every such position added.
void Build_calculation_points();

// Index of the calculation point of span s nearest to x.
int Nearest_point(int s, double x);

// One load case composed as the load arrangements run it: the case tables
// cleared, the group's span and deflection procedures, the fixed-end forces,
// the solution, and per span the reactions, shear and moment, deflections.
// G: every G load on every span; Q1, Q2: the group on every span.
void Analyse_g_load_case();
void Analyse_q1_load_case();
void Analyse_q2_load_case();
