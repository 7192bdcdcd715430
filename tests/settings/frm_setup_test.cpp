// The setup window: the annex list with its frames, classes and languages,
// the psi0 lists, the activation, OK, "&Setup" and the list of annexes, and
// the main window following every choice.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/main_window_size.h"
#include "platform/twips.h"
#include "settings/default_data.h"
#include "tests/settings/setup_fixture.h"

namespace {

// The order is the list index used throughout these tests: 0 EC, 1 Norway, 2 Sweden, 3 Finland, 4
// Denmark, 5 United Kingdom, 6 user defined. An item moved here or in the window changes what each
// Choose call means.
const char* const annex_items[7] = {"EC",
                                    "EC + N/A Norway",
                                    "EC + N/A Sweden",
                                    "EC + N/A Finland",
                                    "EC + N/A Denmark",
                                    "EC + N/A United Kingdom",
                                    "User defined"};

// The count is asserted first, so the loop never asks for an item that is not there. The assertion
// leaves only this helper; the calling test goes on.
void Expect_annex_items(const QComboBox* list) {
    ASSERT_EQ(list->count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(list->itemText(i).toStdString(), annex_items[i]) << i;
}

TEST_F(Setup_window_test, TheAnnexListHoldsTheSevenAnnexesAtStartUpAndAtEveryOpening) {
    // Loaded hidden by the main window's start-up, nothing chosen yet.
    frmSetup* loaded = Loaded_setup_window();
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->isVisible());
    Expect_annex_items(loaded->Comb_country);
    // Filled but without a choice: the annex is chosen by the activation, which has not run for
    // the hidden window.
    EXPECT_EQ(loaded->Comb_country->currentIndex(), -1);
    // Nine values, so the valid indices are 0 to 8.
    EXPECT_EQ(loaded->Comb_psi0_1->count(), 9);
    EXPECT_EQ(loaded->Comb_psi0_2->itemText(8), "1.0");

    // "&Setup" shows it modal; OK unloads it, the next "&Setup" loads it anew.
    for (int opening = 0; opening < 2; ++opening) {
        // Set inside the callback and checked after it, so a callback that never ran is not taken
        // for a success.
        bool looked = false;
        frmSetup* shown = nullptr;
        // The modal window keeps trigger() from returning until it is closed. The inspection and
        // the click on OK must therefore be queued beforehand and run from the window's own event
        // loop.
        QTimer::singleShot(0, form.get(), [&] {
            looked = true;
            shown = qobject_cast<frmSetup*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            Expect_annex_items(shown->Comb_country);
            EXPECT_EQ(shown->Comb_country->currentText(), "EC");  // the activation chose it
            EXPECT_EQ(shown->Comb_psi0_1->currentText(), "0.7");
            // Ends the modal loop and lets trigger() below return.
            shown->Cmd_ok->click();
        });
        form->mnudefault->trigger();
        Settle();
        EXPECT_TRUE(looked);
        EXPECT_EQ(Loaded_setup_window(), nullptr) << "OK unloads the window";
        if (opening == 0) {
            // Only the addresses are compared. The window has been unloaded by now and must not be
            // used through this pointer.
            EXPECT_EQ(shown, loaded) << "the first opening shows the window the start-up loaded";
        }
    }
}

// The list starts with an item that is chosen, so both the clearing and the missing choice can be
// seen.
TEST_F(Setup_window_test, FillingTheAnnexListReplacesWhatItHeldAndChoosesNone) {
    QComboBox list;
    list.addItem("left over");
    list.setCurrentIndex(0);
    Fill_annex_list(list);
    Expect_annex_items(&list);
    // A combo box makes the first item added to an empty list current by itself, so the fill has
    // to take the choice back.
    EXPECT_EQ(list.currentIndex(), -1);
}

// The window is 0.38 of the main window's width and 0.4 of its height, at
// the start-up's loading (inside the main window's own making) as at an
// opening; the main window has its nominal 15360 x 10800 twips.
TEST_F(Setup_window_test, TheWindowIsSizedFromTheMainWindow) {
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "start-up" : "opening");
        // The first pass takes the window that the start-up loaded, the second opens it in the
        // usual way; both must come to the same size.
        frmSetup& w = opening == 0 ? *Loaded_setup_window() : Open_setup();
        // 0.38 x 15360 = 5836.8 and 0.4 x 10800 = 4320 twips. The size is kept in twips with its
        // fraction, so rounding to pixels does not enter here.
        EXPECT_DOUBLE_EQ(w.Twips(&w).width, 0.38 * 15360);
        EXPECT_DOUBLE_EQ(w.Twips(&w).height, 0.4 * 10800);
        // Shown, its outer size: the window and the frame the main window
        // has (loaded at start-up, it had no frame to go by).
        w.show();
        // Qt's width() leaves out the window frame, so the frame is added before comparing with
        // the nominal outer size.
        EXPECT_EQ(w.width() + Window_frame_extra().width(), Twips_to_pixels(0.38 * 15360));
        EXPECT_EQ(w.height() + Window_frame_extra().height(), Twips_to_pixels(0.4 * 10800));
        w.hide();
    }
}

