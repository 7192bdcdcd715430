#pragma once
// The start values of the material and of the sections of all six types:
// steel (E 210000 N/mm2, density 7850 kg/m3), no self weight, the I-section
// tab with its six boxes filled, span 1 selected, one section for all spans,
// and the default dimensions in spans 1..5 of every type. Runs once at
// start-up after New_project, while data_loading is raised.

class frmMain;

void Init_section_defaults(frmMain& form);
void Init_section_defaults();  // on frmMain::Instance(); nothing without a main window
