#pragma once
// The main window frmMain: every control of the beam, section, load and
// result panels, with the object names the program's procedures use, laid
// out once from the nominal window size (twips / 15 = logical pixels).
//
// Controls are public members named as the program names them; a control
// array is a std::array indexed as the program indexes it (mnufileitem 1..3,
// element 0 unused). Array elements carry the object name "Name(i)" and the
// properties "control_array" (the name) and "index" (i).
//
// The window is a thin class over the data model: the caption procedures
// (captions.h), the annex panels (annex_panels.h) and the event handlers
// (frm_main_handlers.cpp) work on these members; the analysis reaches the
// controls through the Main_form interface by name and index.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QString>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "analysis/main_form.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/main_window_size.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

class frmMain : public QMainWindow, public Main_form {
    Q_OBJECT
public:
    // Creates every control with its design values, lays out the window
    // (Layout_main_window, Layout_section_panel) at the nominal size of
    // 15360 x 10800 twips (1024 x 720 logical pixels) and connects the
    // handlers. Raises no handler of the program while doing so.
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The main window that exists now (the last one made), or nullptr.
    static frmMain* Instance();

    // Window size the layout works from, in twips (outer Width and Height).
    double Form_width() const { return form_width_; }
    double Form_height() const { return form_height_; }

    // Places every control outside the section panel, fills and hides the
    // two support lists, sets the tab order and the scales of the sketches.
    void Layout_main_window();
    // Places the material, section and stress panels and names the tabs.
    void Layout_section_panel();

    // --- finding controls -----------------------------------------------------
    // The control (widget, menu or menu item) of that name and index
    // (-1 for a control that is not part of an array), or nullptr.
    QObject* Control(const std::string& name, int index = -1) const;
    QWidget* Control_widget(const std::string& name, int index = -1) const;
    // The twips rectangle the layout gave a control (its design rectangle if
    // no rule placed it).
    Twips_rect Twips(const QWidget* control) const;
    Twips_rect Twips(const std::string& name, int index = -1) const;
    // Sets a control's twips rectangle and its pixel geometry; a NaN part
    // keeps the value the control has.
    void Place(QWidget* control, double left, double top, double width, double height);

    // --- Main_form ------------------------------------------------------------
    void Set_text(const std::string& name, int index, const std::string& text) override;
    std::string Text(const std::string& name, int index) const override;
    void Set_visible(const std::string& name, int index, bool visible) override;
    void Set_enabled(const std::string& name, int index, bool enabled) override;
    void Set_back_colour(const std::string& name, int index, uint32_t rgb) override;
    void Set_value(const std::string& name, int index, bool value) override;
    void Set_focus(const std::string& name, int index) override;
    void Set_caption(const std::string& text) override;
    double Outer_width() const override;
    double Outer_height() const override;

    // The caption of a label, frame, button, option, menu or menu item.
    static void Set_caption_of(QObject* control, const QString& text);
    static QString Caption_of(const QObject* control);

    // --- menus ----------------------------------------------------------------
    QMenu* mnufile = nullptr;
    std::array<QAction*, 4> mnufileitem{};    // 1 open, 2 save, 3 save as
    std::array<QAction*, 5> mnurecentfile{};  // 0 separator, 1..4 recent files
    QAction* mnuspace = nullptr;
    QAction* mnuexit = nullptr;
    QAction* mnudefault = nullptr;  // a command on the menu bar itself
    QMenu* mnuutskrift = nullptr;
    QAction* mnumax1 = nullptr;
    QAction* mnumax2 = nullptr;
    QMenu* mnuHjelp = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuman = nullptr;
    std::array<QAction*, 3> line{};  // 2: separator before mnuabout
    QAction* mnuabout = nullptr;

    // --- the window itself ----------------------------------------------------
    QWidget* client = nullptr;           // the client area under the menu bar
    QScrollArea* scroll_area = nullptr;  // holds the client area
    QLabel* test = nullptr;              // hidden behind frabjelk; for the decimal separator
    Picture_box* Picture1 = nullptr;     // hidden behind frabjelk
    List_box* lst_opplegg_start = nullptr;
    QGroupBox* frabjelk = nullptr;
    QGroupBox* frageolast = nullptr;
    QGroupBox* Fraresult = nullptr;

    // --- beam input (frabjelk) ------------------------------------------------
    QLabel* lbl_prosjekt = nullptr;
    Text_box* txtprosjekt = nullptr;
    QLabel* lblid = nullptr;
    Text_box* txtid = nullptr;

    QGroupBox* fraantfelt = nullptr;
    Picture_box* Picantfelt = nullptr;
    std::array<Option_button*, 5> Optfelt{};

