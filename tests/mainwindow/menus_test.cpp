#include <gtest/gtest.h>

#include <QAction>

#include "mainwindow/frm_main.h"

namespace {

TEST(Menus, ExitClosesTheMainWindow) {
    frmMain form;  // binds its menus itself
    form.show();
    ASSERT_TRUE(form.isVisible());
    form.mnuexit->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST(Menus, TheSetupAndPrintCommandsAreAvailable) {
    frmMain form;
    // Every command has its window: the setup window and both print commands too.
    for (QAction* item : {form.mnuexit, form.mnudefault, form.mnumax1, form.mnumax2})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
}

TEST(Menus, TheFileCommandsAndRecentFilesAreAvailable) {
    frmMain form;
    // The recent entries are hidden until the list shows them; shown, they work.
    form.mnurecentfile[1]->setVisible(true);
    form.mnurecentfile[4]->setVisible(true);
    for (QAction* item :
         {form.mnufileitem[1], form.mnufileitem[2], form.mnufileitem[3], form.mnurecentfile[1], form.mnurecentfile[4]})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
}

}  // namespace
