#pragma once
// The part of the analysis's Services that the main window provides: the
// caption procedures and the annex panels, on frmMain::Instance(). The
// program's full set of services derives from this class (or forwards to
// it) and adds the other subsystems' operations.

#include "analysis/services.h"

struct Main_window_services : Services {
    void Set_main_captions_eng() override;
    void Set_main_captions_nor() override;
    void Set_section_captions_eng() override;
    void Set_section_captions_nor() override;
    void Show_annex_controls_nor() override;
    void Show_annex_controls_swe() override;
    void Show_annex_controls_ec() override;
    void Show_annex_controls_fin() override;
    void Show_annex_controls_den() override;
    void Show_annex_controls_uk() override;
    void Show_annex_controls_user() override;
    void Report_section_fault(const Section_fault& fault) override;
};