// One row per annex item: what the choice does to the data model and the
// window, from lang `lang_before`. The classes are Norway 1, Sweden 1,
// Finland 3, Denmark 2.
struct Annex_case {
    int index;
    const char* lang_before;
    const char* annex;
    const char* lang_after;
    // At most one of the three is true in a row, and for EC and the United Kingdom none is. The
    // ordinary factors are expected exactly where user_frame is false.
    bool nor_frame, class_frame, user_frame;
    const char* psi0_caption;   // Fra_psi0: the captions' language
    const char* class_caption;  // Lbl_kfi_sfd_1 (or Lbl_kfi_1 for Norway)
    const char* class_value;    // Lbl_kfi_sfd_2 (or Lbl_kfi_2)
};

// Norway has two rows because it alone keeps the language it finds; the others end in English. The
// values follow from the classes set in the test: Norway 1 gives 0.90, Sweden 1 gives 0.83,
// Finland 3 gives 1.10 and Denmark 2 gives 1.00.
const Annex_case annex_cases[] = {
    {0, "Nor", "Euc", "Eng", false, false, false, "psi0 values", "", ""},
    {1, "Nor", "Nor", "Nor", true, false, false, "psi0 verdier", "Kfi=", "0.90"},
    {1, "Eng", "Nor", "Eng", true, false, false, "psi0 values", "Kfi=", "0.90"},
    {2, "Nor", "Swe", "Eng", false, true, false, "psi0 values", "Sk =", "0.83"},
    {3, "Eng", "Fin", "Eng", false, true, false, "psi0 values", "Kfi =", "1.10"},
    {4, "Eng", "Den", "Eng", false, true, false, "psi0 values", "Kfi =", "1.00"},
    {5, "Nor", "Uk ", "Eng", false, false, false, "psi0 values", "", ""},
    // "User defined" sets English but keeps the captions until the next
    // activation.
    {6, "Nor", "Use", "Eng", false, false, true, "psi0 verdier", "", ""},
};

