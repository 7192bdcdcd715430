#pragma once
// Start-up and shut-down of the program.
//
// Form_Load brings a freshly made main window into its first working state:
// program-wide values and folders, the built-in and saved design-code
// defaults, the recent-file menu, the start-up project and section defaults,
// the window shown, the decimal separator detected, the first analysis, and
// the focus in the project-name box. Closing the main window afterwards
// closes every other window and ends the program without a question.

#include <string>

class frmMain;
struct Services;

// Runs the start-up on form with services as the program's services (the
// program's own set when none is given). The services object must outlive
// the window.
void Form_Load(frmMain& form, Services& program_services);
void Form_Load(frmMain& form);

// Hides every other window and ends the program's event loop. Nothing is
// saved and nothing is asked.
void Form_Unload(frmMain& form);

// The main window's activation does nothing.
inline void Form_Activate() {}

// The per-user data folder of the program (ends in "/"): the folder of the
// default-data file and the first folder of the record files.
std::string Program_data_folder();
