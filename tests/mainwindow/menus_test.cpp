#include <gtest/gtest.h>

#include <QAction>

#include "mainwindow/frm_main.h"

namespace {

TEST(Menus, ExitClosesTheMainWindow)
{
    frmMain form;  // binds its menus itself
    form.show();
    ASSERT_TRUE(form.isVisible());
    form.mnuexit->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST(Menus, CommandsWithoutTheirWindowsAreDisabled)
{
    frmMain form;
    for (QAction* item : {form.mnufileitem[1], form.mnufileitem[2], form.mnufileitem[3],
                          form.mnumax1, form.mnumax2})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(form.mnuexit->isEnabled());
    EXPECT_TRUE(form.mnudefault->isEnabled());  // the setup window
}

}  // namespace