TEST_F(Setup_window_test, ChoosingAnAnnexSetsCodeLanguageFramesAndClass) {
    for (const Annex_case& c : annex_cases) {
        SCOPED_TRACE(std::string("item ") + annex_items[c.index] + " from " + c.lang_before);
        // Put back for every row, since the choice in the row before has changed the annex.
        annex = "Euc";
        class_nor = 1;
        class_swe = 1;
        class_fin = 3;
        class_den = 2;
        frmSetup& w = Open_setup();
        // The activation chose "EC" and English; now the language before.
        lang = c.lang_before;
        // Brings the captions into the language just set. Without it they would still be English
        // from the activation, and the last row could not show that its Norwegian captions stay.
        w.Set_setup_captions();
        Choose(w.Comb_country, c.index);

        EXPECT_EQ(annex.str(), c.annex);
        EXPECT_EQ(lang.str(), c.lang_after);
        EXPECT_EQ(Shown(w.Fra_class_nor), c.nor_frame);
        EXPECT_EQ(Shown(w.Fra_sik_class), c.class_frame);
        EXPECT_EQ(Shown(w.Fra_user_load), c.user_frame);
        // The user's factors and the ordinary factors take turns: exactly one of the two frames is
        // shown.
        EXPECT_EQ(Shown(w.Fra_faktorer), !c.user_frame);
        EXPECT_EQ(Caption(w.Fra_psi0), c.psi0_caption);
        // Norway has its own frame and pair of labels, while Sweden, Finland and Denmark share the
        // other pair. Only the pair that belongs to the shown frame is checked.
        if (c.nor_frame) {
            EXPECT_EQ(Caption(w.Lbl_kfi_1), c.class_caption);
            EXPECT_EQ(Caption(w.Lbl_kfi_2), c.class_value);
            EXPECT_TRUE(w.Opt_class_nor_1->isChecked());
        } else if (c.class_frame) {
            EXPECT_EQ(Caption(w.Lbl_kfi_sfd_1), c.class_caption);
            EXPECT_EQ(Caption(w.Lbl_kfi_sfd_2), c.class_value);
        }
        EXPECT_EQ(Caption(w.Fra_sik_class), "Safety class") << "never translated";
        // At least one and not exactly one, because a choice may also set a class option and so
        // run the analysis more than once.
        EXPECT_GE(counting.analyses, 1) << "every choice ends with the analysis";
        EXPECT_TRUE(messages.messages.empty());
        w.hide();
    }
}

// Each class option: the class and factor it stores and the label it shows.
struct Class_case {
    const char* annex;
    int option;  // 1..3: Opt_class1..3; 11: Opt_class_nor_1; 12: Opt_class_nor_2_4
    // Pointers to the model's globals for this country, so that one loop can set and check the
    // class and factor of every country.
    int16_t* cls;
    float* factor;
    float expected_factor;
    const char* caption;
    const char* value;
};

TEST_F(Setup_window_test, EachClassOptionStoresItsClassAndFactor) {
    // The options 1 to 3 are shared by three countries, so the same button must store into a
    // different class and factor according to the annex: option 1 gives 0.83 for Sweden but 0.9
    // for Finland.
    const Class_case cases[] = {
        {"Swe", 1, &class_swe, &sk_swe, 0.83f, "Sk =", "0.83"},
        {"Swe", 2, &class_swe, &sk_swe, 0.91f, "Sk =", "0.91"},
        {"Swe", 3, &class_swe, &sk_swe, 1.0f, "Sk =", "1.00"},
        {"Fin", 1, &class_fin, &kfi_fin, 0.9f, "Kfi =", "0.90"},
        {"Fin", 2, &class_fin, &kfi_fin, 1.0f, "Kfi =", "1.00"},
        {"Fin", 3, &class_fin, &kfi_fin, 1.1f, "Kfi =", "1.10"},
        {"Den", 1, &class_den, &kfi_den, 0.9f, "Kfi =", "0.90"},
        {"Den", 3, &class_den, &kfi_den, 1.1f, "Kfi =", "1.10"},
        {"Nor", 11, &class_nor, &kfi_nor, 0.9f, "Kfi=", "0.90"},
        {"Nor", 12, &class_nor, &kfi_nor, 1.0f, "Kfi=", "1.00"},
    };
    for (const Class_case& c : cases) {
        SCOPED_TRACE(std::string(c.annex) + " option " + std::to_string(c.option));
        annex = c.annex;
        // Start from another class so that the click is a change.
        *c.cls = c.option == 1 || c.option == 11 ? 2 : 1;
        frmSetup& w = Open_setup();
        // The shared buttons are indexed by class number, starting at 1; 11 and 12 name the two
        // Norwegian buttons.
        Option_button* option = c.option == 11   ? w.Opt_class_nor_1
                                : c.option == 12 ? w.Opt_class_nor_2_4
                                                 : w.Opt_class[static_cast<size_t>(c.option)];
        option->click();
        Settle();
        // The tens only mark Norway: 11 is class 1 and 12 is class 2, which are the values stored
        // in class_nor.
        const int expected_class = c.option > 10 ? c.option - 10 : c.option;
        EXPECT_EQ(*c.cls, expected_class);
        EXPECT_FLOAT_EQ(*c.factor, c.expected_factor);
        const bool nor = c.option > 10;
        EXPECT_EQ(Caption(nor ? w.Lbl_kfi_1 : w.Lbl_kfi_sfd_1), c.caption);
        EXPECT_EQ(Caption(nor ? w.Lbl_kfi_2 : w.Lbl_kfi_sfd_2), c.value);
        // One click runs the analysis exactly once; a second run would mean that the click is
        // handled twice.
        EXPECT_EQ(counting.analyses, 1);
        w.hide();
    }
}

