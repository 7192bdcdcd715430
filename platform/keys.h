#pragma once
// Keys as the KeyPress handlers receive them (text_box_filter.h) and the
// small moves of the focus that several windows make on them.
//
// Every key procedure takes the key code of a KeyPress by reference (Enter
// 13, Tab 9, Space 32, a typed character its code) and sets it to 0 when it
// has used the key, so that the key has no further effect.

#include <cstdint>

class QWidget;

inline constexpr int16_t key_enter = 13;
inline constexpr int16_t key_tab = 9;
inline constexpr int16_t key_space = 32;

inline bool Is_enter_or_tab(int16_t key) { return key == key_enter || key == key_tab; }

// When key is trigger (Enter unless told otherwise): key := 0 and the focus
// goes to next (nothing moves when next is null). Any other key passes.
// The section and material boxes use it with the next box of their panel;
// Txt_b1_h passes key_space as its trigger.
void Move_on_key(int16_t& key, QWidget* next, int16_t trigger = key_enter);

// Load-factor boxes of the setup window: Enter and Tab are swallowed and the
// focus is set to the box passed (the box that has it).
void Factor_box_keypress(QWidget* box, int16_t& key);
