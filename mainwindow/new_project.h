#pragma once
// The start-up project: two spans of 5.0 m on three rollers, a uniform G of
// 2.0 kN/m and Q1 of 4.0 kN/m on both spans, no Q2, 6.10a and combination
// type 1, written into the data model, the main window and the boxes of the
// G and Q1 load windows. Runs while data_loading is raised.

class frmMain;
class Picture_box;

// Builds the start-up project in the data model and the windows.
void New_project(frmMain& form);
void New_project();  // on frmMain::Instance(); nothing without a main window

// Cmd_start at (x, y) and Cmd_end at (x + span_draw_width(1) +
// span_draw_width(2) - 5, y), in the user scale of the sketch.
void Place_span_buttons(frmMain& form, Picture_box& picture, float x, float y);

// lst_opplegg_start at 0.07 w and lst_opplegg_end at 2 w / 6.3 + 0.06 w from
// the left (w: the width of Frafelt in twips).
void Place_support_lists(frmMain& form, float w);