// With class 2 in both countries the same option stays checked, and a button that does not change
// sends no toggled signal. The label must therefore be renewed by the annex choice itself. The
// value moves from Sweden's 0.91 to Finland's 1.00.
TEST_F(Setup_window_test, FromSwedenToFinlandWithTheSameClassTheLabelFollowsTheAnnex) {
    annex = "Swe";
    class_swe = 2;
    class_fin = 2;
    frmSetup& w = Open_setup();
    ASSERT_EQ(Caption(w.Lbl_kfi_sfd_1), "Sk =");
    Choose(w.Comb_country, 3);
    EXPECT_EQ(Caption(w.Lbl_kfi_sfd_1), "Kfi =");
    EXPECT_EQ(Caption(w.Lbl_kfi_sfd_2), "1.00");
    EXPECT_TRUE(w.Opt_class[2]->isChecked());
}

TEST_F(Setup_window_test, TheMainWindowFollowsTheChoicesWhileTheWindowIsOpen) {
    // Two 5 m spans under q: the inner support moment is q L^2 / 8. Start:
    // annex EC, 6.10a: q = 1.35 x 2.0 + 1.5 x 0.7 x 4.0 = 6.9 kN/m.
    frmSetup& w = Open_setup();
    // 6.9 x 25 / 8 = 21.56 kNm.
    EXPECT_NEAR(mom_max[1], 6.9 * 25.0 / 8.0, 1e-3);

    // Sweden, safety class 1 (Sk = 0.83), 6.10a: G x 0.83 x 1.35, Q1 with
    // the trace factor 0.00001: q = 2.241 + 0.00004 kN/m.
    Choose(w.Comb_country, 2);
    w.Opt_class[1]->click();
    Settle();
    // 0.83 x 1.35 x 2.0 = 2.241, and with the trace of Q1 the moment is 2.24104 x 25 / 8 = 7.003
    // kNm. It differs clearly from the moment before, so a main window that did not follow would
    // fail.
    EXPECT_NEAR(mom_max[1], (0.83 * 1.35 * 2.0 + 0.00001 * 4.0) * 25.0 / 8.0, 1e-3);
    // These labels belong to the main window, not to the setup window, and must show the same
    // class factor.
    EXPECT_EQ(form->Lbl_kfi_sfd_1->text(), "Sk =");
    EXPECT_EQ(form->Lbl_kfi_sfd_2->text(), "0.83");
    EXPECT_FALSE(form->Fra_sik_class->isHidden());

    // psi0 of Q1 0.3 with EC: q = 2.7 + 1.5 x 0.3 x 4.0 = 4.5 kN/m.
    Choose(w.Comb_country, 0);
    Choose(w.Comb_psi0_1, 1);
    EXPECT_EQ(psi0_index_q1, 1);
    // 4.5 x 25 / 8 = 14.06 kNm.
    EXPECT_NEAR(mom_max[1], 4.5 * 25.0 / 8.0, 1e-3);
    EXPECT_EQ(form->Lbl_psi0_1_2->text(), "0.3");
    Choose(w.Comb_psi0_2, 8);
    EXPECT_EQ(psi0_index_q2, 8);
}

