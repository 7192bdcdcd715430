// frmMain as the analysis sees it: controls by object name and index.

#include "main_window_fixture.h"
#include "tests/support/ui/unknown_controls.h"

namespace {

// Calls a real frmMain through the name-and-index interface of Main_form and checks the widgets
// themselves. Index -1 addresses a control that stands alone, 0 and up an element of a control
// array. The middle tests write through a Main_form reference and mostly read back through the
// form's own members, so a name bound to the wrong widget shows up. The last one destroys the
// window and looks at the global form pointers.
TEST_F(Main_window_test, ControlArraysAreReachedByNameAndIndex) {
    EXPECT_EQ(form->Control("Optfelt", 2), form->Optfelt[2]);
    EXPECT_EQ(form->Optfelt[2]->objectName(), "Optfelt(2)");
    EXPECT_EQ(form->Optfelt[2]->property("control_array").toString(), "Optfelt");
    EXPECT_EQ(form->Optfelt[2]->property("index").toInt(), 2);
    EXPECT_EQ(form->Control("mnufileitem", 3), form->mnufileitem[3]);
    // Optfelt has no element 5, and as an array it does not answer to -1 either; both lookups give
    // null.
    EXPECT_EQ(form->Control("Optfelt", 5), nullptr);
    EXPECT_EQ(form->Control("Optfelt", -1), nullptr);
    EXPECT_EQ(form->Control("Txt_h_h"), form->Txt_h_h);
    // Every label of the stress table, five rows each.
    for (const char* name : {"Lblbj", "Lblsigmax_min", "Lblmom_min", "Lblsigma_min", "Lblsigmax_max", "Lblmom_max",
                             "Lblsigma_max", "Lbltaux", "Lblshear", "Lbltau"})
        for (int i = 0; i < 5; ++i) EXPECT_NE(form->Control(name, i), nullptr) << name << i;
}

TEST_F(Main_window_test, TextsAndCaptionsGoToTheRightKindOfControl) {
    Main_form& mf = *form;
    mf.Set_text("Lblmom_max", 3, "12.5 ");     // a label of an array
    mf.Set_text("Fra_language", -1, "Språk");  // a frame
    mf.Set_text("mnuHjelp", -1, "Hjelp ");     // a menu
    mf.Set_text("mnuabout", -1, "Om Vexo");    // a menu item
    mf.Set_text("Opt_610a", -1, "a");          // an option
    EXPECT_EQ(form->Lblmom_max[3]->text(), "12.5 ");
    EXPECT_EQ(form->Fra_language->title(), "Språk");
    EXPECT_EQ(form->mnuHjelp->title(), "Hjelp ");
    EXPECT_EQ(form->mnuabout->text(), "Om Vexo");
    EXPECT_EQ(mf.Text("Opt_610a", -1), "a");

    int changes = 0;
    // Assigning Change replaces any handler set before, so only the counter runs. The final count
    // of 1 also needs the box to start with a text other than 2.10E+05.
    form->Txt_emod->Change = [&] { ++changes; };
    mf.Set_text("Txt_emod", -1, "2.10E+05");  // a text box raises its change event
    mf.Set_text("Txt_emod", -1, "2.10E+05");  // the same text raises nothing
    EXPECT_EQ(mf.Text("Txt_emod", -1), "2.10E+05");
    EXPECT_EQ(changes, 1);

    mf.Set_caption("Vexo EC : New File");
    EXPECT_EQ(form->windowTitle(), "Vexo EC : New File");
}

TEST_F(Main_window_test, VisibilityEnablingValueAndColourByName) {
    Main_form& mf = *form;
    mf.Set_visible("Opt_feltnr_prop", 4, false);
    // The window is never shown, so isVisible() would be false for every widget in it; isHidden()
    // picks out the explicit hide. The menu entry below is a QAction, whose visible flag can be
    // read without a shown window.
    EXPECT_TRUE(form->Opt_feltnr_prop[4]->isHidden());
    mf.Set_visible("mnurecentfile", 0, true);
    EXPECT_TRUE(form->mnurecentfile[0]->isVisible());
    mf.Set_enabled("Cmd_loadcomb2", -1, false);
    EXPECT_FALSE(form->Cmd_loadcomb2->isEnabled());

    int clicks = 0;
    form->Opt_loadcomb1->Click = [&] { ++clicks; };
    mf.Set_value("Opt_loadcomb1", -1, true);
    // Setting an option that is already on raises no second click, so the count stays 1.
    mf.Set_value("Opt_loadcomb1", -1, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form->Opt_loadcomb1->Value());
    mf.Set_value("Check_profilvekt", -1, true);
    EXPECT_TRUE(form->Check_profilvekt->Value());

    mf.Set_back_colour("Txtfelt", 1, 0x00FF00);
    EXPECT_EQ(form->Txtfelt[1]->Back_colour(), QColor(0, 255, 0));
}

TEST_F(Main_window_test, AnUnknownNameChangesNothingAndReadsEmpty) {
    // Has to exist before the first unknown name is used, since it does the counting.
    const Unknown_controls_expected expected;
    Main_form& mf = *form;
    mf.Set_text("No_such_control", -1, "x");
    mf.Set_visible("Optfelt", 7, false);
    EXPECT_EQ(mf.Text("No_such_control", -1), "");
    // One each for Set_text, Set_visible and Text: index 7, past the end of Optfelt, counts as
    // unknown just like a wrong name.
    EXPECT_EQ(expected.Count(), 3) << "each unknown name is warned about";
}

TEST_F(Main_window_test, TheMainFormOfTheAnalysisIsResetWhenTheWindowGoes) {
    main_form = form.get();
    main_form_2 = form.get();
    // Destroying the window must put both pointers back to null_main_form, or they would dangle.
    // TearDown resets form again, which does nothing on an empty unique_ptr.
    form.reset();
    EXPECT_EQ(main_form, &null_main_form);
    EXPECT_EQ(main_form_2, &null_main_form);
}

}  // namespace
