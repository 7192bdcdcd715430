#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "analysis/data_model.h"
#include "mainwindow/frm_main.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text_box_filter.h"
#include "tests/report/report_fixture.h"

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

// The started program with its window shown and active, a text typed into
// a box without leaving it, then a command chosen from the File or Print
// menu: a value the box refuses leaves the box with the focus and its whole
// text selected, as Tab or a click does, so that the correction typed
// replaces the refused text instead of adding to it.
class Menus_while_typing : public report_test::Started_program {
protected:
    void SetUp() override {
        Started_program::SetUp();
        form->show();
        form->activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != form.get(); ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form.get());
        Settle();
    }
    static void Settle() {
        Focus_events::Flush();
        QApplication::processEvents();
        Focus_events::Flush();
    }
    // Into the box by a click, over its text, without leaving it.
    static void Type(Text_box* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->selectAll();
        box->insert(text);
    }
};

TEST_F(Menus_while_typing, ARefusalKeepsTheFocusInTheRefusedBoxWithItsWholeTextSelected) {
    struct Command {
        const char* name;
        QAction* frmMain::*menu;
        int item;  // of mnufileitem; -1: the menu item itself
    };
    const Command commands[] = {
        {"File > Save", nullptr, 2}, {"File > Save As", nullptr, 3}, {"Print", &frmMain::mnumax1, -1}};
    struct Box {
        const char* name;
        Text_box* (*box)(frmMain&);
        const char* refused;
        const char* shown;  // after the refusal
        const char* message;
        const char* correction;
        const char* accepted;
    };
    const Box boxes[] = {
        {"a span length that is no number", [](frmMain& f) { return f.Txtfelt[0]; }, "abc", "abc",
         "Input string mismatch ", "5", "5.000"},
        {"an empty span length", [](frmMain& f) { return f.Txtfelt[1]; }, "", "0.000", "Length of span is missing", "4",
         "4.000"},
        {"a flange width of 0", [](frmMain& f) { return f.Txt_b1_h; }, "0", "0", "b1 value is missing or 0 mm ", "300",
         "300.0"},
    };
    Message_capture messages;  // for the whole test: a refusal may come late
    for (const Command& command : commands) {
        for (const Box& b : boxes) {
            SCOPED_TRACE(std::string(command.name) + ", " + b.name);
            Text_box* box = b.box(*form);
            Type(box, b.refused);
            messages.messages.clear();
            File_capture files;       // Save As: cancelled
            Printer_capture printer;  // never asked: nothing to print
            QAction* action =
                command.item >= 0 ? form->mnufileitem[static_cast<size_t>(command.item)] : form.get()->*command.menu;
            action->trigger();
            Settle();
            ASSERT_FALSE(messages.messages.empty());
            EXPECT_EQ(messages.messages[0].text.toStdString(), b.message);
            EXPECT_EQ(printer.calls, 0);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), b.shown);
            EXPECT_EQ(box->selectedText(), box->text()) << "the whole refused text selected";
            // The correction typed replaces it; leaving the box accepts it.
            box->insert(b.correction);
            EXPECT_EQ(box->text(), b.correction);
            messages.messages.clear();
            form->Picfelt->setFocus(Qt::MouseFocusReason);
            Settle();
            EXPECT_TRUE(messages.messages.empty()) << messages.messages[0].text.toStdString();
            EXPECT_EQ(box->text(), b.accepted);
            if (box->text() == b.accepted) continue;
            // The next case starts from an accepted value.
            Type(box, b.correction);
            form->Picfelt->setFocus(Qt::MouseFocusReason);
            Settle();
        }
    }
}

}  // namespace
