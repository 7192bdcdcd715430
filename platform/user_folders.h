#pragma once
// The user's own folders, as the system names them.

#include <string>

// The first folder of the project-file dialogs: the user's documents folder,
// or the home folder when there is none. Nothing is created.
std::string Documents_folder();
