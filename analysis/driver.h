#pragma once
// The recalculation that every change of input ends with.

#include <string>

// Checks the input, refreshes captions, title, annex controls and load
// factors, re-reads the loads, computes the sections and, when nothing blocks
// it, runs the analysis, draws the envelopes and shows the stresses. Lowers
// data_loading at every return.
void Run_calculation();

// Every result of an earlier input cleared: load cases, combinations,
// envelopes, span stresses, the arrangement count, the stress labels, the
// two result pictures and the section-values cells, so that none is shown,
// printed or saved as current.
void Clear_all_results();

// A refusal of input that blocks the analysis, wherever it comes from (a
// box of the main window, a load row, a user factor): its flag raised and
// every result and result display cleared. Called before the refusal's
// message is shown, so that nothing of the input as it was stands behind
// the message.
void Refuse_input(bool& input_error_flag);

// flag := true when geometry_error, unstable, span_input_error or no_loads
// is raised (the span, support and load-presence errors).
void Any_input_error(bool& flag);

// Raises section_error for data that cannot be analysed: a value refused by
// a section or material box (section_input_error), E at most 1000
// N/mm2, a dimension of the current section type that is missing, too small
// or of an impossible shape, or computed values that are not positive.
// Every fault but a refused box (which has told the user) is reported
// through services->Report_section_fault. Never lowers it.
void Check_section_data();

// program_title and window_title from lang and annex, and the main-window
// caption (Main_window_caption).
void Set_window_title();
// The main window's caption "<window_title> : <current_file>", the one form
// after the start, an analysis, an Open and a Save alike.
std::string Main_window_caption();
