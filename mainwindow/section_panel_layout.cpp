// Layout of the material, section and stress panels: containers as fractions
// of the beam frame, the load frame and the result frame; labels, options and
// boxes of fixed twip sizes chained with fixed gaps.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <limits>

#include "mainwindow/frm_main.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "settings/frm_setup.h"

namespace {
// Stands for "leave this coordinate as it is" in a Place call. No real position or size can equal
// NaN, so 0 and negative values remain usable. NaN is unequal even to itself, so it can only be
// recognised with an isnan test, not with ==.
constexpr double keep = std::numeric_limits<double>::quiet_NaN();
}

// Works as one long chain: the four helpers read a control's geometry at the moment of the call,
// so a Place sees the result of those before it. Moving a line above the control it refers to
// makes it use the old geometry. The beam, load and result frames and Picdisp are only read here
// and must have their final size first.
void frmMain::Layout_section_panel() {
    auto L = [this](const QWidget* c) { return Twips(c).left; };
    auto T = [this](const QWidget* c) { return Twips(c).top; };
    auto Wd = [this](const QWidget* c) { return Twips(c).width; };
    auto Ht = [this](const QWidget* c) { return Twips(c).height; };

    // 1. Material frame, its picture and the row of options and boxes.
    Place(Framat, L(fralast), T(fralast) + Ht(fralast), 0.965 * Wd(frabjelk), 0.09 * Ht(frabjelk));
    // The fractions are of Framat's own size, so the picture starts 1 % in from the left and
    // leaves 1 % free on the right.
    Place(Picmat, 0.01 * Wd(Framat), 0.3 * Ht(Framat), 0.98 * Wd(Framat), 0.6 * Ht(Framat));
    // The whole row hangs on this option. Counted from its left edge, the others start at 820,
    // 1620 and 2420 twips, and the E-modulus label at 3420; widening one option pushes everything
    // after it to the right.
    Place(Opt_steel, 0.01 * Wd(Picmat), 0.1 * Ht(Picmat), 800, 350);
    Place(Opt_alu, L(Opt_steel) + Wd(Opt_steel) + 20, T(Opt_steel), 800, Ht(Opt_steel));
    Place(Opt_wood, L(Opt_alu) + Wd(Opt_alu), T(Opt_steel), 800, Ht(Opt_steel));
    Place(Opt_betong, L(Opt_wood) + Wd(Opt_wood), T(Opt_steel), 1000, Ht(Opt_steel));
    Place(Lbl_emod, L(Opt_betong) + Wd(Opt_betong), T(Opt_steel) + 60, keep, keep);
    // The label keeps its own width, so the box follows the length of the caption, and so do the
    // density label and box after it.
    Place(Txt_emod, L(Lbl_emod) + Wd(Lbl_emod) + 10, T(Lbl_emod), keep, 285);
    Place(Lbl_dens, L(Txt_emod) + Wd(Txt_emod) + 100, T(Lbl_emod), keep, keep);
    Place(Txt_dens, L(Lbl_dens) + Wd(Lbl_dens) + 10, T(Txt_emod), keep, keep);

    // 2. Section frame and the tab control.
    Place(Fratverr, L(Framat), T(Framat) + Ht(Framat) + 40, Wd(Framat), 0.32 * Ht(frabjelk));
    // This width also decides the room for the span selector. The tab panel ends at 0.762 of the
    // frame width; the selector then takes a gap of 60 and 0.295 * 0.75 = 0.221 of the frame,
    // reaching 0.983 plus 60 twips. A larger factor here soon pushes it over the right edge.
    Place(sstab_panel, 0.012 * Wd(Fratverr), 0.07 * Ht(Fratverr), 0.75 * Wd(Fratverr), 0.9 * Ht(Fratverr));
    {
        // The tab row across the top of the control, the page frame below it.
        const int tab_height = sstab_fratverrsnittstype->sizeHint().height();
        // setGeometry takes pixels, unlike the twips of Place, so the two must not be mixed in one
        // expression.
        sstab_fratverrsnittstype->setGeometry(0, 0, sstab_panel->width(), tab_height);
        if (auto* page = sstab_panel->findChild<QFrame*>("sstab_page", Qt::FindDirectChildrenOnly)) {
            // The page starts one pixel up, under the tab row, and is one pixel taller so that its
            // bottom still meets the panel's. With a panel of 200 and tabs of 25, it starts at 24
            // and is 176 high. It is lowered behind its siblings, which it would otherwise cover.
            page->setGeometry(0, tab_height - 1, sstab_panel->width(), sstab_panel->height() - tab_height + 1);
            page->lower();
        }
    }

    // 3. Tabs 0 to 4 show only their pictures; tab 4 is current afterwards.
    for (int k = 0; k <= 4; ++k) {
        sstab_fratverrsnittstype->Set_tab(k);
        sstab_fratverrsnittstype->setTabText(k, QString());
    }

    // 4. The six sketches share one rectangle.
    const QWidget* P = sstab_panel;
    // They can share a place because the tab handler shows one sketch at a time. The order of this
    // list does not matter.
    for (Picture_box* s : {Pic_firk, Pic_tube, Pic_h, Pic_te, Pic_generell, Pic_box})
        Place(s, 0.05 * Wd(P), 0.3 * Ht(P), 0.32 * Wd(P), 0.55 * Ht(P));

    // 5. Input panels beside their sketches, then the controls inside them.
    auto beside = [&](const QWidget* sketch) { return L(sketch) + Wd(sketch) + 20; };
    // The sketches end at 0.37 of the panel width, so each input panel starts there plus 20 twips
    // and ends at 0.97 plus 20. Only top and height differ between the types.
    Place(Pic_firk_tot, beside(Pic_firk), 0.2 * Ht(P), 0.6 * Wd(P), 0.75 * Ht(P));
    Place(Pic_tube_tot, beside(Pic_tube), 0.2 * Ht(P), 0.6 * Wd(P), 0.75 * Ht(P));
    Place(Pic_te_tot, beside(Pic_te), 0.3 * Ht(P), 0.6 * Wd(P), 0.6 * Ht(P));
    Place(Pic_h_tot, beside(Pic_h), 0.3 * Ht(P), 0.6 * Wd(P), 0.6 * Ht(P));
    Place(Pic_box_tot, beside(Pic_box), 0.3 * Ht(P), 0.6 * Wd(P), 0.6 * Ht(P));
    Place(Pic_generell_tot, beside(Pic_generell), 0.25 * Ht(P), 0.6 * Wd(P), 0.6 * Ht(P));

    {  // Solid rectangle: one column of two rows.
        // The second row takes its left edges from the first and its top from the label above plus
        // 100, so moving the first row moves both.
        const QWidget* p = Pic_firk_tot;
        Place(Lbl_b1_firk, 0.1 * Wd(p), 0.1 * Ht(p), 300, keep);
        Place(Txt_b1_firk, L(Lbl_b1_firk) + Wd(Lbl_b1_firk) + 50, T(Lbl_b1_firk), 1000, keep);
        Place(Lbl_h_firk, L(Lbl_b1_firk), T(Lbl_b1_firk) + Ht(Lbl_b1_firk) + 100, 300, keep);
        Place(Txt_h_firk, L(Txt_b1_firk), T(Lbl_h_firk), 1000, keep);
    }
    {  // Tube: the same with a gap of 100 between label and box.
        const QWidget* p = Pic_tube_tot;
        Place(Lbl_d_tube, 0.1 * Wd(p), 0.1 * Ht(p), 300, keep);
        Place(Txt_d_tube, L(Lbl_d_tube) + Wd(Lbl_d_tube) + 100, T(Lbl_d_tube), 1000, keep);
        Place(Lbl_t_tube, L(Lbl_d_tube), T(Lbl_d_tube) + Ht(Lbl_d_tube) + 100, Wd(Lbl_d_tube), keep);
        Place(Txt_t_tube, L(Txt_d_tube), T(Lbl_t_tube), Wd(Txt_d_tube), keep);
    }
    {  // T-section: b and tf, then h and tw.
        const QWidget* p = Pic_te_tot;
        // From the first label's left edge the row runs: label 0 to 300, box 350 to 1350, label
        // 1400 to 1700, box 1700 to 2700. These sizes are fixed, so the panel must be at least
        // that wide beyond its 5 % margin.
        Place(Lbl_b1_te, 0.05 * Wd(p), 0.02 * Ht(p), 300, keep);
        Place(Txt_b1_te, L(Lbl_b1_te) + Wd(Lbl_b1_te) + 50, T(Lbl_b1_te), 1000, keep);
        Place(Lbl_tf_te, L(Txt_b1_te) + Wd(Txt_b1_te) + 50, T(Txt_b1_te), Wd(Lbl_b1_te), keep);
        Place(Txt_tf_te, L(Lbl_tf_te) + Wd(Lbl_tf_te), T(Lbl_tf_te), Wd(Txt_b1_te), keep);
        Place(Lbl_h_te, L(Lbl_b1_te), T(Lbl_b1_te) + Ht(Lbl_b1_te) + 100, 300, keep);
        Place(Txt_h_te, L(Txt_b1_te), T(Lbl_h_te), 1000, keep);
        Place(Lbl_tw_te, L(Lbl_tf_te), T(Lbl_h_te), 300, keep);
        Place(Txt_tw_te, L(Txt_tf_te), T(Lbl_tw_te), Wd(Txt_b1_te), keep);
    }
    // I-section and box: b1 and tf1, b2 and tf2, h and tw.
    struct Flanged {
        // The members are filled by position below, and the labels share one type, as do the
        // boxes. A swapped pair would compile and merely put the wrong control in a place, so keep
        // both lists in the order b1, tf1, b2, tf2, h, tw.
        QWidget* panel;
        QLabel *b1, *tf1, *b2, *tf2, *h, *tw;
        Text_box *tb1, *ttf1, *tb2, *ttf2, *th, *ttw;
    };
    for (const Flanged& s :
         {Flanged{Pic_h_tot, Lbl_b1_h, Lbl_tf1_h, Lbl_b2_h, Lbl_tf2_h, Lbl_h_h, Lbl_tw_h, Txt_b1_h, Txt_tf1_h, Txt_b2_h,
                  Txt_tf2_h, Txt_h_h, Txt_tw_h},
          Flanged{Pic_box_tot, Lbl_b1_box, Lbl_tf1_box, Lbl_b2_box, Lbl_tf2_box, Lbl_h_box, Lbl_tw_box, Txt_b1_box,
                  Txt_tf1_box, Txt_b2_box, Txt_tf2_box, Txt_h_box, Txt_tw_box}}) {
        // The first label fixes the left edge, the top and the label width of the whole grid. With
        // its 350 the first boxes start at 400, the second labels at 1450 and the second boxes at
        // 1800.
        Place(s.b1, 0.05 * Wd(s.panel), 0.02 * Ht(s.panel), 350, keep);
        Place(s.tb1, L(s.b1) + Wd(s.b1) + 50, T(s.b1), 1000, keep);
        Place(s.tf1, L(s.tb1) + Wd(s.tb1) + 50, T(s.tb1), Wd(s.b1), keep);
        Place(s.ttf1, L(s.tf1) + Wd(s.tf1), T(s.tf1), Wd(s.tb1), keep);
        Place(s.b2, L(s.b1), T(s.b1) + Ht(s.b1) + 100, Wd(s.b1), keep);
        Place(s.tb2, L(s.tb1), T(s.b2), Wd(s.tb1), keep);
        Place(s.tf2, L(s.tf1), T(s.tf1) + Ht(s.tf1) + 100, Wd(s.b1), keep);
        Place(s.ttf2, L(s.ttf1), T(s.tf2), Wd(s.tb1), keep);
        // The third row hangs on the tf2 label for both h and tw, which keeps the two on one line.
        // With labels 285 high the rows lie 385 apart.
        Place(s.h, L(s.b1), T(s.tf2) + Ht(s.tf2) + 100, Wd(s.b1), keep);
        Place(s.th, L(s.tb1), T(s.h), Wd(s.tb1), keep);
        Place(s.tw, L(s.tf2), T(s.tf2) + Ht(s.tf2) + 100, Wd(s.b1), keep);
        Place(s.ttw, L(s.ttf2), T(s.tw), Wd(s.tb1), keep);
    }
    {  // General section: one column of four rows.
        const QWidget* p = Pic_generell_tot;
        // The label width of 500 is reused by the three rows below, and their boxes line up with
        // this row's box at 650 from the label's left edge.
        Place(Lbl_iyy_generell, 0.05 * Wd(p), 0.01 * Ht(p), 500, keep);
        Place(Txt_iyy_generell, L(Lbl_iyy_generell) + Wd(Lbl_iyy_generell) + 150, T(Lbl_iyy_generell), 1000, keep);
        Place(Lbl_wyy_generell, L(Lbl_iyy_generell), T(Txt_iyy_generell) + Ht(Txt_iyy_generell) + 100,
              Wd(Lbl_iyy_generell), keep);
        Place(Txt_wyy_generell, L(Txt_iyy_generell), T(Lbl_wyy_generell), Wd(Txt_iyy_generell), keep);
        Place(Lbl_azz_generell, L(Lbl_wyy_generell), T(Lbl_wyy_generell) + Ht(Lbl_wyy_generell) + 100,
              Wd(Lbl_iyy_generell), keep);
        Place(Txt_azz_generell, L(Txt_wyy_generell), T(Lbl_azz_generell), 1000, keep);
        Place(Lbl_a_generell, L(Lbl_azz_generell), T(Lbl_azz_generell) + Ht(Lbl_azz_generell) + 100,
              Wd(Lbl_iyy_generell), keep);
        Place(Txt_a_generell, L(Txt_wyy_generell), T(Lbl_a_generell), 1000, keep);
    }

    // 6. Span selector: spans 1, 3, 5 on the left, 2 and 4 on the right.
    Place(Fra_feltnr_prop, L(sstab_panel) + Wd(sstab_panel) + 60, T(sstab_panel), 0.295 * Wd(sstab_panel),
          Ht(sstab_panel));
    {
        const QWidget* p = Fra_feltnr_prop;
        for (int i = 0; i <= 3; ++i) Place(Opt_feltnr_prop[i], keep, keep, keep, 200);
        // This option sets the top of the selector: the lower rows lie 500 and 800 twips under the
        // first, and the same-section frame and the button follow below them.
        Place(Opt_feltnr_prop[0], 0.1 * Wd(p), 0.15 * Ht(p), 400, keep);
        Place(Opt_feltnr_prop[1], 0.5 * Wd(p), T(Opt_feltnr_prop[0]), 400, keep);
        Place(Opt_feltnr_prop[2], 0.1 * Wd(p), T(Opt_feltnr_prop[1]) + 500, 400, keep);
        Place(Opt_feltnr_prop[3], 0.5 * Wd(p), T(Opt_feltnr_prop[1]) + 500, 400, keep);
        Place(Opt_feltnr_prop[4], 0.1 * Wd(p), T(Opt_feltnr_prop[1]) + 800, 400, keep);
        // As wide as the selector lets it be: "Samme tverrsnitt" needs it.
        Place(Fra_sammefelt, 0.02 * Wd(p), T(Opt_feltnr_prop[4]) + Ht(Opt_feltnr_prop[4]), 0.96 * Wd(p), 600);
        Place(Cmd_tverrsnitt, L(Fra_sammefelt), T(Fra_sammefelt) + Ht(Fra_sammefelt) + 100, Wd(Fra_sammefelt), keep);
    }

    // 7. Stress table: headings, then five rows with a pitch of 210.
    {
        QWidget* F = Fra_max_kraft_spenning;
        Place(F, L(Picdisp), T(Picdisp) + Ht(Picdisp) + 20, 0.855 * Wd(Picdisp), 0.42 * Ht(Fraresult));
        Place(Lbl_bj, 0.025 * Wd(F), 0.1 * Ht(F), 500, 750);
        // Rows are 220 high at a pitch of 210, so neighbours overlap by 10 and their borders run
        // together. The first starts 15 up into the heading, and the fifth ends 1045 below it. The
        // other columns copy these tops and heights, so the rows come first.
        for (int i = 0; i < 5; ++i) Place(Lblbj[i], L(Lbl_bj), T(Lbl_bj) + Ht(Lbl_bj) + 210 * i - 15, Wd(Lbl_bj), 220);
        // A column takes left and width from its heading and the rows from Lblbj, so its heading
        // must be placed before the call.
        auto column = [&](std::array<QLabel*, 5>& cells, const QLabel* head) {
            for (int i = 0; i < 5; ++i) Place(cells[i], L(head), T(Lblbj[i]), Wd(head), Ht(Lblbj[i]));
        };
        Place(Lblcontrmom, L(Lbl_bj) + Wd(Lbl_bj) - 15, T(Lbl_bj), 3930, keep);
        // The two halves fill the heading above exactly. Counted from the right edge of Lbl_bj,
        // that heading runs from -15 to 3915; lbl_min runs from -20 to 1935 and lbl_max, 15 back,
        // from 1920 to 3915.
        Place(lbl_min, L(Lbl_bj) + Wd(Lbl_bj) - 20, T(Lblcontrmom) + Ht(Lblcontrmom) - 10, Wd(Lblcontrmom) / 2 - 10,
              270);
        // The three headings add up to the 1955 of lbl_min: with their overlaps they start at 0,
        // 540 and 1305, and the last is 650 wide. Changing one width means adjusting another.
        Place(Lbl_sigmax_min, L(lbl_min), T(lbl_min) + Ht(lbl_min) - 30, 550, 290);
        column(Lblsigmax_min, Lbl_sigmax_min);
        Place(Lbl_mom_min, L(Lbl_sigmax_min) + Wd(Lbl_sigmax_min) - 10, T(Lbl_sigmax_min), 780, Ht(Lbl_sigmax_min));
        column(Lblmom_min, Lbl_mom_min);
        Place(Lbl_sigma_min, L(Lbl_mom_min) + Wd(Lbl_mom_min) - 15, T(Lbl_sigmax_min), 650, Ht(Lbl_sigmax_min));
        column(Lblsigma_min, Lbl_sigma_min);
        Place(lbl_max, L(lbl_min) + Wd(lbl_min) - 15, T(Lblcontrmom) + Ht(Lblcontrmom) - 10, Wd(Lblcontrmom) / 2 + 30,
              290);
        Place(Lbl_sigmax_max, L(lbl_max), T(lbl_max) + Ht(lbl_max) - 20, 550, keep);
        column(Lblsigmax_max, Lbl_sigmax_max);
        Place(Lbl_mom_max, L(Lbl_sigmax_max) + Wd(Lbl_sigmax_max) - 10, T(Lbl_sigmax_max), Wd(Lbl_mom_min), keep);
        column(Lblmom_max, Lbl_mom_max);
        // The extra 40 matches lbl_max, which is 1995 wide against 1955 for lbl_min: this heading
        // starts at 1305 and needs 690 to reach its edge.
        Place(Lbl_sigma_max, L(Lbl_mom_max) + Wd(Lbl_mom_max) - 15, T(Lbl_sigmax_max), Wd(Lbl_sigma_min) + 40, keep);
        column(Lblsigma_max, Lbl_sigma_max);
        Place(Lblcontrtau, L(Lblcontrmom) + Wd(Lblcontrmom) - 15, T(Lbl_bj), 1960, keep);
        Place(Lbl_taux, L(Lblcontrtau), T(Lblcontrtau) + Ht(Lblcontrtau) - 20, 550, 550);
        for (int i = 0; i < 5; ++i) Place(Lbltaux[i], L(Lblcontrtau), T(Lblbj[i]), Wd(Lbl_taux), Ht(Lblbj[i]));
        Place(Lbl_shear, L(Lbl_taux) + Wd(Lbl_taux) - 10, T(Lblcontrtau) + Ht(Lblcontrtau) - 20, 790, Ht(Lbl_taux));
        column(Lblshear, Lbl_shear);
        Place(Lbl_tau, L(Lbl_shear) + Wd(Lbl_shear) - 15, T(Lblcontrtau) + Ht(Lblcontrtau) - 20, Wd(Lbl_sigma_min),
              keep);
        Place(Lbl_tau, keep, keep, keep, Wd(Lbl_tau));
        column(Lbltau, Lbl_tau);
        Place(Cmd_grid_krefter, L(F) + Wd(F) + 100, T(F) + Ht(F) / 3.5, 1000, 700);
    }

    // 8. The setup window's annex list: reaching it loads the setup window,
    // hidden, and the list is filled anew with the seven annexes.
    Fill_annex_list(*Load_setup_window(*this).Comb_country);

    // 9. Tab order: the material controls follow the beam input, then the
    // section panel in the order its Enter keys follow (the box panel runs
    // tf2 and tw before tf1, as it was designed).
    QWidget* chain[] = {Check_profilvekt,
                        Opt_steel,
                        Opt_alu,
                        Opt_wood,
                        Opt_betong,
                        Txt_emod,
                        Txt_dens,
                        sstab_fratverrsnittstype,
                        Txt_b1_firk,
                        Txt_h_firk,
                        Txt_d_tube,
                        Txt_t_tube,
                        Txt_b1_te,
                        Txt_h_te,
                        Txt_tf_te,
                        Txt_tw_te,
                        Txt_b1_h,
                        Txt_b2_h,
                        Txt_h_h,
                        Txt_tf1_h,
                        Txt_tf2_h,
                        Txt_tw_h,
                        Txt_b1_box,
                        Txt_b2_box,
                        Txt_h_box,
                        Txt_tf2_box,
                        Txt_tw_box,
                        Txt_tf1_box,
                        Txt_iyy_generell,
                        Txt_wyy_generell,
                        Txt_azz_generell,
                        Txt_a_generell,
                        Opt_feltnr_prop[0],
                        Opt_feltnr_prop[1],
                        Opt_feltnr_prop[2],
                        Opt_feltnr_prop[3],
                        Opt_feltnr_prop[4],
                        Opttverrsnitt[0],
                        Opttverrsnitt[1],
                        Cmd_tverrsnitt};
    // Each call puts one control directly after the previous one, so the pairs must be set from
    // front to back. The chain can list the boxes of all six types because Qt skips hidden
    // controls when Tab is pressed. A new box must be entered above, or its place in the order is
    // left to chance.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(chain[i], chain[i + 1]);
    // The material boxes' Enter moves the focus to their picture.
    Picmat->setFocusPolicy(Qt::ClickFocus);
}
