#pragma once
// Puts every member of the project data model and of the load tables back to
// its value at process start (zero, empty, false; fixed texts all blanks).
// The installed Main_form and Services, and record_folder, are left as they are.
//
// When you add a member to the data model, add it to reset_model.cpp too.
void reset_data_model();