// The activation does not leave a code outside the list in the model: it falls back to item 0,
// which also sets English.
TEST_F(Setup_window_test, OpeningTheWindowTurnsAnUnknownAnnexIntoEc) {
    annex = "Xyz";
    lang = "Nor";
    frmSetup& w = Open_setup();
    EXPECT_EQ(annex.str(), "Euc");
    EXPECT_EQ(lang.str(), "Eng");
    EXPECT_EQ(w.Comb_country->currentIndex(), 0);
}

TEST_F(Setup_window_test, TheActivationShowsTheStoredSettings) {
    annex = "Den";
    class_den = 3;
    psi0_index_q1 = 2;
    psi0_index_q2 = 9;  // out of range: selects nothing, stores nothing
    // Three decimals, to show that the box rounds to two.
    user_lf.lfN_2_brudd_b = 1.234f;
    frmSetup& w = Open_setup();
    EXPECT_EQ(w.Comb_country->currentText(), "EC + N/A Denmark");
    EXPECT_EQ(w.Comb_psi0_1->currentText(), "0.4");
    // An index outside 0 to 8 leaves the list without a choice. The model keeps its 9, as the next
    // check shows, so opening the window alone does not overwrite the setting.
    EXPECT_EQ(w.Comb_psi0_2->currentIndex(), -1);
    EXPECT_EQ(psi0_index_q2, 9);
    EXPECT_TRUE(w.Opt_class[3]->isChecked());
    EXPECT_EQ(Caption(w.Lbl_kfi_sfd_2), "1.10");
    EXPECT_EQ(w.Factor_box("TxtlfN_2_brudd_b")->text(), "1.23");
    // The factors not set above are the built-in defaults, shown with two decimals as well.
    EXPECT_EQ(w.Factor_box("TxtlfE_bruk_a")->text(), "1.00");
    EXPECT_EQ(w.Factor_box("TxtlfE_brudd_a")->text(), "1.35");
}

// The flag tells the annex list that its changes come from loading and are not the user's. The
// psi0 list stores its index in spite of it.
TEST_F(Setup_window_test, WhileLoadingAnAnnexChoiceChangesNothingButPsi0StillActs) {
    frmSetup& w = Open_setup();
    data_loading = true;
    Choose(w.Comb_country, 2);
    EXPECT_EQ(annex.str(), "Euc");
    // Set again, so that the second choice is made under the flag whatever the first one left in
    // it.
    data_loading = true;
    Choose(w.Comb_psi0_1, 0);
    EXPECT_EQ(psi0_index_q1, 0);
    // The flag is a global and would otherwise stay set after this test.
    data_loading = false;
}

TEST_F(Setup_window_test, OkWithNorwayShowsTheMainWindowsLanguageButtons) {
    frmSetup& w = Open_setup();
    Choose(w.Comb_country, 1);
    // Hidden on purpose after the choice of Norway, so that only OK can have brought them back.
    for (QWidget* c : std::initializer_list<QWidget*>{form->Fra_language, form->Cmd_eng, form->Cmd_nor}) c->hide();
    // Zeroed after the choice, so the one analysis counted below is that of OK.
    counting.analyses = 0;
    w.Cmd_ok->click();
    Settle();
    // isHidden() asks for the widget's own state; isVisible() would also depend on whether the
    // main window is shown.
    EXPECT_FALSE(form->Fra_language->isHidden());
    EXPECT_FALSE(form->Cmd_eng->isHidden());
    EXPECT_FALSE(form->Cmd_nor->isHidden());
    EXPECT_EQ(counting.analyses, 1);
    EXPECT_TRUE(w.Unloaded());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Setup_window_test, OkWithAnotherAnnexLeavesTheLanguageButtonsHidden) {
    frmSetup& w = Open_setup();
    Choose(w.Comb_country, 2);
    w.Cmd_ok->click();
    Settle();
    EXPECT_TRUE(form->Fra_language->isHidden());
}

