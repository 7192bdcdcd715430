#pragma once
// The section panel of the main window: the section-type tab, the span
// selector and the "same section" choice, and the events of the 24 dimension
// boxes and the two material boxes (E-modulus and density).
//
// Every handler returns at once while data_loading is raised, except the key
// press of the boxes.

#include <cstdint>

class frmMain;
class Text_box;

// Binds the handlers below to the controls of form.
void Connect_section_handlers(frmMain& form);

// The current tab of sstab_fratverrsnittstype changed.
void sstab_fratverrsnittstype_Click(frmMain& form);
// Option Index (0..4) of the span selector was chosen: span Index + 1.
void Opt_feltnr_prop_Click(frmMain& form, int16_t index);
// Index 0 "Ja" (one section for every span) or 1 "Nei" was chosen.
void Opttverrsnitt_Click(frmMain& form, int16_t index);

// The boxes of the section type of tab (0..5) show span (1..5) in the type's
// format.
void Fill_section_boxes(frmMain& form, int tab, int16_t span);

// Events of the 26 boxes (the dimension boxes, Txt_emod, Txt_dens).
void Section_box_got_focus(Text_box& box);
void Section_box_key_press(frmMain& form, Text_box& box, int16_t& key_ascii);
void Section_box_lost_focus(frmMain& form, Text_box& box);
