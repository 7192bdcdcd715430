// The event handlers of the main window's controls are bound here: each
// control's event member (Click, Change, KeyPress, GotFocus, LostFocus) or,
// for the menus, the action's triggered signal, to the program's procedure
// of that event (Optfelt_Click, Txtfelt_LostFocus, mnuexit_Click, ...).
// Every handler of a change, click or focus event returns at once while
// `data_loading` is raised.

#include "mainwindow/frm_main.h"
#include "mainwindow/load_buttons.h"
#include "mainwindow/menus.h"
#include "mainwindow/options.h"
#include "mainwindow/reference_windows.h"
#include "mainwindow/section_handlers.h"
#include "mainwindow/span_handlers.h"

void frmMain::Connect_handlers() {
    Connect_span_handlers(*this);
    Connect_section_handlers(*this);
    Connect_option_handlers(*this);
    Connect_load_buttons(*this);
    Connect_menus(*this);
    Connect_reference_windows(*this);
}
