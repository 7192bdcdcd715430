#pragma once
// Keyboard navigation: Enter (and, where a box receives it, Tab) moves the
// focus to the next input in a fixed order instead of typing anything.
//
// Every key procedure takes the key code of a KeyPress by reference (Enter
// 13, Tab 9, Space 32, a typed character its code) and sets it to 0 when it
// has used the key, so that the key has no further effect. The focus moves
// raise the LostFocus of the control left and the GotFocus of the one
// entered, as a user's move does.

#include <cstdint>
#include <string>

class QWidget;
class frmMain;

inline constexpr int16_t key_enter = 13;
inline constexpr int16_t key_tab = 9;
inline constexpr int16_t key_space = 32;

// --- any box ----------------------------------------------------------------

// When key is trigger (Enter unless told otherwise): key := 0 and the focus
// goes to next (nothing moves when next is null). Any other key passes.
// The section and material boxes use it with the next box of their panel;
// Txt_b1_h passes key_space as its trigger.
void Move_on_key(int16_t& key, QWidget* next, int16_t trigger = key_enter);

// --- beam input of the main window ----------------------------------------------

// Key on the span-count option Optfelt(index): Enter moves to the first span
// box (from the option for five spans: to the option for one span); a digit
// 1 to 9 becomes the text of the first span box, which gets the focus so
// that the typed length is taken over when it is left. The option for four
// spans behaves like those for two and three.
void Optfelt_key(frmMain& form, int16_t& index, int16_t& key);
// Enter or Tab in Txtfelt(index): to the next visible span box, from the
// last one to the beam sketch Picfelt.
void Txtfelt_key(frmMain& form, int16_t& index, int16_t& key);
// Enter in txtid: to the option of the current span count.
void Txtid_key(frmMain& form, int16_t& key);
// Enter in txtprosjekt: to txtid.
void Txtprosjekt_key(frmMain& form, int16_t& key);

// A span box got the focus: green (not while data_loading), text selected.
void Txtfelt_got_focus(frmMain& form, int16_t& index);
// Project box and identification box: green, text selected (not while
// data_loading).
void Txtprosjekt_got_focus(frmMain& form);
void Txtid_got_focus(frmMain& form);
// Project box and identification box left: white, the text stored in
// project_name / project_id (60 characters, cut or blank-padded).
void Txtprosjekt_lost_focus(frmMain& form);
void Txtid_lost_focus(frmMain& form);

// --- other windows ---------------------------------------------------------------

// Load-factor boxes of the setup window: Enter and Tab are swallowed and the
// focus is set to the box passed (the box that has it).
void Factor_box_keypress(QWidget* box, int16_t& key);

// The boxes of the three load windows move on with Load_box_keypress
// (loads/frm_load_window.h).
