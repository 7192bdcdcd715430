#pragma once
// The panels of the main window that belong to the national annex: each
// procedure sets the captions of Opt_610a and Opt_610b, shows the panels its
// annex uses (psi0 values, the Norwegian or the Swedish/Finnish/Danish class,
// the combination button, the language buttons), hides the others and puts
// the two design-situation options at their place in their frame.
//
// The forms without an argument work on frmMain::Instance() and do nothing
// when no main window exists; the recalculation reaches them through its
// Services, choosing the procedure by `annex`.

class frmMain;

void Show_annex_controls_nor(frmMain& form);
void Show_annex_controls_swe(frmMain& form);
void Show_annex_controls_ec(frmMain& form);
void Show_annex_controls_fin(frmMain& form);
void Show_annex_controls_den(frmMain& form);
void Show_annex_controls_uk(frmMain& form);
void Show_annex_controls_user(frmMain& form);

void Show_annex_controls_nor();
void Show_annex_controls_swe();
void Show_annex_controls_ec();
void Show_annex_controls_fin();
void Show_annex_controls_den();
void Show_annex_controls_uk();
void Show_annex_controls_user();
