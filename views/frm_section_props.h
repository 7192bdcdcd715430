#pragma once
// The section-values window (frm_Vorn_Prop): a table of bordered cells, a
// header row "Felt nr", 1..5 and one row each for Iy-y (mm4), Wy-y (mm3) and
// Az-z (mm2) with the value of every span of the beam in light yellow.
//
// It is modeless and owned by the main window, so it stays open beside it
// while the engineer works. Writing a value cell loads it, hidden, when it
// is not loaded (the first analysis does so at start-up); its OK and its
// close box unload it, and the next analysis loads it again.

#include <QDialog>
#include <QString>
#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

class Section_props_window : public QDialog {
    Q_OBJECT
public:
    explicit Section_props_window(QWidget* owner);

    QGroupBox* Fra_Iyy_Wyy = nullptr;
    QPushButton* Cmd_ok = nullptr;
    QLabel* Lblfeltprop = nullptr;
    std::array<QLabel*, 5> Lblfelt_prop{};
    QLabel* Lbl_iyy = nullptr;
    QLabel* Lbl_wyy = nullptr;
    QLabel* Lbl_azz = nullptr;
    std::array<QLabel*, 5> Lbl_iyy_val{};
    std::array<QLabel*, 5> Lbl_wyy_val{};
    std::array<QLabel*, 5> Lbl_azz_val{};

    // A value cell by its array name and index 0..4; nullptr for others.
    QLabel* Value_cell(const std::string& name, int index) const;

    // Captions by language, then the value cells from the section values
    // (empty while the results are not current).
    void Form_Activate();

protected:
    bool event(QEvent* event) override;

private:
    void Form_Load();
};

// The window when it is loaded, else nullptr.
Section_props_window* Existing_section_props_window();
// The window, loaded hidden and owned by owner when it is not loaded.
Section_props_window& Section_props_window_of(QWidget* owner);

// The text of value cell `name`(index), loading the window hidden first.
void Set_section_prop_label(QWidget* owner, const std::string& name, int index, const std::string& text);

// Shows the window without blocking owner (loading it first).
void Show_section_props_window(QWidget* owner);
