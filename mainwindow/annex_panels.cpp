/*
 * Sets up the main window for one national annex from a constant record of captions, visibility
 * flags and a position. Four records serve the seven annexes, so those that look alike share one.
 * The overloads that take a form hand it to Show with their record; those without one fetch the
 * current window and call the first kind. Show assigns every panel on each call, so the result
 * does not depend on the annex shown before.
 */
#include "mainwindow/annex_panels.h"

#include <QGroupBox>
#include <limits>

#include "mainwindow/frm_main.h"
#include "platform/command_controls.h"
#include "platform/controls.h"

namespace {

// Marks a coordinate that Place leaves as it is. Place tests for it with isnan, because a NaN
// compares unequal even to itself.
constexpr double keep = std::numeric_limits<double>::quiet_NaN();

struct Annex_panels {
    const char* option_a;   // caption of Opt_610a
    const char* option_b;   // caption of Opt_610b
    double left_factor;     // Left of both options, as a fraction of their frame
    bool psi0;              // Fra_psi0
    bool class_nor;         // Fra_class_nor
    bool class_sdf;         // Fra_sik_class (Sweden, Finland, Denmark)
    bool combination_info;  // Cmd_610a_b
    bool language;          // Fra_language with Cmd_eng and Cmd_nor
};

constexpr Annex_panels norway{"6.10a", "6.10b", 0.05, true, true, false, true, true};
constexpr Annex_panels recommended{"6.10a", "6.10b", 0.05, true, false, false, true, false};
constexpr Annex_panels nordic{"6.10a", "6.10b", 0.05, true, false, true, true, false};
constexpr Annex_panels user_defined{"a", "b", 0.3, false, false, false, false, false};

void Show(frmMain& f, const Annex_panels& a) {
    frmMain::Set_caption_of(f.Opt_610a, QString::fromUtf8(a.option_a));
    frmMain::Set_caption_of(f.Opt_610b, QString::fromUtf8(a.option_b));
    // Hiding a control that has the focus moves the focus on by itself;
    // that is not the user leaving a box.
    const Focus_events::Quiet quiet;
    f.Fra_psi0->setVisible(a.psi0);
    f.Fra_class_nor->setVisible(a.class_nor);
    f.Fra_sik_class->setVisible(a.class_sdf);
    f.Cmd_610a_b->setVisible(a.combination_info);
    f.Fra_language->setVisible(a.language);
    f.Cmd_eng->setVisible(a.language);
    f.Cmd_nor->setVisible(a.language);
    // With a frame 4000 twips wide, factor 0.05 puts the options at 200 and the 0.3 of
    // user_defined puts them at 1200. Opt_610a must be placed first, since the next line reads its
    // new left edge to align Opt_610b.
    f.Place(f.Opt_610a, f.Twips(f.Fra_loadcomb_a_b).width * a.left_factor, keep, keep, keep);
    f.Place(f.Opt_610b, f.Twips(f.Opt_610a).left, keep, keep, keep);
}

// The parameter's type selects the overload that takes a form, so the shared name can be passed
// without a cast.
template <void (*procedure)(frmMain&)>
void On_main_window() {
    if (frmMain* f = frmMain::Instance()) procedure(*f);
}

}  // namespace

void Show_annex_controls_nor(frmMain& form) { Show(form, norway); }
void Show_annex_controls_swe(frmMain& form) { Show(form, nordic); }
void Show_annex_controls_ec(frmMain& form) { Show(form, recommended); }
void Show_annex_controls_fin(frmMain& form) { Show(form, nordic); }
void Show_annex_controls_den(frmMain& form) { Show(form, nordic); }
void Show_annex_controls_uk(frmMain& form) { Show(form, recommended); }
void Show_annex_controls_user(frmMain& form) { Show(form, user_defined); }

void Show_annex_controls_nor() { On_main_window<Show_annex_controls_nor>(); }
void Show_annex_controls_swe() { On_main_window<Show_annex_controls_swe>(); }
void Show_annex_controls_ec() { On_main_window<Show_annex_controls_ec>(); }
void Show_annex_controls_fin() { On_main_window<Show_annex_controls_fin>(); }
void Show_annex_controls_den() { On_main_window<Show_annex_controls_den>(); }
void Show_annex_controls_uk() { On_main_window<Show_annex_controls_uk>(); }
void Show_annex_controls_user() { On_main_window<Show_annex_controls_user>(); }
