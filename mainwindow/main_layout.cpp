// Layout of the main window outside the section panel: frames as fractions
// of the window, controls as fractions of their frames, neighbours chained
// to each other; all in twips, applied once.

#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <limits>

#include "mainwindow/frm_main.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/picture_box.h"

namespace {
// NaN marks an argument of Place that gives no new value. Unlike 0 or -1 it can't collide with a
// real coordinate, but it equals nothing, itself included, so it can't be tested with ==.
constexpr double keep = std::numeric_limits<double>::quiet_NaN();
}

// The order of the calls matters: many lines read the position or size of a control placed further
// up, so moving a line above the one it depends on would make it use the old geometry.
void frmMain::Layout_main_window() {
    // With W = 10000 the input frame runs from 50 to 4550 and the load pictures' frame from 4600
    // to 9800, which leaves 50 twips between the two columns.
    const double W = form_width_;
    const double H = form_height_;
    // These four helpers read the geometry at the moment of the call, so they see what an earlier
    // Place has just set.
    auto L = [this](const QWidget* c) { return Twips(c).left; };
    auto T = [this](const QWidget* c) { return Twips(c).top; };
    auto Wd = [this](const QWidget* c) { return Twips(c).width; };
    auto Ht = [this](const QWidget* c) { return Twips(c).height; };

    // 1. The beam-input frame and the project texts.
    Place(frabjelk, 0.005 * W, 0, 0.45 * W, 0.93 * H);
    // The label keeps its own size and has 0.02 of the frame height before the box starts: 180
    // twips in a frame 9000 high.
    Place(lbl_prosjekt, 0.02 * Wd(frabjelk), 0.02 * Ht(frabjelk), keep, keep);
    Place(txtprosjekt, 0.02 * Wd(frabjelk), 0.04 * Ht(frabjelk), 0.97 * Wd(frabjelk), 0.015 * Ht(frabjelk));
    Place(lblid, 0.02 * Wd(frabjelk), T(txtprosjekt) + Ht(txtprosjekt) + 10, keep, keep);
    // The label above starts 10 twips below the project box and this box 180 below it, so 170
    // twips remain for the label's text.
    Place(txtid, 0.02 * Wd(frabjelk), T(txtprosjekt) + Ht(txtprosjekt) + 180, Wd(txtprosjekt), 0.02 * Ht(frabjelk));

    // 2. Number of spans.
    Place(fraantfelt, 0.02 * Wd(frabjelk), 0.125 * Ht(frabjelk), 0.5 * Wd(frabjelk), 0.065 * Ht(frabjelk));
    Place(Picantfelt, 0.02 * Wd(fraantfelt), 0.3 * Ht(fraantfelt), 0.96 * Wd(fraantfelt), 0.6 * Ht(fraantfelt));
    // Left edge and width stay as they are; only the height follows the strip, at a third of it.
    for (Option_button* o : Optfelt) Place(o, keep, T(Picantfelt) - 100, keep, Ht(Picantfelt) / 3);

    // 3. Span lengths and the beam sketch.
    Place(Frafelt, L(fraantfelt), T(fraantfelt) + Ht(fraantfelt) + 30, Wd(txtprosjekt), 0.15 * Ht(frabjelk));
    Place(Picfelt, 0.01 * Wd(Frafelt), 0.15 * Ht(Frafelt), 0.97 * Wd(Frafelt), 0.8 * Ht(Frafelt));
    // The boxes start 750, 1800, 2850, 3900 and 4950 twips right of the sketch's left edge. Each
    // is 700 wide, so 350 twips stay free between neighbours.
    for (int i = 0; i < 5; ++i) Place(Txtfelt[i], L(Picfelt) + 750 + 1050 * i, 0.2 * Ht(Picfelt), 700, 10);

    // 4. Support lists, filled and hidden until their button is clicked.
    Place(lst_opplegg_start, 0.015 * Wd(Frafelt), T(Frafelt) + Ht(Frafelt) - 190, 850, 800);
    // The left edge is not set here; Place_support_lists gives both lists their left edge from the
    // width of Frafelt.
    Place(lst_opplegg_end, keep, T(lst_opplegg_start), Wd(lst_opplegg_start), Ht(lst_opplegg_start));
    for (List_box* list : {lst_opplegg_start, lst_opplegg_end}) {
        // Emptied first so that the three items can't appear twice. Both lists then hold the same
        // items at positions 0, 1 and 2.
        list->Clear();
        for (const char* item : {"Fri", "Rulle", "Innspent"}) list->Add_item(item);
        list->hide();
    }

    // 5. Language, design situation, psi0 and class frames.
    Place(Fra_language, L(fraantfelt) + Wd(fraantfelt) + 150, T(fraantfelt), 0.2 * Wd(frabjelk), Ht(fraantfelt));
    Place(Cmd_eng, 0.05 * Wd(Fra_language), 0.3 * Ht(Fra_language), keep, keep);
    // Chained to the real width of Cmd_eng, which keeps its own size, so a wider button pushes
    // this one to the right.
    Place(Cmd_nor, L(Cmd_eng) + Wd(Cmd_eng) + 150, T(Cmd_eng), keep, keep);

    // First of three frames in a row. Their widths of 0.225, 0.25 and 0.21 and two gaps of 50
    // twips end at 0.705 of frabjelk plus 100 twips: about 3272 when it is 4500 wide.
    Place(Fra_loadcomb_a_b, L(Frafelt), T(Frafelt) + Ht(Frafelt) + 50, 0.225 * Wd(frabjelk), 0.11 * Ht(frabjelk));
    Place(Opt_610a, 0.05 * Wd(Fra_loadcomb_a_b), 0.28 * Ht(Fra_loadcomb_a_b), 0.6 * Wd(Fra_loadcomb_a_b), keep);
    Place(Opt_610b, L(Opt_610a), 0.6 * Ht(Fra_loadcomb_a_b), Wd(Opt_610a), keep);
    Place(Cmd_610a_b, 0.56 * Wd(Fra_loadcomb_a_b), 0.43 * Ht(Fra_loadcomb_a_b), keep, keep);

    Place(Fra_psi0, L(Fra_loadcomb_a_b) + Wd(Fra_loadcomb_a_b) + 50, T(Fra_loadcomb_a_b), 0.25 * Wd(frabjelk),
          Ht(Fra_loadcomb_a_b));
    Place(Lbl_psi0_1_1, 0.05 * Wd(Fra_psi0), 0.25 * Ht(Fra_psi0), 0.7 * Wd(Fra_psi0), keep);
    // The value column ends at 0.9 of the frame width plus 75 twips, so it stays inside as long as
    // the frame is at least 750 wide.
    Place(Lbl_psi0_1_2, L(Lbl_psi0_1_1) + Wd(Lbl_psi0_1_1) + 75, T(Lbl_psi0_1_1), 0.15 * Wd(Fra_psi0), keep);
    Place(Lbl_psi0_2_1, L(Lbl_psi0_1_1), 0.6 * Ht(Fra_psi0), Wd(Lbl_psi0_1_1), keep);
    Place(Lbl_psi0_2_2, L(Lbl_psi0_1_2), T(Lbl_psi0_2_1), Wd(Lbl_psi0_1_2), keep);

    Place(Fra_sik_class, L(Fra_psi0) + Wd(Fra_psi0) + 50, T(Fra_psi0), 0.21 * Wd(frabjelk), Ht(Fra_psi0));
    Place(Lbl_safe_fac_sdf, 0.38 * Wd(Fra_sik_class), 0.3 * Ht(Fra_sik_class), keep, keep);
    Place(Lbl_kfi_sfd_1, 0.05 * Wd(Fra_sik_class), 0.7 * Ht(Fra_sik_class), keep, keep);
    Place(Lbl_kfi_sfd_2, 0.38 * Wd(Fra_sik_class), T(Lbl_kfi_sfd_1), keep, keep);
    // Same rectangle as Fra_sik_class: the two frames lie on top of each other, so only one of
    // them should be visible at a time. A change to one placement has to be made to the other as
    // well.
    Place(Fra_class_nor, L(Fra_psi0) + Wd(Fra_psi0) + 50, T(Fra_psi0), 0.21 * Wd(frabjelk), Ht(Fra_psi0));
    Place(Lbl_safe_fac, 0.38 * Wd(Fra_class_nor), 0.3 * Ht(Fra_class_nor), keep, keep);
    Place(Lbl_kfi_1, 0.05 * Wd(Fra_class_nor), 0.7 * Ht(Fra_class_nor), keep, keep);
    Place(Lbl_kfi_2, 0.38 * Wd(Fra_class_nor), T(Lbl_kfi_1), keep, keep);

    // 6. Load buttons and the type of load combination.
    Place(fralast, L(Frafelt), T(Fra_psi0) + Ht(Fra_psi0) + 30, 0.3 * Wd(Frafelt), 0.12 * Ht(frabjelk));
    Place(Pic_loadings, 0.02 * Wd(fralast), 0.19 * Ht(fralast), 0.95 * Wd(fralast), 0.75 * Ht(fralast));
    // Three buttons of 0.26 and two gaps of 120 twips end at 0.8 of the picture width plus 240
    // twips, so they fit from a width of 1200 upwards.
    Place(Cmdegenlast, 0.02 * Wd(Pic_loadings), 0.03 * Ht(Pic_loadings), 0.26 * Wd(Pic_loadings),
          0.49 * Ht(Pic_loadings));
    Place(Cmdnyttelast, L(Cmdegenlast) + Wd(Cmdegenlast) + 120, T(Cmdegenlast), Wd(Cmdegenlast), Ht(Cmdegenlast));
    Place(Cmdnyttelast_2, L(Cmdnyttelast) + Wd(Cmdnyttelast) + 120, T(Cmdegenlast), Wd(Cmdegenlast), Ht(Cmdegenlast));
    Place(Check_profilvekt, L(Cmdegenlast), T(Cmdegenlast) + Ht(Cmdegenlast) + 20, keep, keep);

    // Takes its top and height from fralast, so the two frames stay level when that one is
    // changed.
    Place(fraloadcomb, L(fralast) + Wd(fralast) + 70, T(fralast), 0.4 * Wd(frabjelk), Ht(fralast));
    Place(Opt_loadcomb1, 0.03 * Wd(fraloadcomb), 0.2 * Ht(fraloadcomb), 0.72 * Wd(fraloadcomb), 0.3 * Ht(fraloadcomb));
    Place(Opt_loadcomb2, L(Opt_loadcomb1), 0.6 * Ht(fraloadcomb), Wd(Opt_loadcomb1), Ht(Opt_loadcomb1));
    Place(Cmd_loadcomb2, 0.76 * Wd(fraloadcomb), 0.4 * Ht(fraloadcomb), keep, keep);

    // 7. Load pictures.
    Place(frageolast, 0.46 * W, T(frabjelk), 0.52 * W, 0.48 * H);
    // The three pictures end at 0.975 of the frame height plus two gaps of 20 twips, so the frame
    // must be at least 1600 high to hold them.
    Place(Picegenlast, 0.015 * Wd(frageolast), 0.045 * Ht(frageolast), 0.97 * Wd(frageolast), 0.33 * Ht(frageolast));
    Place(Picnyttelast, L(Picegenlast), T(Picegenlast) + Ht(Picegenlast) + 20, Wd(Picegenlast), 0.3 * Ht(frageolast));
    Place(Picnyttelast_2, L(Picnyttelast), T(Picnyttelast) + Ht(Picnyttelast) + 20, Wd(Picnyttelast), Ht(Picnyttelast));

    // 8. Result diagrams.
    Place(Fraresult, L(frageolast), T(frageolast) + Ht(frageolast) + 10, Wd(frageolast), 0.45 * H);
    Place(Picresult, 0.02 * Wd(Fraresult), 0.044 * Ht(Fraresult), 0.97 * Wd(Fraresult), 0.37 * Ht(Fraresult));
    Place(Picdisp, 0.02 * Wd(Fraresult), T(Picresult) + Ht(Picresult) + 20, 0.97 * Wd(Fraresult), 0.15 * Ht(Fraresult));

    // 9. Tab order of the beam input; the section panel continues it.
    QWidget* chain[] = {txtprosjekt, txtid,       Optfelt[0],   Optfelt[1],     Optfelt[2],      Optfelt[3],
                        Optfelt[4],  Txtfelt[0],  Txtfelt[1],   Txtfelt[2],     Txtfelt[3],      Txtfelt[4],
                        Cmd_start,   Cmd_end,     Cmd_eng,      Cmd_nor,        Opt_610a,        Opt_610b,
                        Cmd_610a_b,  Cmdegenlast, Cmdnyttelast, Cmdnyttelast_2, Check_profilvekt};
    // Links neighbours pair by pair from the front, 22 calls for 23 entries; each call puts the
    // second widget behind the first, so the order counts. Hidden span boxes keep their place and
    // Tab skips them, so the chain needn't change with the span count.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(chain[i], chain[i + 1]);
    // No tab stop: reachable by the mouse (and by the program) only.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Opt_loadcomb1, Opt_loadcomb2, Picegenlast, Picnyttelast, Pic_loadings, Picfelt,
                                         Cmd_grid_krefter, Picantfelt, Picture1, Cmd_loadcomb2})
        w->setFocusPolicy(Qt::ClickFocus);

    // 10. Scales of the beam sketch and of two load pictures: x 0..100 to the
    // right, y 0..100 upwards.
    for (Picture_box* p : {Picfelt, Picegenlast, Picnyttelast}) p->Set_scale(0, 100, 100, 0);
}
