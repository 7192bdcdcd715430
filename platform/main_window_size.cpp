/*
 * Converts between a window's inner size in pixels and its outer size in twips by adding or
 * subtracting one shared frame allowance. Unless overridden, that allowance is measured on the
 * main window at each call, so results change once that window is shown.
 */
#include "platform/main_window_size.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "platform/twips.h"

namespace {

// A QPointer turns null when its window is destroyed, so the search among top-level widgets then
// takes over.
QPointer<QWidget> owner_window;
std::optional<QSize> frame_extra_override;

}  // namespace

void Set_load_window_owner(QWidget* main_window) { owner_window = main_window; }

QWidget* Owner_main_window() {
    if (owner_window) return owner_window;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window)) return window;
    return nullptr;
}

QSize Window_frame_extra() {
    if (frame_extra_override) return *frame_extra_override;
    const QWidget* main = Owner_main_window();
    if (!main || !main->isVisible()) return {0, 0};
    // A frame geometry of 808 x 634 around a size of 800 x 600 gives 8 x 34.
    const QSize extra = main->frameGeometry().size() - main->size();
    return {std::max(extra.width(), 0), std::max(extra.height(), 0)};
}

void Set_window_frame_extra(std::optional<QSize> extra) { frame_extra_override = extra; }

void Outer_size_twips(const QWidget& window, double& width, double& height) {
    const QSize outer = window.size() + Window_frame_extra();
    width = Pixels_to_twips(outer.width());
    height = Pixels_to_twips(outer.height());
}

void Resize_outer(QWidget& window, double width, double height) {
    const QSize extra = Window_frame_extra();
    // A target smaller than the frame would go negative: 5 pixels less 8 is -3, so 1 is used.
    window.resize(std::max(Twips_to_pixels(width) - extra.width(), 1),
                  std::max(Twips_to_pixels(height) - extra.height(), 1));
}

void Main_window_size_twips(double& width, double& height) {
    width = nominal_main_width;
    height = nominal_main_height;
    if (QWidget* main = Owner_main_window()) {
        if (main->width() > 0 && main->height() > 0) Outer_size_twips(*main, width, height);
    }
}
