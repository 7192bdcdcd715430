// The twelve user-factor boxes of the setup window: focus, keys, the check
// of an entry, what a refused entry blocks, and the example window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "analysis/driver.h"
#include "settings/default_data.h"
#include "tests/settings/setup_fixture.h"
#include "tests/support/ui/blank_picture.h"

namespace {

class User_factor_test : public Setup_window_test {
protected:
    void SetUp() override {
        Setup_window_test::SetUp();
        if (HasFatalFailure()) return;
        annex = "Use";
    }
    void TearDown() override {
        load_input_error = false;
        Setup_window_test::TearDown();
    }
};

// One entry typed into TxtlfE_brudd_a (stored 1.35) and the box left.
struct Entry_case {
    const char* typed;
    bool accepted;
    float factor;         // the factor afterwards
    const char* text;     // the box's text afterwards
    const char* message;  // the message shown, "" for none
};

const Entry_case entry_cases[] = {
    {"1,35", true, 1.35f, "1.35", ""},
    {"1.35", true, 1.35f, "1.35", ""},
    {"1.2", true, 1.2f, "1.20", ""},
    {"0.02", true, 0.02f, "0.02", ""},
    {"0.011", true, 0.011f, "0.01", ""},
    // Refused: message 102, the flag raised, the last accepted factor kept.
    {"0", false, 1.35f, "0.00", "Number is  <= 0 "},
    {"-1", false, 1.35f, "-1.00", "Number is  <= 0 "},
    {"0.01", false, 1.35f, "0.01", "Number is  <= 0 "},
    {"", false, 1.35f, "0.00", "Number is  <= 0 "},
    // No number: the input-error message, the factor unchanged.
    {"abc", false, 1.35f, "abc", "Input string mismatch "},
    // Above the limit, beyond the float range included.
    {"99", true, 99.0f, "99.00", ""},
    {"99.01", false, 1.35f, "99.01", "The value is too large: at most 99."},
    {"1e40", false, 1.35f, "1e40", "The value is too large: at most 99."},
};

TEST_F(User_factor_test, AnEntryIsCheckedWhenItsBoxIsLeft) {
    for (const Entry_case& c : entry_cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        user_lf.lfE_brudd_a = 1.35f;
        load_input_error = false;
        frmSetup& w = Open_setup();
        Text_box* box = w.Factor_box("TxtlfE_brudd_a");
        Enter_factor(w, box, c.typed);

        EXPECT_FLOAT_EQ(user_lf.lfE_brudd_a, c.factor);
        EXPECT_EQ(Text(box), c.text);
        EXPECT_EQ(load_input_error, !c.accepted);
        EXPECT_EQ(counting.analyses, c.accepted ? 1 : 0) << "an accepted entry runs the analysis once";
        if (c.accepted) {
            EXPECT_TRUE(messages.messages.empty());
            EXPECT_TRUE(Is_white(box));
            EXPECT_EQ(w.Refused_box(), nullptr);
        } else {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text.toStdString(), c.message);
            EXPECT_EQ(QApplication::focusWidget(), box) << "the focus goes back to the box";
            EXPECT_EQ(w.Refused_box(), box);
        }
        w.hide();
    }
}

TEST_F(User_factor_test, ABoxLeftUnchangedKeepsItsStoredFactor) {
    // 1.1475 shows as "1.15"; visiting the box must not round the factor.
    frmSetup& w = Open_setup();
    Text_box* box = w.Factor_box("TxtlfE_brudd_b");
    ASSERT_EQ(Text(box), "1.15");
    Focus(box);
    w.Comb_country->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_EQ(user_lf.lfE_brudd_b, 1.1475f);
    EXPECT_EQ(Text(box), "1.15");
    EXPECT_TRUE(Is_white(box));
    EXPECT_TRUE(messages.messages.empty());

    // A refused entry is read again when the box is left again.
    Enter_factor(w, box, "0");
    ASSERT_EQ(messages.messages.size(), 1u);
    w.Comb_country->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(user_lf.lfE_brudd_b, 1.1475f);
}

TEST_F(User_factor_test, TheRefusalMessageFollowsTheLanguage) {
    frmSetup& w = Open_setup();
    lang = "Nor";
    Enter_factor(w, w.Factor_box("TxtlfN_bruk_b"), "0");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title.toStdString(), "Lasterfaktorer ");
    EXPECT_EQ(messages.messages[0].text.toStdString(), "Lastfaktor er 0 or negativ ");
    EXPECT_EQ(messages.messages[0].icon, Message_icon::none);
}

