#include <QApplication>
#include <clocale>
#include "mainwindow/frm_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Files and the report always write numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    frmMain w;
    w.show();
    return app.exec();
}
