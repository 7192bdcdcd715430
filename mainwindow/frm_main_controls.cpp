// The controls of the main window with their design values: object names,
// containers, design captions and the sizes that the layout keeps.

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <limits>

#include "mainwindow/frm_main.h"
#include "mainwindow/pictures.h"
#include "mainwindow/section_checks.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "views/section_sketch.h"

namespace {

// Builds the widget tree of the main window with its design captions and sizes, as the raw
// material the layout works on. Create_controls makes the scrolling client area and the three
// outer frames, then calls the panel builders, which use those frames as parents. The controls the
// program reaches by name go through Add, which registers them, while Place records sizes in twips
// and leaves open, through the NaN constant below, what the layout still has to supply. Creation
// order matters because later siblings cover earlier ones. Draw_pictures runs on finished
// controls, since it needs their tabs and their pixel sizes.
constexpr double keep = std::numeric_limits<double>::quiet_NaN();

// Labels keep their caption at the top left, as the window was designed.
QLabel* New_label(QWidget* parent, const QString& caption, bool wrap = false) {
    auto* label = new QLabel(caption, parent);
    // QLabel centres its text vertically by default, so without this line a caption would sit
    // lower in a taller label and no longer line up with its neighbours.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Wrapping is off unless asked for; in this window only Lbl_bj, Lbl_taux, Lbl_shear and
    // Lbl_tau ask for it.
    label->setWordWrap(wrap);
    return label;
}

// The Qt parent owns the frame and deletes it, so callers store the pointer but must not delete
// it.
QGroupBox* New_frame(QWidget* parent, const QString& caption) { return new QGroupBox(caption, parent); }

// A picture box that only holds other controls: no border, no drawing.
Picture_box* New_container(QWidget* parent) {
    auto* picture = new Picture_box(parent);
    picture->Set_border(false);
    return picture;
}

}  // namespace

// Returns the pointer with its concrete type, so one expression can create, register and assign a
// member, while the registry itself holds plain QObject pointers. That common base is what lets
// menus, menu items and widgets share one map. The body is in this source file, so a call from
// another source file would find no definition to instantiate.
template <class T>
T* frmMain::Add(T* control, const std::string& name, int index) {
    // The registry is keyed by name and index together: a name may repeat with different indexes,
    // but a repeated pair could not be told apart on lookup.
    Register(control, name, index);
    return control;
}

// --- menus -----------------------------------------------------------------

void frmMain::Create_menus() {
    // QMainWindow creates the menu bar on the first call of menuBar() and owns it.
    QMenuBar* bar = menuBar();
    // The setup command sits on the bar itself, which a global menu bar may drop.
    bar->setNativeMenuBar(false);

    mnufile = Add(bar->addMenu("&File"), "mnufile");
    // The design captions of the first two items are each other's; the
    // captions by language replace them.
    mnufileitem[1] = Add(mnufile->addAction("&Save"), "mnufileitem", 1);
    mnufileitem[2] = Add(mnufile->addAction("&Open"), "mnufileitem", 2);
    // Items are numbered from 1, so mnufileitem[0] stays nullptr. Code that loops over the array
    // must start at 1 or test the pointer; the same holds for line, where only element 2 is
    // filled.
    mnufileitem[3] = Add(mnufile->addAction("&Save As"), "mnufileitem", 3);
    mnurecentfile[0] = Add(mnufile->addSeparator(), "mnurecentfile", 0);
    // The separator and the four entries below start hidden, so the menu shows neither placeholder
    // captions nor a stray line until something makes them visible.
    mnurecentfile[0]->setVisible(false);
    for (int i = 1; i <= 4; ++i) {
        mnurecentfile[i] = Add(mnufile->addAction(QStringLiteral("&oldfile%1").arg(i)), "mnurecentfile", i);
        mnurecentfile[i]->setVisible(false);
    }
    mnuspace = Add(mnufile->addSeparator(), "mnuspace");
    mnuexit = Add(mnufile->addAction("&Exit"), "mnuexit");

    // Added to the bar as an action and not as a menu, so one click triggers it and nothing drops
    // down.
    mnudefault = Add(bar->addAction("&Setup"), "mnudefault");

    mnuutskrift = Add(bar->addMenu("&Print"), "mnuutskrift");
    mnumax1 = Add(mnuutskrift->addAction("&Compressed printout"), "mnumax1");
    mnumax2 = Add(mnuutskrift->addAction("&Detailed printout"), "mnumax2");

    mnuHjelp = Add(bar->addMenu("&Help"), "mnuHjelp");
    mnuUpdate = Add(mnuHjelp->addAction("&Update Information"), "mnuUpdate");
    mnuman = Add(mnuHjelp->addAction("&Theory Manual"), "mnuman");
    line[2] = Add(mnuHjelp->addSeparator(), "line", 2);
    mnuabout = Add(mnuHjelp->addAction("&About Vexo"), "mnuabout");
}

