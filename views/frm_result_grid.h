#pragma once
// The window of results along the beam (frm_V_grid_mom_Shear_disp_comb):
// one frame holding the result grid. It is sized from the main window when
// it is made, refills the grid and its captions every time it becomes the
// active window, and keeps the span number in view while the grid scrolls.
// The main window shows it modal, made anew for every showing.

#include <QDialog>

class Grid;
class QGroupBox;

class Result_grid_window : public QDialog {
    Q_OBJECT
public:
    explicit Result_grid_window(QWidget* owner = nullptr);

    QGroupBox* FraMaxMin = nullptr;
    Grid* grid = nullptr;

    // Captions by language, then the grid refilled from the envelopes.
    void Form_Activate();
    // The span of the top visible row shows its number there and in its
    // first row; every other row of every span has column 0 empty.
    void Grid_Scroll();

protected:
    // WindowActivate runs Form_Activate.
    bool event(QEvent* event) override;

private:
    void Form_Load();
};

// Shows the window modal over owner and returns when it is closed.
void Show_result_grid_window(QWidget* owner);
