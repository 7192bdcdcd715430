#pragma once
// The beam-input corner of the main window: the number of spans, the span
// lengths, the two end supports and the two project texts. Each accepted
// change is stored in the data model, the load rows are kept consistent
// with the new geometry, and the analysis runs again.

#include <cstdint>

class frmMain;

// Binds the handlers below (and the key handling of keyboard.h) to the
// controls Optfelt, Txtfelt, Cmd_start, Cmd_end, lst_opplegg_start,
// lst_opplegg_end, txtprosjekt and txtid.
void Connect_span_handlers(frmMain& form);

// --- events (all but the key presses return at once while data_loading) ----------

void Optfelt_Click(frmMain& form, int16_t index);
void Cmd_start_Click(frmMain& form);
void Cmd_end_Click(frmMain& form);
void lst_opplegg_start_Click(frmMain& form);
void lst_opplegg_end_Click(frmMain& form);
void Txtfelt_LostFocus(frmMain& form, int16_t index);

// --- span lengths -----------------------------------------------------------------

// The length typed in Txtfelt(index) is stored in ffl_s(index + 1) and shown
// as "0.000"; then Span_lengths_changed. A text that is no number is refused
// with the input-error message: span_input_error is raised, the box keeps its
// text, green and focused, and ffl_s its old value.
void Span_length_lost_focus(frmMain& form, int16_t& index);

// Read_span_lengths; unless it refused a length: loads beyond the new span
// ends cleared, the beam sketch and the load pictures redrawn, and the
// analysis run (not while data_loading).
void Span_lengths_changed(frmMain& form);

// Reads every visible span box into ffl_s. The first empty, non-positive or
// unreadable length raises span_input_error, takes the focus, shows "Length
// of span is missing" / "Feltlengde mangler" and turns the box green; later
// spans are not read. When every span passed, the calculation and plot
// points are rebuilt. A box that still shows its stored length keeps that
// length unrounded.
void Read_span_lengths(frmMain& form);