// --- controls ----------------------------------------------------------------

void frmMain::Create_controls() {
    // The client area scrolls when the window is made smaller than the
    // layout, so that every control stays within reach.
    scroll_area = new QScrollArea(this);
    scroll_area->setObjectName("frmMain_scroll");
    scroll_area->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area stretch the client to fill the viewport. Scroll bars then appear only
    // when the viewport is smaller than the client's minimum size, so that minimum has to match
    // the layout.
    scroll_area->setWidgetResizable(true);
    // Made without a parent because setWidget below takes ownership, just as setCentralWidget does
    // for the scroll area. Neither of the two goes through Add: they carry object names but get no
    // registry entry here.
    client = new QWidget;
    client->setObjectName("frmMain_client");
    scroll_area->setWidget(client);
    setCentralWidget(scroll_area);
    // Frames as the window was designed: opaque, with the caption on the
    // frame's top line.
    client->setStyleSheet(
        "QGroupBox { background-color: palette(window); border: 1px solid palette(mid);"
        " border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 4px; padding: 0px 1px; background-color: palette(window); }");

    // Made first, so that the beam-input frame covers them.
    test = Add(New_label(client, "test"), "test");
    // Sizes are in twips, 15 to a logical pixel: 120 becomes 8 pixels and the height of 255
    // becomes 17.
    Place(test, 120, 120, 1000, 255);
    Picture1 = Add(new Picture_box(client), "Picture1");
    Place(Picture1, 240, 480, 495, 375);

    frabjelk = Add(New_frame(client, "Beam input"), "frabjelk");
    frageolast = Add(New_frame(client, "Geometry and loadings"), "frageolast");
    Fraresult = Add(New_frame(client, "Results  (6.10a)"), "Fraresult");

    // The three outer frames must exist before these calls. The builders pass them on as parents,
    // and a widget created with a null parent would become a window of its own.
    Create_beam_panel();
    Create_section_panel();
    Create_result_panels();

    // The start list lies in the window itself, over the beam frame; both
    // lists open over the frames beneath them.
    lst_opplegg_start = Add(new List_box(client), "lst_opplegg_start");
    // Only the size counts here, the position of 0, 0 being a placeholder.
    Place(lst_opplegg_start, 0, 0, 850, 800);
    lst_opplegg_start->raise();
    // raise() reorders a widget among its siblings only. This list is a child of the beam frame
    // and is made before the material and section frames, so it has to be raised after
    // Create_section_panel has added them, or they would cover it.
    lst_opplegg_end->raise();
}