TEST_F(User_factor_test, EveryBoxSelectsItsTextOnFocusAndKeepsTheFocusOnEnter) {
    frmSetup& w = Open_setup();
    for (const User_factor_box& b : User_factor_boxes()) {
        SCOPED_TRACE(b.name);
        Text_box* box = w.Factor_box(b.name);
        ASSERT_NE(box, nullptr);
        const float before = user_lf.*(b.factor);
        Focus(box);
        EXPECT_TRUE(Is_green(box));
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_FALSE(box->text().isEmpty());

        // Enter (and Tab) neither move on nor check.
        box->selectAll();
        box->insert("0");
        Press(Qt::Key_Return, "\r");
        Press(Qt::Key_Tab, "\t");
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(Text(box), "0");
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(user_lf.*(b.factor), before);

        // Put right again, so that the next box can be entered.
        box->selectAll();
        box->insert(QString::number(static_cast<double>(before)));
        w.Comb_country->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_EQ(w.Refused_box(), nullptr);
    }
    EXPECT_FALSE(w.Unloaded()) << "Enter never pressed a button of the window";
}

TEST_F(User_factor_test, EachBoxStoresItsOwnFactor) {
    frmSetup& w = Open_setup();
    float value = 1.01f;
    for (const User_factor_box& b : User_factor_boxes()) {
        SCOPED_TRACE(b.name);
        Enter_factor(w, w.Factor_box(b.name), QString::number(static_cast<double>(value), 'f', 2));
        EXPECT_FLOAT_EQ(user_lf.*(b.factor), value);
        value += 0.01f;
    }
    // The record keeps them in its own order (SLS a, SLS b, ULS a, ULS b).
    const Defaultdata_record rec = Default_record_from_model();
    EXPECT_FLOAT_EQ(rec.user_lf[0], user_lf.lfE_bruk_a);
    EXPECT_FLOAT_EQ(rec.user_lf[11], user_lf.lfN_2_brudd_b);
}

TEST_F(User_factor_test, WhileLoadingAFocusedBoxKeepsItsColourButIsStillChecked) {
    frmSetup& w = Open_setup();
    Text_box* box = w.Factor_box("TxtlfN_2_bruk_a");
    data_loading = true;
    Focus(box);
    EXPECT_FALSE(Is_green(box));
    box->selectAll();
    box->insert("0.8");
    w.Comb_country->setFocus(Qt::MouseFocusReason);
    Settle();
    data_loading = false;
    EXPECT_FLOAT_EQ(user_lf.lfN_2_bruk_a, 0.8f);
}

TEST_F(User_factor_test, ARefusedFactorBlocksTheAnalysisAndIsNeverSaved) {
    const QString file = QString::fromStdString(Program_data_folder() + default_file_name);
    QFile::remove(file);
    frmSetup& w = Open_setup();
    ASSERT_GT(mom_max[1], 0.0f);
    Text_box* box = w.Factor_box("TxtlfN_brudd_a");
    Enter_factor(w, box, "-1");
    ASSERT_TRUE(load_input_error);
    EXPECT_FLOAT_EQ(user_lf.lfN_brudd_a, 1.05f) << "the refused factor is not taken";
    messages.messages.clear();

    // Another choice of the window: the analysis stops and shows no results;
    // the refusal was reported once, where it happened.
    Choose(w.Comb_psi0_1, 2);
    EXPECT_EQ(counting.analyses, 0);
    EXPECT_EQ(mom_max[1], 0.0f);
    EXPECT_TRUE(messages.messages.empty());

    // "Save to file" and OK bring the focus back to the box instead.
    EXPECT_FALSE(w.Cmd_save_Click());
    EXPECT_FALSE(QFile::exists(file));
    w.Cmd_ok_Click();
    EXPECT_FALSE(w.Unloaded());
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Corrected: accepted, the flag lowered, the analysis back. With 6.10a
    // and the user factors (G 1.35, Q1 1.5): q = 2.7 + 6.0 = 8.7 kN/m.
    messages.messages.clear();
    box->selectAll();
    box->insert("1.5");
    w.Comb_country->setFocus(Qt::MouseFocusReason);
    Settle();
    EXPECT_FALSE(load_input_error);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_NEAR(mom_max[1], 8.7 * 25.0 / 8.0, 1e-3);
    EXPECT_TRUE(w.Cmd_save_Click());
    EXPECT_TRUE(QFile::exists(file));
    QFile::remove(file);
}

