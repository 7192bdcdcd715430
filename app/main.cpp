#include <QApplication>
#include <clocale>

#include "mainwindow/frm_main.h"
#include "mainwindow/startup.h"
#include "platform/style.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Files and the report always write numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationDisplayName("Vexo EC");
    Apply_program_style(app);

    frmMain window;
    Form_Load(window);
    return app.exec();
}
