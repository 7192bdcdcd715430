/*
 * Forwards the analysis's requests for captions, annex panels and fault reports to the free
 * functions of the main window. The analysis thus calls only the Services interface and needs no
 * knowledge of frmMain.
 */
#include "mainwindow/main_window_services.h"

#include "mainwindow/annex_panels.h"
#include "mainwindow/captions.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/section_checks.h"

// The leading :: is essential: without it the name would mean this member function, which would
// then call itself without end.
void Main_window_services::Set_main_captions_eng() { ::Set_main_captions_eng(); }
void Main_window_services::Set_main_captions_nor() { ::Set_main_captions_nor(); }
void Main_window_services::Set_section_captions_eng() { ::Set_section_captions_eng(); }
void Main_window_services::Set_section_captions_nor() { ::Set_section_captions_nor(); }
void Main_window_services::Show_annex_controls_nor() { ::Show_annex_controls_nor(); }
void Main_window_services::Show_annex_controls_swe() { ::Show_annex_controls_swe(); }
void Main_window_services::Show_annex_controls_ec() { ::Show_annex_controls_ec(); }
void Main_window_services::Show_annex_controls_fin() { ::Show_annex_controls_fin(); }
void Main_window_services::Show_annex_controls_den() { ::Show_annex_controls_den(); }
void Main_window_services::Show_annex_controls_uk() { ::Show_annex_controls_uk(); }
void Main_window_services::Show_annex_controls_user() { ::Show_annex_controls_user(); }
void Main_window_services::Report_section_fault(const Section_fault& fault) {
    // Without a main window the report is dropped silently, since the free function needs a form.
    if (frmMain* form = frmMain::Instance()) ::Report_section_fault(*form, fault);
}
