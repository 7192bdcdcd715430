#pragma once
// The menu commands of the main window.

class frmMain;

// Binds the menu commands that this program carries out and disables those
// whose windows it does not have (printing), so
// that no command looks available and does nothing.
void Connect_menus(frmMain& form);