// User factors have no psi0 window, so the button must return without opening one.
TEST_F(Setup_window_test, ThePsi0ButtonWithUserFactorsOpensNothing) {
    annex = "Use";
    frmSetup& w = Open_setup();
    bool modal_seen = false;
    QTimer::singleShot(0, form.get(), [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The setup window itself may be the modal one and does not count. Any other is hidden at
        // once, because the call below would not return while it is open.
        modal_seen = modal && modal != &w;
        if (modal_seen) modal->hide();
    });
    // Called directly and not through a click, so the handler runs whatever the state of the
    // button.
    w.Cmd_psi0_Click();
    Settle();
    EXPECT_FALSE(modal_seen);
    EXPECT_EQ(counting.analyses, 0) << "nothing opened, so no activation on return";
}

TEST_F(Setup_window_test, ThePsi0ButtonOpensTheWindowOfTheAnnexAndActivatesOnReturn) {
    annex = "Swe";
    frmSetup& w = Open_setup();
    QWidget* opened = nullptr;
    // Queued before the click, since the click returns only when the opened window is closed.
    QTimer::singleShot(0, form.get(), [&] {
        opened = QApplication::activeModalWidget();
        if (opened) opened->close();
    });
    w.Cmd_psi0->click();
    Settle();
    ASSERT_NE(opened, nullptr);
    // The address is only compared; the window has been closed and is not touched again.
    EXPECT_NE(opened, &w);
    // The analysis is counted because the activation on return ends with it; it is the visible
    // sign that the activation ran.
    EXPECT_GE(counting.analyses, 1) << "the activation ran again";
}

TEST_F(Setup_window_test, TheExampleButtonShowsTheExampleWindowAndActivatesOnReturn) {
    annex = "Use";
    frmSetup& w = Open_setup();
    // Copied out while the example window is open, because the checks run after it has closed.
    std::string title, caption;
    bool picture = false;
    QTimer::singleShot(0, form.get(), [&] {
        auto* example = qobject_cast<frm_V_info_ULS*>(QApplication::activeModalWidget());
        ASSERT_NE(example, nullptr);
        title = example->windowTitle().toStdString();
        caption = example->Label1->text().toStdString();
        picture = !example->Pic1->pixmap().isNull();
        example->close();
    });
    w.Cmd_user->click();
    Settle();
    EXPECT_EQ(title, "Example of user defined load factors");
    EXPECT_EQ(caption, "The above table represents Partial Factors from DNV-OS-C101");
    EXPECT_TRUE(picture);
    EXPECT_GE(counting.analyses, 1) << "the activation ran again";
}

TEST_F(Setup_window_test, CaptionsFollowTheLanguage) {
    // Norwegian must go together with the Norwegian annex: with the other annexes the activation
    // would set English.
    lang = "Nor";
    annex = "Nor";
    frmSetup& w = Open_setup();
    EXPECT_EQ(Caption(w.Fra_loadcomb), "EN 1990-1-1 + NA  (Lastfaktorer/Lastkombinasjoner)");
    EXPECT_EQ(w.Cmd_save->text().toStdString(), "Lagre på fil");
    EXPECT_EQ(Caption(w.Fra_class_nor), "Pålitighets klasse");
    EXPECT_EQ(Caption(w.Fra_user_load), "Bruker definerte lastfaktorer");
    EXPECT_EQ(Caption(w.Fra_uls_b), "Lastfaktorer (b)");
    // Choosing EC sets English and renews the captions of the open window at once, without a new
    // activation.
    Choose(w.Comb_country, 0);
    EXPECT_EQ(Caption(w.Fra_loadcomb), "EN 1990-1-1 + NA  (Loadfactors/Loadcombination)");
    EXPECT_EQ(w.Cmd_save->text().toStdString(), "Save to file");
    EXPECT_EQ(Caption(w.Fra_class_nor), "Reliability class");
    EXPECT_EQ(w.windowTitle(), "Setup");
}

