#pragma once
// The main window that the program's other windows are centred over and sized
// from. Set by the main window before it first opens another window; when none
// is set the first top-level main window of the application serves, and
// without one the nominal 15360 x 10800 twips.

class QWidget;

// The size in twips the main window is laid out at and opens with.
inline constexpr double nominal_main_width = 15360.0;
inline constexpr double nominal_main_height = 10800.0;

void Set_load_window_owner(QWidget* main_window);
// The main window as above; nullptr when there is none.
QWidget* Owner_main_window();
// Outer width and height of the main window in twips.
void Main_window_size_twips(double& width, double& height);