// Fills the beam frame from top to bottom with project texts, spans, language, design situation,
// psi0, class, loads and load combination. Where a call to Place passes keep, that part stays as
// it is until the layout sets it. Controls without a call to Place, such as the load buttons, get
// no design size here at all.
void frmMain::Create_beam_panel() {
    QWidget* f = frabjelk;

    lbl_prosjekt = Add(New_label(f, "Project "), "lbl_prosjekt");
    Place(lbl_prosjekt, keep, keep, 3000, 195);
    txtprosjekt = Add(new Text_box(f), "txtprosjekt");
    Place(txtprosjekt, keep, keep, 6000, 285);
    lblid = Add(New_label(f, "Identification "), "lblid");
    Place(lblid, keep, keep, 3000, 195);
    txtid = Add(new Text_box(f), "txtid");
    Place(txtid, keep, keep, 6000, 285);

    // Number of spans.
    fraantfelt = Add(New_frame(f, "Number of spans"), "fraantfelt");
    Picantfelt = Add(New_container(fraantfelt), "Picantfelt");
    const std::array<double, 5> optfelt_left = {240, 840, 1560, 2160, 2760};
    // The widths differ, so each button needs its own pair of values. Button 1, for example,
    // starts at 840 and is 500 wide, ending at 1340, which leaves 220 twips before button 2 at
    // 1560.
    const std::array<double, 5> optfelt_width = {375, 500, 375, 500, 500};
    for (int i = 0; i < 5; ++i) {
        Optfelt[i] = Add(new Option_button(Picantfelt), "Optfelt", i);
        // The index is one less than the span count shown: Optfelt[0] reads "1" and Optfelt[4]
        // reads "5".
        Optfelt[i]->setText(QString::number(i + 1));
        Place(Optfelt[i], optfelt_left[i], 0, optfelt_width[i], 255);
    }

    // Span lengths and the beam sketch.
    Frafelt = Add(New_frame(f, "Length of spans (m)"), "Frafelt");
    Picfelt = Add(new Picture_box(Frafelt), "Picfelt");
    Cmd_start = Add(new Command_button(Picfelt), "Cmd_start");
    Cmd_start->setText("Support");
    Place(Cmd_start, 195, 840, 975, 325);
    Cmd_end = Add(new Command_button(Picfelt), "Cmd_end");
    Cmd_end->setText("Support");
    Place(Cmd_end, 2300, 840, 1095, 330);
    for (int i = 0; i < 5; ++i) {
        // The boxes are children of the sketch, so their positions count from its top left corner
        // and they move along with it.
        Txtfelt[i] = Add(new Text_box(Picfelt), "Txtfelt", i);
        Place(Txtfelt[i], keep, keep, 700, 285);
    }

    lst_opplegg_end = Add(new List_box(f), "lst_opplegg_end");
    // The list is a child of the beam frame and not of the sketch that holds Cmd_end, because Qt
    // clips a child to its parent and an open list could not reach beyond the sketch.
    Place(lst_opplegg_end, 0, 0, 850, 800);

    // Language.
    Fra_language = Add(New_frame(f, "Language"), "Fra_language");
    Cmd_eng = Add(new Command_button(Fra_language), "Cmd_eng");
    Place(Cmd_eng, keep, keep, 495, 375);
    Cmd_nor = Add(new Command_button(Fra_language), "Cmd_nor");
    Place(Cmd_nor, keep, keep, 495, 375);

    // Design situation.
    Fra_loadcomb_a_b = Add(New_frame(f, "Design situation"), "Fra_loadcomb_a_b");
    Opt_610a = Add(new Option_button(Fra_loadcomb_a_b), "Opt_610a");
    Opt_610a->setText("6.10a");
    Place(Opt_610a, keep, keep, keep, 255);
    Opt_610b = Add(new Option_button(Fra_loadcomb_a_b), "Opt_610b");
    Opt_610b->setText("6.10b");
    Place(Opt_610b, keep, keep, keep, 255);
    Cmd_610a_b = Add(new Command_button(Fra_loadcomb_a_b), "Cmd_610a_b");
    Cmd_610a_b->setText("Info");
    Place(Cmd_610a_b, keep, keep, 555, 315);

    // psi0 values.
    Fra_psi0 = Add(New_frame(f, "USL - psi0 values"), "Fra_psi0");
    Lbl_psi0_1_1 = Add(New_label(Fra_psi0, "Q1:"), "Lbl_psi0_1_1");
    Lbl_psi0_1_2 = Add(New_label(Fra_psi0, ""), "Lbl_psi0_1_2");
    Lbl_psi0_2_1 = Add(New_label(Fra_psi0, "Q2:"), "Lbl_psi0_2_1");
    Lbl_psi0_2_2 = Add(New_label(Fra_psi0, ""), "Lbl_psi0_2_2");
    // Only the height is fixed, at 17 pixels; left, top and width are left to the layout.
    for (QLabel* l : {Lbl_psi0_1_1, Lbl_psi0_1_2, Lbl_psi0_2_1, Lbl_psi0_2_2}) Place(l, keep, keep, keep, 255);

    // The two class frames share one place; the annex shows one of them.
    Fra_sik_class = Add(New_frame(f, "Class"), "Fra_sik_class");
    Lbl_safe_fac_sdf = Add(New_label(Fra_sik_class, ""), "Lbl_safe_fac_sdf");
    Place(Lbl_safe_fac_sdf, keep, keep, 600, 255);
    Lbl_kfi_sfd_1 = Add(New_label(Fra_sik_class, "Kfi ="), "Lbl_kfi_sfd_1");
    Place(Lbl_kfi_sfd_1, keep, keep, 500, 255);
    Lbl_kfi_sfd_2 = Add(New_label(Fra_sik_class, ""), "Lbl_kfi_sfd_2");
    Place(Lbl_kfi_sfd_2, keep, keep, 600, 255);
    // An explicit hide() lasts when the parent is shown later, so the window starts with
    // Fra_class_nor visible in the shared place.
    Fra_sik_class->hide();

    Fra_class_nor = Add(New_frame(f, "Rel. class"), "Fra_class_nor");
    Lbl_safe_fac = Add(New_label(Fra_class_nor, ""), "Lbl_safe_fac");
    Place(Lbl_safe_fac, keep, keep, 600, 255);
    Lbl_kfi_1 = Add(New_label(Fra_class_nor, "Kfi ="), "Lbl_kfi_1");
    Place(Lbl_kfi_1, keep, keep, 500, 255);
    Lbl_kfi_2 = Add(New_label(Fra_class_nor, ""), "Lbl_kfi_2");
    Place(Lbl_kfi_2, keep, keep, 600, 255);

    // Load buttons and the self weight.
    fralast = Add(New_frame(f, "Loadings"), "fralast");
    Pic_loadings = Add(New_container(fralast), "Pic_loadings");
    Cmdegenlast = Add(new Command_button(Pic_loadings), "Cmdegenlast");
    Cmdegenlast->setText("G");
    Cmdnyttelast = Add(new Command_button(Pic_loadings), "Cmdnyttelast");
    Cmdnyttelast->setText(" Q1");
    Cmdnyttelast_2 = Add(new Command_button(Pic_loadings), "Cmdnyttelast_2");
    Cmdnyttelast_2->setText(" Q2");
    Check_profilvekt = Add(new Wrapping_check_box(Pic_loadings), "Check_profilvekt");
    Check_profilvekt->setText("Selfweight included");
    // At 435 twips (29 pixels) the box is taller than the 255 of a one-line option, which leaves
    // room for the caption to break.
    Place(Check_profilvekt, keep, keep, 1695, 435);

    // Type of load combination.
    fraloadcomb = Add(New_frame(f, "Type of loadcombination"), "fraloadcomb");
    Opt_loadcomb1 = Add(new Wrapping_option(fraloadcomb), "Opt_loadcomb1");
    Opt_loadcomb1->setText("Permanent- + total variable load");
    Opt_loadcomb2 = Add(new Wrapping_option(fraloadcomb), "Opt_loadcomb2");
    Opt_loadcomb2->setText("Permanent- + different variable loadcases");
    Cmd_loadcomb2 = Add(new Command_button(fraloadcomb), "Cmd_loadcomb2");
    Cmd_loadcomb2->setText("Info");
    Place(Cmd_loadcomb2, keep, keep, 555, 315);
}

