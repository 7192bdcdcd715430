#pragma once
// Keeps the main window and the three load windows consistent when the beam
// geometry changes: a new number of spans, new span lengths, a new end
// support. Load rows that no longer fit the beam are cleared (their boxes
// emptied) and the windows compacted; the span boxes, the load-combination
// options, the supports and the support buttons and lists are set up for
// the new count; the beam sketch is redrawn. Redrawing the load pictures and
// recalculating are the callers' part.
//
// The rows are read from their own boxes (span number and positions), so a
// row is judged by what it holds now, whatever the last reading stored;
// rows whose span is not a whole number within 1..nspans are left alone
// (the load readers refuse them with their own message). G, Q1 and Q2 are
// treated alike.

#include <array>
#include <cstdint>
#include <string>

#include "loads/load_boxes.h"

class frmMain;

// What a change of the span count or of a span length took from the load
// rows, by group (G, Q1, Q2): the rows removed and the trapezoidal loads cut
// back at a span end.
struct Loads_taken {
    std::array<int, 3> removed{};
    std::array<int, 3> cut{};
    bool Any() const;
};

// The message that lists what went, group by group ("G: 2 removed, 1 cut";
// a count of 0 is left out; groups apart by "; "); empty when nothing went.
std::string Loads_taken_text(const Loads_taken& taken, bool english);
// Shows that message (after the analysis has drawn the new results), when
// anything went.
void Report_loads_taken(const Loads_taken& taken);

// After nspans holds the new count; previous_spans is the count held just
// before the change. Returns what the change took from the load rows.
Loads_taken Change_number_of_spans(frmMain& form, int16_t previous_spans);

// After the span lengths were read without error: loads beyond the span
// ends cleared or cut, the beam sketch redrawn. Returns what went.
Loads_taken Refresh_after_span_lengths(frmMain& form);

// Point loads and moments at or beyond their span's length are cleared; a
// trapezoidal load that starts at or beyond it is cleared, one that only
// ends beyond it is cut to end at the span end, with its end intensity
// interpolated there. The windows are compacted when a row was cleared.
Loads_taken Clear_loads_outside_spans();

// Rows on spans beyond nspans are cleared, in all three windows, and the
// windows compacted.
Loads_taken Clear_loads_on_removed_spans();

// A moment within 0.01 m of a fixed end, and a point load within 0.01 m of
// an end with a roller or fixed support, are cleared; both ends are tested,
// on a one-span beam too. Compacting is the caller's part.
void Clear_end_moments(Load_group group);
void Clear_end_point_loads(Load_group group);

// Cmd_start at (x, y) of the beam sketch and Cmd_end at the right end of the
// drawn spans, in sketch units. The forms without a window work on
// frmMain::Instance() (the project reader uses them).
void Position_start_end_buttons(frmMain& form, float& x, float& y);
void Position_start_end_buttons(float& x, float& y);
// The two support lists under their ends; W is the width of Frafelt in twips.
void Position_support_lists(frmMain& form, float& W);
void Position_support_lists(float& W);

// Every span box emptied and white, boxes 0..nspans-1 shown and the others
// hidden; spans beyond previous_spans get 3.0 m; each visible box shows its
// length ("0.000"); geometry_error and span_input_error lowered.
void Enable_span_length_boxes(frmMain& form, int16_t previous_spans);

// One span: Opt_loadcomb1 enabled and focused, Opt_loadcomb2 and
// Cmd_loadcomb2 disabled. More: both options enabled, Cmd_loadcomb2 enabled
// unless load_mode is 1.
void Set_loadcomb_options(frmMain& form);

// Every support a roller, the restraints recounted.
void Reset_supports_to_roller();

// The section panel's selected span is kept within 1..nspans (selecting its
// option, which fills the boxes of that span).
void Keep_section_span_in_range(frmMain& form);
