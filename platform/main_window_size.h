#pragma once
// The main window that the program's other windows are centred over and sized
// from. Set by the main window before it first opens another window; when none
// is set the first top-level main window of the application serves, and
// without one the nominal 15360 x 10800 twips.

#include <QSize>
#include <optional>

class QWidget;

// The size in twips the main window is laid out at and opens with.
inline constexpr double nominal_main_width = 15360.0;
inline constexpr double nominal_main_height = 10800.0;

void Set_load_window_owner(QWidget* main_window);
// The main window as above; nullptr when there is none.
QWidget* Owner_main_window();
// Outer width and height of the main window in twips: its own size and
// the frame around it.
void Main_window_size_twips(double& width, double& height);

// What the window manager puts around a window (title bar and borders), as
// the width and height it adds in pixels: the main window's frame, which the
// other windows of the program share; none while the main window is not
// shown or where there is no window manager (offscreen).
QSize Window_frame_extra();
// Stands in a frame for the offscreen platform, which draws none; nullopt
// goes back to the real one. For tests.
void Set_window_frame_extra(std::optional<QSize> extra);
// Outer width and height of a window in twips: its size and that frame.
void Outer_size_twips(const QWidget& window, double& width, double& height);
// Sizes a window so that its outer size, the frame included, is width x
// height twips.
void Resize_outer(QWidget& window, double width, double height);
