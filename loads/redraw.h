#pragma once
// The reading of all three load groups and the redrawing of their load
// pictures in the main window (Picegenlast G, Picnyttelast Q1,
// Picnyttelast_2 Q2).
//
// Redraw_load_pictures reads G, Q1 and Q2 in turn, stops at the first group
// with a refused row (load_input_error raised, every result and result
// display cleared, the pictures of the groups read before it drawn and its
// own and those after it cleared, that group's window shown, all before the
// row's message), decides which groups are empty and which load-combination
// modes the main window offers, and raises no_loads when no group holds a
// load.
//
// Load-combination mode 1 is forced (Opt_loadcomb1 selected, which
// recalculates when it was not selected) when Q1 has no load, or the beam has
// one span; an empty G alone does not force it, since mode 2 pattern-loads Q1.

#include <functional>
#include <string>

#include "loads/load_boxes.h"

void Redraw_load_pictures();

// A reading of the load groups that a recalculation follows, which reads
// and draws them again: each picture is drawn once. The first
// Redraw_load_pictures within the scope reads at once (refusals, the modes,
// no_loads) but only marks its pictures; a later one within the scope (the
// recalculation's) clears and draws them as ever, which settles the marks;
// the end of the scope draws the pictures still marked, as that first
// reading would have drawn them (a recalculation that stopped before its
// drawing, or none). A scope within another leaves that to the outer one.
class Load_pictures_drawn_once {
public:
    Load_pictures_drawn_once();
    ~Load_pictures_drawn_once();
    Load_pictures_drawn_once(const Load_pictures_drawn_once&) = delete;
    Load_pictures_drawn_once& operator=(const Load_pictures_drawn_once&) = delete;
};

// A row of `refused` refused by a reading under way, before its message: the
// load pictures show what the reading order gives, held or not. The groups
// read before it drawn (as far as their reading draws them), the refused
// group and those after it cleared, and nothing of them is left to draw at
// the end of a scope. Outside a reading it does nothing.
void Load_pictures_at_refusal(Load_group refused);

// The three group entries, run only by Redraw_load_pictures.
void Readplot_permanent_loads();
void Readplot_q1_loads();
void Readplot_q2_loads();

// Draws a group's load picture after a good reading (the beam and the G
// loads, or the Q1 or Q2 loads), into the main-window picture of that name.
// The default finds the picture among the program's windows and draws it
// with the load diagrams; a picture that does not exist is left alone.
// Tests may put a recorder here.
using Load_picture_drawer = std::function<void(Load_group group, const std::string& picture)>;
void Draw_load_picture_default(Load_group group, const std::string& picture);
inline Load_picture_drawer draw_load_picture = Draw_load_picture_default;

// The main-window picture of each group.
const char* Load_picture_name(Load_group group);
