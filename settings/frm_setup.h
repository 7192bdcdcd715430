#pragma once
// The setup window frmSetup: the national annex, the psi0 categories of Q1
// and Q2, the class of the annexes that have one, or, for the annex "Use",
// the twelve user factors (user_factors.h), and "Save to file" for the
// defaults of the next start.
//
// The window keeps no data of its own: every choice goes into the data model
// at once and is followed by Run_calculation, so the main window behind the
// modal setup window follows each change. The main window's start-up loads
// the window hidden (Load_setup_window); "&Setup" shows it modally
// (mnudefault_Click); its OK unloads it, and the next "&Setup" loads it anew.
//
// A list index or an option chosen by code runs the control's handler as a
// user's choice does (the activation relies on it); the handlers are the
// public methods named after the control and its event.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/twips.h"

class QComboBox;

class frmSetup : public QDialog {
    Q_OBJECT
public:
    // Form_Load: creates the controls, sizes the window from the main
    // window's size (0.38 x its width, 0.4 x its height; the main window
    // `owner` owns it), places the frames and controls and fills the three
    // lists. Selects nothing and runs no handler.
    explicit frmSetup(QWidget& owner);
    ~frmSetup() override;

    // --- events -------------------------------------------------------------
    // Shows the data model's settings: captions, annex, psi0 lists, class
    // option, frames, the twelve factor boxes, then Run_calculation.
    void Form_Activate();
    void Comb_country_Click();
    void Comb_psi0_1_Click();
    void Comb_psi0_2_Click();
    void Opt_class_nor_1_Click();
    void Opt_class_nor_2_4_Click();
    void Opt_class_Click(int16_t cls);  // Opt_class1..3
    void Cmd_psi0_Click();
    void Cmd_user_Click();
    // Writes the default-data file; true when it was written. Nothing is
    // written while a factor box holds a refused entry.
    bool Cmd_save_Click();
    // Runs the analysis and unloads the window. Stays open, with the focus
    // in the box, while a factor box holds a refused entry.
    void Cmd_ok_Click();

    // The window's captions in the language of lang.
    void Set_setup_captions();

    // Shows the window modally, activates it and returns when it is closed.
    void Show_modal();
    // True once OK (or the close box) has unloaded the window.
    bool Unloaded() const { return unloaded_; }

    // A list index chosen by code, followed by its handler (-1 selects
    // nothing and runs none).
    void Select_index(QComboBox& list, int index);

    // --- controls -------------------------------------------------------------
    QGroupBox* Fra_loadcomb = nullptr;
    QComboBox* Comb_country = nullptr;

    QGroupBox* Fra_faktorer = nullptr;
    QGroupBox* Fra_psi0 = nullptr;
    QLabel* Lbl_psi0_1 = nullptr;
    QComboBox* Comb_psi0_1 = nullptr;
    QLabel* Lbl_psi0_2 = nullptr;
    QComboBox* Comb_psi0_2 = nullptr;
    Command_button* Cmd_psi0 = nullptr;

    QGroupBox* Fra_sik_class = nullptr;
    std::array<Option_button*, 4> Opt_class{};  // 1..3: Opt_class1..3, 0 unused
    QLabel* Lbl_kfi_sfd_1 = nullptr;
    QLabel* Lbl_kfi_sfd_2 = nullptr;

    QGroupBox* Fra_class_nor = nullptr;
    Option_button* Opt_class_nor_1 = nullptr;
    Option_button* Opt_class_nor_2_4 = nullptr;
    QLabel* Lbl_kfi_1 = nullptr;
    QLabel* Lbl_kfi_2 = nullptr;

    QGroupBox* Fra_user_load = nullptr;
    QGroupBox* Fra_uls_a = nullptr;
    QGroupBox* Fra_uls_b = nullptr;
    Command_button* Cmd_user = nullptr;
    // The twelve factor boxes in the order of User_factor_boxes().
    std::array<Text_box*, 12> Txtlf{};
    // The column headings and row labels of the two factor frames.
    std::array<QLabel*, 2> Lbl_uls{}, Lbl_sls{}, Lbl_g{}, Lbl_q1{}, Lbl_q2{};

    Command_button* Cmd_save = nullptr;
    Command_button* Cmd_ok = nullptr;

    // A factor box by its name ("TxtlfE_bruk_a"), or nullptr.
    Text_box* Factor_box(const std::string& name) const;

    // The factor box whose entry was refused and not yet corrected, or
    // nullptr.
    Text_box* Refused_box() const { return refused_box_; }

    // The twips rectangle the layout gave a control.
    Twips_rect Twips(const QWidget* control) const;

protected:
    // The close box and Escape close the window as OK does.
    void reject() override;
    // Loaded at start-up before the main window has its frame: the outer
    // size is given again once the frame is known.
    void showEvent(QShowEvent* event) override;

private:
    void Create_controls();
    void Layout();
    void Connect_handlers();
    void Place(QWidget* control, double left, double top, double width, double height);
    // The class frames, the class option of the annex and its handler.
    void Select_class_option();
    // Fra_user_load for "Use", Fra_faktorer for every other annex.
    void Show_annex_frames();
    // Forgets a refused entry: its box shows the stored factor again and
    // the input-error flag the refusal raised is lowered.
    void Drop_refused_entry();
    // The check of factor box i, which the user left.
    void Factor_box_left(size_t i);
    // A factor box still being edited when the window closes or saves (by
    // Escape, the close box or a key) is checked first; then as
    // Back_to_refused_box.
    bool Take_over_focused_box();
    // Puts the focus back into the refused box; true when there is one.
    bool Back_to_refused_box();

    bool unloaded_ = false;
    Text_box* refused_box_ = nullptr;
    QString refused_text_;  // its text as the refusal left it
    std::map<const QWidget*, Twips_rect> twips_;
};

// The setup window that is loaded now, or nullptr.
frmSetup* Loaded_setup_window();

// The loaded setup window of the main window `owner`, loading it (hidden)
// when it is not.
frmSetup& Load_setup_window(QWidget& owner);

// The main window's "&Setup": shows the setup window modally, loading it
// first when it is not loaded.
void mnudefault_Click(QWidget& form);

// Empties the annex list Comb_country and fills it with the items of
// Annex_list_items (analysis/load_factors.h), choosing none.
void Fill_annex_list(QComboBox& list);