// Builds the material frame and the section frame, both inside the beam frame. Each section type
// gets a sketch container and an input container, all lying in the same tab panel. The label sizes
// are set in one loop after the last type, so new inputs belong before that loop.
void frmMain::Create_section_panel() {
    QWidget* f = frabjelk;

    // Material.
    Framat = Add(New_frame(f, "Material data (MPa , kg/m3)"), "Framat");
    Picmat = Add(New_container(Framat), "Picmat");
    Opt_steel = Add(new Option_button(Picmat), "Opt_steel");
    Opt_steel->setText("Steel");
    Opt_alu = Add(new Option_button(Picmat), "Opt_alu");
    Opt_alu->setText("Alu");
    Opt_wood = Add(new Option_button(Picmat), "Opt_wood");
    Opt_wood->setText("Wood");
    Opt_betong = Add(new Option_button(Picmat), "Opt_betong");
    Opt_betong->setText("Concrete");
    // The labels before the two boxes end at their box: a caption wider
    // than the label reaches further to the left.
    Lbl_emod = Add(New_label(Picmat, "E-mod :"), "Lbl_emod");
    // A dynamic property costs no extra class: code that fits captions can read it from any label,
    // and a label without it yields an invalid value.
    Lbl_emod->setProperty("grow_left", true);
    Lbl_emod->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Contents margins are in logical pixels, not twips. The 3 on the right keep the right-aligned
    // text clear of the box.
    Lbl_emod->setContentsMargins(0, 0, 3, 0);
    Place(Lbl_emod, keep, keep, 735, 255);
    Txt_emod = Add(new Text_box(Picmat), "Txt_emod");
    Place(Txt_emod, keep, keep, 975, 285);
    Lbl_dens = Add(New_label(Picmat, "Density :"), "Lbl_dens");
    Lbl_dens->setProperty("grow_left", true);
    Lbl_dens->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Lbl_dens->setContentsMargins(0, 0, 3, 0);
    Place(Lbl_dens, keep, keep, 615, 255);
    Txt_dens = Add(new Text_box(Picmat), "Txt_dens");
    Place(Txt_dens, keep, keep, 600, 285);

    // Section type: a tab row over a panel that holds the sketches and the
    // input panels of all six types; the program sets their visibility.
    Fratverr = Add(New_frame(f, "Profile type and section data (mm)"), "Fratverr");
    // The panel is named directly and not through Add, so it gets no registry entry here; the
    // member pointer is the way to reach it.
    sstab_panel = new QWidget(Fratverr);
    sstab_panel->setObjectName("sstab_panel");
    // No member keeps this frame, which lives through its parent and can be found again by its
    // object name. It is made before the tab bar and the containers so that it lies behind them.
    auto* page = new QFrame(sstab_panel);
    page->setObjectName("sstab_page");
    page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    sstab_fratverrsnittstype = Add(new Section_tab_bar(sstab_panel), "sstab_fratverrsnittstype");
    // Tabs are added in table order, so a tab's index is its row number. Draw_pictures relies on
    // the same order when it pairs a tab with a sketch and an icon.
    for (const Section_type& type : Section_type_table()) sstab_fratverrsnittstype->Add_tab(type.tab_caption);

    Pic_firk = Add(New_container(sstab_panel), "Pic_firk");
    Pic_tube = Add(New_container(sstab_panel), "Pic_tube");
    Pic_te = Add(New_container(sstab_panel), "Pic_te");
    Pic_h = Add(New_container(sstab_panel), "Pic_h");
    Pic_box = Add(New_container(sstab_panel), "Pic_box");
    Pic_generell = Add(New_container(sstab_panel), "Pic_generell");
    Lbl_generell = Add(New_label(Pic_generell, "Generell profil"), "Lbl_generell");
    Place(Lbl_generell, 60, 15, 1400, 255);

    auto label = [](QWidget* panel, const char* caption, double width) {
        QLabel* l = New_label(panel, caption);
        // The lambda captures nothing and so cannot call the member function Place. It leaves the
        // width on the label, where the sizing loop further down picks it up.
        l->setProperty("design_width", width);
        return l;
    };
    auto box = [](QWidget* panel) { return new Text_box(panel); };

    Pic_firk_tot = Add(New_container(sstab_panel), "Pic_firk_tot");
    Lbl_b1_firk = Add(label(Pic_firk_tot, "b", 300), "Lbl_b1_firk");
    Txt_b1_firk = Add(box(Pic_firk_tot), "Txt_b1_firk");
    Lbl_h_firk = Add(label(Pic_firk_tot, "h", 300), "Lbl_h_firk");
    Txt_h_firk = Add(box(Pic_firk_tot), "Txt_h_firk");

    Pic_tube_tot = Add(New_container(sstab_panel), "Pic_tube_tot");
    Lbl_d_tube = Add(label(Pic_tube_tot, "d", 300), "Lbl_d_tube");
    Txt_d_tube = Add(box(Pic_tube_tot), "Txt_d_tube");
    Lbl_t_tube = Add(label(Pic_tube_tot, "t", 300), "Lbl_t_tube");
    Txt_t_tube = Add(box(Pic_tube_tot), "Txt_t_tube");

    Pic_te_tot = Add(New_container(sstab_panel), "Pic_te_tot");
    Lbl_b1_te = Add(label(Pic_te_tot, "b", 300), "Lbl_b1_te");
    Txt_b1_te = Add(box(Pic_te_tot), "Txt_b1_te");
    Lbl_tf_te = Add(label(Pic_te_tot, "tf", 300), "Lbl_tf_te");
    Txt_tf_te = Add(box(Pic_te_tot), "Txt_tf_te");
    Lbl_h_te = Add(label(Pic_te_tot, "h", 300), "Lbl_h_te");
    Txt_h_te = Add(box(Pic_te_tot), "Txt_h_te");
    Lbl_tw_te = Add(label(Pic_te_tot, "tw", 300), "Lbl_tw_te");
    Txt_tw_te = Add(box(Pic_te_tot), "Txt_tw_te");

    Pic_h_tot = Add(New_container(sstab_panel), "Pic_h_tot");
    Lbl_b1_h = Add(label(Pic_h_tot, "b1", 350), "Lbl_b1_h");
    Txt_b1_h = Add(box(Pic_h_tot), "Txt_b1_h");
    Lbl_tf1_h = Add(label(Pic_h_tot, "tf1", 350), "Lbl_tf1_h");
    Txt_tf1_h = Add(box(Pic_h_tot), "Txt_tf1_h");
    Lbl_b2_h = Add(label(Pic_h_tot, "b2", 350), "Lbl_b2_h");
    Txt_b2_h = Add(box(Pic_h_tot), "Txt_b2_h");
    Lbl_tf2_h = Add(label(Pic_h_tot, "tf2", 350), "Lbl_tf2_h");
    Txt_tf2_h = Add(box(Pic_h_tot), "Txt_tf2_h");
    Lbl_h_h = Add(label(Pic_h_tot, "h", 350), "Lbl_h_h");
    Txt_h_h = Add(box(Pic_h_tot), "Txt_h_h");
    Lbl_tw_h = Add(label(Pic_h_tot, "tw", 350), "Lbl_tw_h");
    Txt_tw_h = Add(box(Pic_h_tot), "Txt_tw_h");

    Pic_box_tot = Add(New_container(sstab_panel), "Pic_box_tot");
    Lbl_b1_box = Add(label(Pic_box_tot, "b1", 350), "Lbl_b1_box");
    Txt_b1_box = Add(box(Pic_box_tot), "Txt_b1_box");
    Lbl_tf1_box = Add(label(Pic_box_tot, "tf1", 350), "Lbl_tf1_box");
    Txt_tf1_box = Add(box(Pic_box_tot), "Txt_tf1_box");
    Lbl_b2_box = Add(label(Pic_box_tot, "b2", 350), "Lbl_b2_box");
    Txt_b2_box = Add(box(Pic_box_tot), "Txt_b2_box");
    Lbl_tf2_box = Add(label(Pic_box_tot, "tf2", 350), "Lbl_tf2_box");
    Txt_tf2_box = Add(box(Pic_box_tot), "Txt_tf2_box");
    Lbl_h_box = Add(label(Pic_box_tot, "h", 350), "Lbl_h_box");
    Txt_h_box = Add(box(Pic_box_tot), "Txt_h_box");
    Lbl_tw_box = Add(label(Pic_box_tot, "tw", 350), "Lbl_tw_box");
    Txt_tw_box = Add(box(Pic_box_tot), "Txt_tw_box");

    Pic_generell_tot = Add(New_container(sstab_panel), "Pic_generell_tot");
    Lbl_iyy_generell = Add(label(Pic_generell_tot, "Iyy", 500), "Lbl_iyy_generell");
    Txt_iyy_generell = Add(box(Pic_generell_tot), "Txt_iyy_generell");
    Lbl_wyy_generell = Add(label(Pic_generell_tot, "Wyy", 500), "Lbl_wyy_generell");
    Txt_wyy_generell = Add(box(Pic_generell_tot), "Txt_wyy_generell");
    Lbl_azz_generell = Add(label(Pic_generell_tot, "Azz", 500), "Lbl_azz_generell");
    Txt_azz_generell = Add(box(Pic_generell_tot), "Txt_azz_generell");
    Lbl_a_generell = Add(label(Pic_generell_tot, "A", 500), "Lbl_a_generell");
    Txt_a_generell = Add(box(Pic_generell_tot), "Txt_a_generell");

    // Design sizes of the panel's labels (255 high) and boxes (285 high).
    for (QWidget* panel : {Pic_firk_tot, Pic_tube_tot, Pic_te_tot, Pic_h_tot, Pic_box_tot, Pic_generell_tot}) {
        // children() returns direct children only, so widgets inside a text box are not touched,
        // and a child that is neither a label nor a text box is passed over.
        for (QObject* child : panel->children()) {
            if (auto* l = qobject_cast<QLabel*>(child))
                Place(l, 0, 0, l->property("design_width").toDouble(), 255);
            else if (auto* b = qobject_cast<Text_box*>(child))
                Place(b, 0, 0, 1000, 285);
        }
    }

    // Span selector and "same section".
    Fra_feltnr_prop = Add(New_frame(Fratverr, "Span no."), "Fra_feltnr_prop");
    for (int i = 0; i < 5; ++i) {
        Opt_feltnr_prop[i] = Add(new Option_button(Fra_feltnr_prop), "Opt_feltnr_prop", i);
        // As with Optfelt, index 0 carries the caption "1", so a span number is the index plus
        // one.
        Opt_feltnr_prop[i]->setText(QString::number(i + 1));
        Place(Opt_feltnr_prop[i], 0, 0, 400, 495);
    }
    // Nested inside the span selector, so hiding or disabling Fra_feltnr_prop takes the "Same
    // section" choice with it.
    Fra_sammefelt = Add(New_frame(Fra_feltnr_prop, "Same section"), "Fra_sammefelt");
    // Index 0 means yes and index 1 means no; code that reaches the options by index depends on
    // this order.
    Opttverrsnitt[0] = Add(new Option_button(Fra_sammefelt), "Opttverrsnitt", 0);
    Opttverrsnitt[0]->setText("Yes");
    Place(Opttverrsnitt[0], 60, 240, 600, 255);
    Opttverrsnitt[1] = Add(new Option_button(Fra_sammefelt), "Opttverrsnitt", 1);
    Opttverrsnitt[1]->setText("No");
    // The two options stand side by side: the first runs from 60 to 660, and this one from 720 to
    // 1320.
    Place(Opttverrsnitt[1], 720, 240, 600, 255);
    Cmd_tverrsnitt = Add(new Command_button(Fra_feltnr_prop), "Cmd_tverrsnitt");
    Cmd_tverrsnitt->setText("Section data");
    Place(Cmd_tverrsnitt, keep, keep, keep, 375);
}

