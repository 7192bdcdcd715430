#pragma once
// Saving and opening projects: the File menu's Open, Save and Save As, the
// recent-file entries, and the restore of a project record into the data
// model, the main window and the load windows.
//
// The main window is reached through main_form (its controls by name) and
// project_form (files/project_form.h); the load windows through load_boxes.
//
// An open reads the whole record and checks it before anything changes; a
// file that fails leaves the open project, current_file, the caption and the
// recent list as they were and says why. Opening never creates a file. A
// save fills the whole record first and writes it through a temporary file
// renamed over the old one, so a failed save leaves the old file intact.

#include <cstdint>
#include <string>

#include "analysis/project_record.h"

// The message of a record that cannot be opened, in the language lang ("Eng"
// or another code for Norwegian). Empty for a record that passed.
std::string Open_refusal_message(Unpack_status status, const Record_problem& problem, int16_t nspans,
                                 const std::string& lang);

// Puts a checked record back: the beam, the codes, the factors and the
// loads with their boxes (Open_bjelk), then the material and section
// (Open_vorn). data_loading is raised first and left raised.
void Open_bjelk(const Project_record& record);
void Open_vorn(const Project_record& record);

// Reads, checks and restores the project file at path, then runs the
// analysis. On success current_file is the path and the record files go to
// its folder. Every refusal is reported here. data_loading is 0 afterwards
// on every path. Returns true when the project was opened.
bool Read_project_file(const std::string& path);

// Fills the record from the boxes txtprosjekt and txtid and the data model
// and writes it to path (the Save As texts when save_as). A failed write
// says so with the routine's line and a second one naming the file and the
// reason. Returns true when the whole record was written.
bool Save_project_file(const std::string& path, bool save_as);

// action 1 Open, 2 Save, 3 Save As, with its dialog and messages.
void File_menu(int16_t& action);
// Opens the project of recent-file entry k (1..4).
void Open_recent_file(int16_t& k);

// The menu handlers: the caption is kept in saved_caption first.
void mnufileitem_Click(int16_t index);
void mnurecentfile_Click(int16_t index);

// The folder the file dialogs start in: last_dir, or before the first Open
// or Save As the user's documents folder.
std::string Dialog_folder();