    QGroupBox* Frafelt = nullptr;
    Picture_box* Picfelt = nullptr;
    Command_button* Cmd_start = nullptr;
    Command_button* Cmd_end = nullptr;
    std::array<Text_box*, 5> Txtfelt{};
    List_box* lst_opplegg_end = nullptr;

    QGroupBox* Fra_language = nullptr;
    Command_button* Cmd_eng = nullptr;
    Command_button* Cmd_nor = nullptr;

    QGroupBox* Fra_loadcomb_a_b = nullptr;
    Option_button* Opt_610a = nullptr;
    Option_button* Opt_610b = nullptr;
    Command_button* Cmd_610a_b = nullptr;

    QGroupBox* Fra_psi0 = nullptr;
    QLabel* Lbl_psi0_1_1 = nullptr;
    QLabel* Lbl_psi0_1_2 = nullptr;
    QLabel* Lbl_psi0_2_1 = nullptr;
    QLabel* Lbl_psi0_2_2 = nullptr;

    QGroupBox* Fra_sik_class = nullptr;
    QLabel* Lbl_safe_fac_sdf = nullptr;
    QLabel* Lbl_kfi_sfd_1 = nullptr;
    QLabel* Lbl_kfi_sfd_2 = nullptr;
    QGroupBox* Fra_class_nor = nullptr;
    QLabel* Lbl_safe_fac = nullptr;
    QLabel* Lbl_kfi_1 = nullptr;
    QLabel* Lbl_kfi_2 = nullptr;

    QGroupBox* fralast = nullptr;
    Picture_box* Pic_loadings = nullptr;
    Command_button* Cmdegenlast = nullptr;
    Command_button* Cmdnyttelast = nullptr;
    Command_button* Cmdnyttelast_2 = nullptr;
    Check_box* Check_profilvekt = nullptr;

    QGroupBox* fraloadcomb = nullptr;
    Option_button* Opt_loadcomb1 = nullptr;
    Option_button* Opt_loadcomb2 = nullptr;
    Command_button* Cmd_loadcomb2 = nullptr;

    // --- material (Framat) ----------------------------------------------------
    QGroupBox* Framat = nullptr;
    Picture_box* Picmat = nullptr;
    Option_button* Opt_steel = nullptr;
    Option_button* Opt_alu = nullptr;
    Option_button* Opt_wood = nullptr;
    Option_button* Opt_betong = nullptr;
    QLabel* Lbl_emod = nullptr;
    Text_box* Txt_emod = nullptr;
    QLabel* Lbl_dens = nullptr;
    Text_box* Txt_dens = nullptr;

    // --- section (Fratverr) ---------------------------------------------------
    QGroupBox* Fratverr = nullptr;
    // The tab control: sstab_panel is its whole rectangle (the container of
    // the sketches and input panels), sstab_fratverrsnittstype its tab row.
    QWidget* sstab_panel = nullptr;
    Tab_bar* sstab_fratverrsnittstype = nullptr;  // a Section_tab_bar

    Picture_box* Pic_firk = nullptr;
    Picture_box* Pic_tube = nullptr;
    Picture_box* Pic_te = nullptr;
    Picture_box* Pic_h = nullptr;
    Picture_box* Pic_box = nullptr;
    Picture_box* Pic_generell = nullptr;
    QLabel* Lbl_generell = nullptr;  // in Pic_generell

    Picture_box* Pic_firk_tot = nullptr;
    QLabel* Lbl_b1_firk = nullptr;
    Text_box* Txt_b1_firk = nullptr;
    QLabel* Lbl_h_firk = nullptr;
    Text_box* Txt_h_firk = nullptr;

    Picture_box* Pic_tube_tot = nullptr;
    QLabel* Lbl_d_tube = nullptr;
    Text_box* Txt_d_tube = nullptr;
    QLabel* Lbl_t_tube = nullptr;
    Text_box* Txt_t_tube = nullptr;

    Picture_box* Pic_te_tot = nullptr;
    QLabel* Lbl_b1_te = nullptr;
    Text_box* Txt_b1_te = nullptr;
    QLabel* Lbl_tf_te = nullptr;
    Text_box* Txt_tf_te = nullptr;
    QLabel* Lbl_h_te = nullptr;
    Text_box* Txt_h_te = nullptr;
    QLabel* Lbl_tw_te = nullptr;
    Text_box* Txt_tw_te = nullptr;

