#pragma once
// Captions of the three load windows by language. Each procedure sets, in
// this order, the window caption, the clear button (cmd_e_last_clear in the
// G window, cmd_n_last_clear in the Q1 and Q2 windows), then the frames
// Fra_mom, Fra_jevn, Fra_trap, Fra_punkt, each followed by its span head
// Lblf_m, Lblf_j, Lblf_t, Lblf_p. The controls are found among the window's
// children by object name; one that is missing is skipped.
//
// The load windows call the procedure of `lang` each time they are activated.

class QWidget;

void Set_g_dialog_captions_eng(QWidget& window);
void Set_q1_dialog_captions_eng(QWidget& window);
void Set_q2_dialog_captions_eng(QWidget& window);
void Set_g_dialog_captions_nor(QWidget& window);
void Set_q1_dialog_captions_nor(QWidget& window);
void Set_q2_dialog_captions_nor(QWidget& window);