TEST_F(Setup_window_test, SaveToFileThenANewStartBringsTheSettingsBack) {
    const QString file = QString::fromStdString(Program_data_folder() + default_file_name);
    // A file left by an earlier run could otherwise pass for the one saved here.
    QFile::remove(file);
    annex = "Use";
    frmSetup& w = Open_setup();
    // Chosen in the window: psi0 indices and a user factor; the classes
    // through their options.
    Choose(w.Comb_country, 2);
    // Each option stores into the class of the annex chosen just before, so every choice must come
    // ahead of its click.
    w.Opt_class[1]->click();
    Choose(w.Comb_country, 4);
    w.Opt_class[3]->click();
    Choose(w.Comb_country, 1);
    w.Opt_class_nor_1->click();
    Choose(w.Comb_psi0_1, 3);
    Choose(w.Comb_psi0_2, 6);
    // User defined comes last, because it is the annex to be saved and its frame holds the factor
    // boxes.
    Choose(w.Comb_country, 6);
    Enter_factor(w, w.Factor_box("TxtlfN_brudd_b"), "1.6");
    // Set directly in the model, which is what the save writes.
    class_fin = 1;
    ASSERT_TRUE(w.Cmd_save_Click());
    // A copy taken before the reset, for the comparison after the new start.
    const User_load_factors saved_lf = user_lf;

    // A new start with the same data folder.
    Set_builtin_defaults();
    // The old main window goes before the new one is made, so that the two never exist side by
    // side.
    form.reset();
    form = std::make_unique<frmMain>();
    Form_Load(*form, program_services);
    EXPECT_EQ(annex.str(), "Use");
    // The user-defined annex sets English, so this is the language that was saved.
    EXPECT_EQ(lang.str(), "Eng");
    EXPECT_EQ(psi0_index_q1, 3);
    EXPECT_EQ(psi0_index_q2, 6);
    EXPECT_EQ(class_swe, 1);
    EXPECT_EQ(class_nor, 1);
    EXPECT_EQ(class_fin, 1);
    EXPECT_EQ(class_den, 3);
    EXPECT_FLOAT_EQ(user_lf.lfN_brudd_b, 1.6f);
    // Every factor bit for bit, including those never touched in the window. This works because
    // the struct holds only floats.
    EXPECT_EQ(std::memcmp(&user_lf, &saved_lf, sizeof saved_lf), 0);
    // Removed again, so that a later start in the same folder finds the built-in defaults.
    QFile::remove(file);
}

// Grabs of the window for the annexes with the Norwegian class, the
// Swedish class and the user factors, into the build folder.
TEST_F(Setup_window_test, GrabsOfTheWindow) {
    // The folder can be given from outside; without it the pictures go to the system's temporary
    // folder.
    const char* out = std::getenv("VEXO_TEST_OUTPUT");
    const QString folder = out ? QString::fromUtf8(out) : QDir::tempPath();
    QDir().mkpath(folder);
    struct Grab {
        const char* annex;
        const char* lang;
        const char* file;
    };
    // The pictures are for looking at. The test itself checks only their width and that they could
    // be stored.
    for (const Grab& g : {Grab{"Nor", "Nor", "setup_Nor.png"}, Grab{"Swe", "Eng", "setup_Swe.png"},
                          Grab{"Use", "Eng", "setup_Use.png"}}) {
        annex = g.annex;
        lang = g.lang;
        class_swe = 2;
        frmSetup& w = Open_setup();
        const QImage image = w.grab().toImage();
        EXPECT_EQ(image.width(), w.width());
        EXPECT_TRUE(image.save(folder + "/" + g.file)) << g.file;
        w.hide();
    }
    // Made and activated by hand without being shown: grab() draws a widget that is not on the
    // screen.
    frm_V_info_ULS example;
    example.Form_Activate();
    EXPECT_TRUE(example.grab().toImage().save(folder + "/setup_example_window.png"));
}

}  // namespace
