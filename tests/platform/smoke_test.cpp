/*
 * Shows the main window once and checks its object name.
 */
#include <gtest/gtest.h>
#include "mainwindow/frm_main.h"
TEST(Build, MainWindowOpens) {
    frmMain w;
    w.show();
    EXPECT_EQ(w.objectName(), "frmMain");
}