// Fills the two remaining outer frames: the load pictures go into frageolast, the diagrams, the
// stress table and the button for values along the beam into Fraresult.
void frmMain::Create_result_panels() {
    // Load pictures. The two frames are made first: the pictures cover them.
    Fraegenlast = Add(New_frame(frageolast, "Permanent ( kN, kN/m, kNm )"), "Fraegenlast");
    // Top 240 plus height 1700 ends at 1940, so the next frame at 1965 follows with a gap of 25
    // twips, just under two pixels.
    Place(Fraegenlast, 120, 240, 7740, 1700);
    franyttelast = Add(New_frame(frageolast, "Variable, kN"), "franyttelast");
    Place(franyttelast, 120, 1965, 7740, 1550);
    Picegenlast = Add(new Picture_box(frageolast), "Picegenlast");
    Picnyttelast = Add(new Picture_box(frageolast), "Picnyttelast");
    Picnyttelast_2 = Add(new Picture_box(frageolast), "Picnyttelast_2");

    // Result diagrams and the stress table.
    Picresult = Add(new Picture_box(Fraresult), "Picresult");
    Picdisp = Add(new Picture_box(Fraresult), "Picdisp");
    Fra_max_kraft_spenning =
        Add(New_frame(Fraresult, "Maximum forces and stresses (m,kN,kNm,N/mm2"), "Fra_max_kraft_spenning");
    QWidget* t = Fra_max_kraft_spenning;
    Lbl_bj = Add(New_label(t, "Span no.", true), "Lbl_bj");
    Lblcontrmom = Add(New_label(t, "Bending stresses"), "Lblcontrmom");
    Place(Lblcontrmom, keep, keep, keep, 255);
    lbl_min = Add(New_label(t, "Max. negative moment"), "lbl_min");
    lbl_max = Add(New_label(t, "Max. positive moment"), "lbl_max");
    Lbl_sigmax_min = Add(New_label(t, "x"), "Lbl_sigmax_min");
    Lbl_mom_min = Add(New_label(t, "Moment"), "Lbl_mom_min");
    Lbl_sigma_min = Add(New_label(t, "Sigma"), "Lbl_sigma_min");
    Lbl_sigmax_max = Add(New_label(t, "x"), "Lbl_sigmax_max");
    // The headings for the positive moment are 290 twips high, while their counterparts for the
    // negative moment get no height here.
    Place(Lbl_sigmax_max, keep, keep, keep, 290);
    Lbl_mom_max = Add(New_label(t, "Moment"), "Lbl_mom_max");
    Place(Lbl_mom_max, keep, keep, keep, 290);
    Lbl_sigma_max = Add(New_label(t, "Sigma"), "Lbl_sigma_max");
    Place(Lbl_sigma_max, keep, keep, keep, 290);
    Lblcontrtau = Add(New_label(t, "Shear stresses"), "Lblcontrtau");
    Place(Lblcontrtau, keep, keep, keep, 255);
    Lbl_taux = Add(New_label(t, "x", true), "Lbl_taux");
    Lbl_shear = Add(New_label(t, "Force", true), "Lbl_shear");
    Lbl_tau = Add(New_label(t, "Tau", true), "Lbl_tau");
    // Each entry pairs a pointer to a member array with its registered name. It must be a pointer:
    // with a copy of the array the labels would be made, but the members would stay nullptr.
    const std::array<std::pair<std::array<QLabel*, 5>*, const char*>, 10> rows = {{
        {&Lblbj, "Lblbj"},
        {&Lblsigmax_min, "Lblsigmax_min"},
        {&Lblmom_min, "Lblmom_min"},
        {&Lblsigma_min, "Lblsigma_min"},
        {&Lblsigmax_max, "Lblsigmax_max"},
        {&Lblmom_max, "Lblmom_max"},
        {&Lblsigma_max, "Lblsigma_max"},
        {&Lbltaux, "Lbltaux"},
        {&Lblshear, "Lblshear"},
        {&Lbltau, "Lbltau"},
    }};
    // Makes 10 times 5, that is 50 empty labels. For the entry "Lblsigma_min" and i = 2 it fills
    // Lblsigma_min[2] and registers the name with index 2. A new column of the table needs only a
    // member array and an entry above.
    for (const auto& [array, name] : rows)
        for (int i = 0; i < 5; ++i) (*array)[i] = Add(New_label(t, ""), name, i);
    Cmd_grid_krefter = Add(new Command_button(Fraresult), "Cmd_grid_krefter");
    Cmd_grid_krefter->setText("Results along the beam");
}

