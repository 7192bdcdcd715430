#pragma once
// Captions of the main window by language. Each procedure only assigns
// captions and list items (no event of the program is raised); the main
// procedures read `equation` and `annex` for the caption of the result frame.
// Controls a procedure does not set keep the caption they have.
//
// The forms without an argument work on the main window that exists
// (frmMain::Instance()) and do nothing when there is none; the analysis
// reaches them through its Services.

class frmMain;

// Menus, beam input, loads, combination and result frames; the two support
// lists are emptied and refilled with no item selected.
void Set_main_captions_eng(frmMain& form);
void Set_main_captions_nor(frmMain& form);
void Set_main_captions_eng();
void Set_main_captions_nor();

// The section, material and stress panel and the menu items mnuabout,
// mnumax1 and mnumax2.
void Set_section_captions_eng(frmMain& form);
void Set_section_captions_nor(frmMain& form);
void Set_section_captions_eng();
void Set_section_captions_nor();
