#pragma once
// Load cases and load arrangements: the permanent load G and the accompanying
// variable load Q2 on every span, the leading variable load Q1 on a pattern of
// spans; every load case is folded into the combined results and the
// envelopes, and every arrangement leaves one record in the result file.

#include <array>
#include <cstdint>
#include <string_view>

// Load-type texts, compared exactly by the combination and the envelopes.
inline constexpr std::string_view load_type_g = "Egen";
inline constexpr std::string_view load_type_q1 = "Nytt";
inline constexpr std::string_view load_type_q2 = "Nytt_2";

// --- the arrangement table -------------------------------------------------
// Arrangement k (1..count) of a beam of n spans (2..5): the spans that carry
// Q1 (G and Q2 are on every span). Arrangement 1 carries no Q1, arrangement 2
// Q1 on every span; the spans are listed in the order they are loaded.
struct Q1_arrangement {
    int16_t nloaded = 0;             // number of loaded spans, 0..5
    std::array<int16_t, 5> spans{};  // spans 1..5 in loading order
};

// Number of arrangements for n spans: 4, 8, 13, 17 for 2..5 spans, 1 for one
// span (the single arrangement), 0 for any other count.
int16_t Arrangement_count(int16_t n);

// The Q1 spans of arrangement k of a beam of n spans (2..5); an empty entry
// for k or n out of range.
Q1_arrangement Q1_spans_of_arrangement(int16_t n, int16_t k);

// --- clearing --------------------------------------------------------------
// vm_load, vm_total, vm_end, defl_total, defl_load, defl_end, load_vector,
// displacements, reaction_v, reaction_m.
void Clear_load_case_results();
// comb_v, comb_m, comb_defl, comb_reaction_v, comb_reaction_m.
void Clear_combination_results();
// the six point envelopes and the four reaction envelopes.
void Clear_envelopes();

// --- one load case ----------------------------------------------------------
// After the group's span procedures have filled vm_load, defl_load and the
// support moments of load_vector: solve, span results, combine, envelope,
// and write the records of arrangement k.
void Analyse_load_type(std::string_view name, int16_t k);
// The single arrangement: after Add_fixed_end_forces and Solve_displacements,
// the span results and their combination (no envelope, no file).
void Results_per_load_type(std::string_view name);
// Span_support_reactions, Span_shear_moment, Span_deflections of span s.
void Span_results(int16_t s);

// --- load groups of one arrangement -----------------------------------------
void Run_permanent_and_Q2(int16_t k);
void Run_Q1_all_spans(int16_t k);
void Run_Q1_single_span(int16_t k);  // span k - 2
void Run_Q1_alternate_spans(int16_t k, int16_t first, int16_t last);
void Run_Q1_span_range(int16_t k, int16_t first, int16_t last);
void Run_Q1_span_range_plus_one(int16_t k, int16_t first, int16_t last, int16_t extra);

// --- drivers -----------------------------------------------------------------
// Combination mode 2: every arrangement of the table (the single arrangement
// for one span). The G and Q2 load cases and the Q1 load terms of each span are
// the same in every arrangement and are worked out once per run; the results,
// envelopes and records are those of analysing every load case afresh.
void Run_load_arrangements();
// Combination mode 1 or one span: G, Q1 and Q2 each on every span.
void Calc_total_load_case();