    Picture_box* Pic_h_tot = nullptr;
    QLabel* Lbl_b1_h = nullptr;
    Text_box* Txt_b1_h = nullptr;
    QLabel* Lbl_tf1_h = nullptr;
    Text_box* Txt_tf1_h = nullptr;
    QLabel* Lbl_b2_h = nullptr;
    Text_box* Txt_b2_h = nullptr;
    QLabel* Lbl_tf2_h = nullptr;
    Text_box* Txt_tf2_h = nullptr;
    QLabel* Lbl_h_h = nullptr;
    Text_box* Txt_h_h = nullptr;
    QLabel* Lbl_tw_h = nullptr;
    Text_box* Txt_tw_h = nullptr;

    Picture_box* Pic_box_tot = nullptr;
    QLabel* Lbl_b1_box = nullptr;
    Text_box* Txt_b1_box = nullptr;
    QLabel* Lbl_tf1_box = nullptr;
    Text_box* Txt_tf1_box = nullptr;
    QLabel* Lbl_b2_box = nullptr;
    Text_box* Txt_b2_box = nullptr;
    QLabel* Lbl_tf2_box = nullptr;
    Text_box* Txt_tf2_box = nullptr;
    QLabel* Lbl_h_box = nullptr;
    Text_box* Txt_h_box = nullptr;
    QLabel* Lbl_tw_box = nullptr;
    Text_box* Txt_tw_box = nullptr;

    Picture_box* Pic_generell_tot = nullptr;
    QLabel* Lbl_iyy_generell = nullptr;
    Text_box* Txt_iyy_generell = nullptr;
    QLabel* Lbl_wyy_generell = nullptr;
    Text_box* Txt_wyy_generell = nullptr;
    QLabel* Lbl_azz_generell = nullptr;
    Text_box* Txt_azz_generell = nullptr;
    QLabel* Lbl_a_generell = nullptr;
    Text_box* Txt_a_generell = nullptr;

    QGroupBox* Fra_feltnr_prop = nullptr;
    std::array<Option_button*, 5> Opt_feltnr_prop{};
    QGroupBox* Fra_sammefelt = nullptr;
    std::array<Option_button*, 2> Opttverrsnitt{};
    Command_button* Cmd_tverrsnitt = nullptr;

    // --- load pictures (frageolast) -------------------------------------------
    Picture_box* Picegenlast = nullptr;
    Picture_box* Picnyttelast = nullptr;
    Picture_box* Picnyttelast_2 = nullptr;
    QGroupBox* Fraegenlast = nullptr;   // covered by the load pictures
    QGroupBox* franyttelast = nullptr;  // covered by the load pictures

    // --- results (Fraresult) --------------------------------------------------
    Picture_box* Picresult = nullptr;
    Picture_box* Picdisp = nullptr;
    QGroupBox* Fra_max_kraft_spenning = nullptr;
    QLabel* Lbl_bj = nullptr;
    QLabel* Lblcontrmom = nullptr;
    QLabel* lbl_min = nullptr;
    QLabel* lbl_max = nullptr;
    QLabel* Lbl_sigmax_min = nullptr;
    QLabel* Lbl_mom_min = nullptr;
    QLabel* Lbl_sigma_min = nullptr;
    QLabel* Lbl_sigmax_max = nullptr;
    QLabel* Lbl_mom_max = nullptr;
    QLabel* Lbl_sigma_max = nullptr;
    QLabel* Lblcontrtau = nullptr;
    QLabel* Lbl_taux = nullptr;
    QLabel* Lbl_shear = nullptr;
    QLabel* Lbl_tau = nullptr;
    std::array<QLabel*, 5> Lblbj{};
    std::array<QLabel*, 5> Lblsigmax_min{};
    std::array<QLabel*, 5> Lblmom_min{};
    std::array<QLabel*, 5> Lblsigma_min{};
    std::array<QLabel*, 5> Lblsigmax_max{};
    std::array<QLabel*, 5> Lblmom_max{};
    std::array<QLabel*, 5> Lblsigma_max{};
    std::array<QLabel*, 5> Lbltaux{};
    std::array<QLabel*, 5> Lblshear{};
    std::array<QLabel*, 5> Lbltau{};
    Command_button* Cmd_grid_krefter = nullptr;

private:
    void Create_menus();
    void Create_controls();
    void Create_beam_panel();
    void Create_section_panel();
    void Create_result_panels();
    void Draw_pictures();
    // Binds the controls' events to the program's handlers.
    void Connect_handlers();

    // Registers a control under its name (and index) and names the object.
    template <class T>
    T* Add(T* control, const std::string& name, int index = -1);
    void Register(QObject* control, const std::string& name, int index);

    double form_width_ = nominal_main_width;
    double form_height_ = nominal_main_height;
    std::map<std::pair<std::string, int>, QObject*> controls_;
    std::map<const QWidget*, Twips_rect> twips_;
};
