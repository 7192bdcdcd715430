#pragma once
// Clearing and compacting the load rows of a load window.
//
// A clear routine empties one load group completely: every box of its window
// (which creates the windows the first time), its load tables and row counts,
// and its load picture in the main window. It changes no flag and no colour
// itself; emptying a span-number box runs that box's change handling, which
// blanks the row and turns the box white (not while data_loading is raised).
//
// A compaction closes the gaps between the rows of every frame of a window:
// a row whose span-number box holds the empty text is dropped (its values
// with it) and the rows below move up in their order. It works on the box
// texts only; the next reading rebuilds the load tables. Afterwards the
// span-number boxes of the point and moment frames are white.
//
// Both work on the installed load_boxes (the windows once they exist).

#include <array>
#include <cstdint>
#include <string>

void Clear_permanent_loads();
void Clear_q1_loads();
void Clear_q2_loads();

void Compact_permanent_load_rows();
void Compact_q1_load_rows();
void Compact_q2_load_rows();

// The compaction of one frame's texts: columns indexed from 1 (element 0
// unused), the first column the span numbers; rows 1..n are treated
// (n from 1 to 10). The columns are changed in place.
using Row_texts = std::array<std::string, 11>;
void Compact_rows_2_columns(Row_texts& c1, Row_texts& c2, const int16_t& n);
void Compact_rows_3_columns(Row_texts& c1, Row_texts& c2, Row_texts& c3, const int16_t& n);
void Compact_rows_5_columns(Row_texts& c1, Row_texts& c2, Row_texts& c3, Row_texts& c4, Row_texts& c5,
                            const int16_t& n);
