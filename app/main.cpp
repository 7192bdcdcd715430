#include <QApplication>
#include <clocale>

#include "mainwindow/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/style.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Files and the report always write numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    // The name, not a display name: Qt appends a display name to every
    // window title, and the titles are the program's own ("Vexo EC : New File").
    // Message boxes without a title of their own still show "Vexo EC".
    QApplication::setApplicationName("Vexo EC");
    Apply_program_style(app);

    frmMain window;
    Form_Load(window);
    return app.exec();
}
