#pragma once
// Keyboard navigation of the main window: Enter (and, where a box receives
// it, Tab) moves the focus to the next input in a fixed order instead of
// typing anything.
//
// The key procedures take the key code as those of platform/keys.h do. The
// focus moves raise the LostFocus of the control left and the GotFocus of
// the one entered, as a user's move does.

#include <cstdint>
#include <string>

#include "platform/keys.h"

class QWidget;
class frmMain;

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

// The boxes of the setup window move on with Factor_box_keypress
// (platform/keys.h), those of the three load windows with Load_box_keypress
// (loads/frm_load_window.h).
