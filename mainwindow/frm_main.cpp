#include "mainwindow/frm_main.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle("Vexo EC");
    resize(1024, 720);
}
