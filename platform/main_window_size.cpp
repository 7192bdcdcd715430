#include "platform/main_window_size.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include "platform/twips.h"

namespace {

QPointer<QWidget> owner_window;

}  // namespace

void Set_load_window_owner(QWidget* main_window) { owner_window = main_window; }

QWidget* Owner_main_window() {
    if (owner_window) return owner_window;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window)) return window;
    return nullptr;
}

void Main_window_size_twips(double& width, double& height) {
    width = nominal_main_width;
    height = nominal_main_height;
    if (QWidget* main = Owner_main_window()) {
        const QSize size = main->frameGeometry().size();
        if (size.width() > 0 && size.height() > 0) {
            width = Pixels_to_twips(size.width());
            height = Pixels_to_twips(size.height());
        }
    }
}
