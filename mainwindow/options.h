#pragma once
// The small option groups of the main window: the language buttons, the
// design situation (expression 6.10a or 6.10b), the load-combination type,
// the material and the self-weight check box. Each sets its value of the
// project and recalculates; every handler returns at once while
// data_loading is raised.

class frmMain;

// Binds the handlers below to Cmd_eng, Cmd_nor, Opt_610a, Opt_610b,
// Opt_loadcomb1, Opt_loadcomb2, the four material options and
// Check_profilvekt.
void Connect_option_handlers(frmMain& form);

void Cmd_eng_Click(frmMain& form);
void Cmd_nor_Click(frmMain& form);
void Opt_610a_Click();
void Opt_610b_Click();
void Opt_loadcomb1_Click();
void Opt_loadcomb2_Click(frmMain& form);
// Steel 210000 N/mm2 and 7850 kg/m3, aluminium 70000 and 2750, wood 11000
// and 400, concrete 23000 and 2500; the recalculation shows them.
void Opt_steel_Click(frmMain& form);
void Opt_alu_Click(frmMain& form);
void Opt_wood_Click(frmMain& form);
void Opt_betong_Click(frmMain& form);
// The self weight included or not, by the check box's value; the density
// box shows only while it is included.
void Check_profilvekt_Click(frmMain& form);