// --- pictures ------------------------------------------------------------------

void frmMain::Draw_pictures() {
    // Flags on the language buttons.
    const QSize flag(25, 17);
    // The buttons measure 495 by 375 twips, that is 33 by 25 pixels, so a flag of 25 by 17 leaves
    // 4 pixels on each side.
    Cmd_eng->setIcon(QIcon(QPixmap::fromImage(Draw_flag_uk(flag))));
    Cmd_nor->setIcon(QIcon(QPixmap::fromImage(Draw_flag_norway(flag))));
    // Without this the buttons would use the style's default icon size, and a flag larger than
    // that would be scaled down.
    for (Command_button* b : {Cmd_eng, Cmd_nor}) b->setIconSize(flag);

    // Section sketches, and the section outlines on tabs 0 to 4.
    const QSize icon(22, 18);
    sstab_fratverrsnittstype->setIconSize(icon);
    // The loop number serves as both tab index and table row, so the rows of Section_types() must
    // follow the order in which the tabs were added.
    for (int tab = 0; tab < section_type_count; ++tab) {
        const Section_type_row& row = Section_types()[static_cast<size_t>(tab)];
        // The row holds a pointer to a member of frmMain, so the shared table can name a control
        // without knowing a window; applying it to this gives the picture box of this window.
        Picture_box* picture = this->*(row.sketch);
        const Section_shape shape = row.core.shape;
        // The sketch is drawn to the size the box has at this moment. The layout must therefore
        // have run before, and a box resized later keeps the old drawing until this is done again.
        picture->Set_picture(Draw_section_sketch(shape, picture->contentsRect().size()));
        // The sixth type, at index 5, gets a sketch like the others but no icon on its tab.
        if (tab < 5)
            sstab_fratverrsnittstype->setTabIcon(tab, QIcon(QPixmap::fromImage(Draw_section_icon(shape, icon))));
    }
}
