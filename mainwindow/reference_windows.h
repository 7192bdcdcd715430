#pragma once
// The commands of the main window that open reference material: the two
// manuals and the about box of the Help menu, and the design-situation
// button that shows how the annex in use combines the loads.

#include <QString>

class frmMain;

// The manuals, in the folder `help_path`.
inline constexpr const char* theory_manual_name = "Vexo EC Theory Manual.pdf";
inline constexpr const char* update_information_name = "Vexo EC Update Information.pdf";

// Binds the Help menu items and the button Cmd_610a_b.
void Connect_reference_windows(frmMain& form);

// Open a manual in the desktop's viewer. A manual that is missing, or that
// no viewer could be started for, is reported with the file's path: a
// command that silently does nothing would look like success.
void mnuman_Click();
void mnuUpdate_Click();
// Shows the about box modal, with no owner.
void mnuabout_Click();
// Returns at once while `data_loading` is raised; otherwise shows the
// load-combination window of `annex` (none for an unknown code).
void Cmd_610a_b_Click();

// Opens the manual of that file name in `help_path`; false when it is
// missing or could not be shown (the message has been given).
bool Open_manual(const QString& file_name);