// A refused factor blocks the analysis as a refused load row does: the
// results of the factors as they were and their displays are cleared, and
// cleared already when the message is shown.
TEST_F(User_factor_test, ARefusedFactorClearsTheResultsBeforeItsMessage) {
    for (const char* typed : {"0", "0.01", "abc"}) {
        SCOPED_TRACE(typed);
        user_lf.lfE_brudd_a = 1.35f;
        load_input_error = false;
        frmSetup& w = Open_setup();
        Run_calculation();
        Settle();
        ASSERT_GT(mom_max[1], 0.0f);
        ASSERT_FALSE(form->Lblmom_max[0]->text().isEmpty());
        ASSERT_FALSE(Blank(form->Picresult));
        messages.messages.clear();
        bool cleared_then = false;
        messages.on_message = [&](const Message_record&) {
            cleared_then = mom_max[1] == 0.0f && env_m_max[1][2] == 0.0f && form->Lblmom_max[0]->text().isEmpty() &&
                           Blank(form->Picresult) && Blank(form->Picdisp);
        };

        Enter_factor(w, w.Factor_box("TxtlfE_brudd_a"), typed);
        messages.on_message = nullptr;

        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(load_input_error);
        EXPECT_TRUE(cleared_then);
        EXPECT_EQ(mom_max[1], 0.0f);
        EXPECT_TRUE(form->Lblmom_max[0]->text().isEmpty());
        EXPECT_TRUE(Blank(form->Picresult));
    }
}

TEST_F(User_factor_test, ClickingOkWithARefusedEntryKeepsTheWindowOpen) {
    frmSetup& w = Open_setup();
    Text_box* box = w.Factor_box("TxtlfE_bruk_b");
    Type(box, "0");
    // The click takes the focus from the box first; its check refuses.
    w.Cmd_ok->setFocus(Qt::MouseFocusReason);
    Settle();
    w.Cmd_ok->click();
    Settle();
    EXPECT_FALSE(w.Unloaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(messages.messages.size(), 1u) << "message 102 once";
}

TEST_F(User_factor_test, ChoosingAnotherAnnexDropsARefusedEntry) {
    frmSetup& w = Open_setup();
    Text_box* box = w.Factor_box("TxtlfE_brudd_b");
    Enter_factor(w, box, "0");
    ASSERT_TRUE(load_input_error);
    messages.messages.clear();
    Choose(w.Comb_country, 0);
    EXPECT_FALSE(load_input_error);
    EXPECT_EQ(w.Refused_box(), nullptr);
    EXPECT_EQ(Text(box), "1.15") << "the stored factor 1.1475 again";
    EXPECT_EQ(counting.analyses, 1);
    EXPECT_NEAR(mom_max[1], 6.9 * 25.0 / 8.0, 1e-3) << "EC again";
    EXPECT_TRUE(messages.messages.empty());
    w.Cmd_ok_Click();
    EXPECT_TRUE(w.Unloaded());
}

TEST_F(User_factor_test, TheCloseBoxClosesAsOkDoes) {
    frmSetup& w = Open_setup();
    w.close();
    Settle();
    EXPECT_TRUE(w.Unloaded());
    EXPECT_EQ(counting.analyses, 1);

    // With a refused entry it stays open, the focus back in the box.
    frmSetup& again = Open_setup();
    Text_box* box = again.Factor_box("TxtlfN_2_brudd_a");
    Enter_factor(again, box, "0.01");
    again.close();
    Settle();
    EXPECT_FALSE(again.Unloaded());
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(User_factor_test, EscapeWhileTypingChecksTheEntryFirst) {
    // Escape closes the window as OK does, with the focus still in the box.
    frmSetup& w = Open_setup();
    Text_box* box = w.Factor_box("TxtlfE_bruk_a");
    Type(box, "0");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(w.Unloaded());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.toStdString(), "Number is  <= 0 ");

    box->selectAll();
    box->insert("1.1");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(w.Unloaded());
    EXPECT_FLOAT_EQ(user_lf.lfE_bruk_a, 1.1f);
}

}  // namespace
