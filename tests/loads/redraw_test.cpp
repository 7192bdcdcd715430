// A load row refused by the reading leaves nothing of the earlier results on
// screen: whichever group holds the row, the diagrams, the deflection and
// the table of maximum forces and stresses are all cleared together.
#include "analysis/driver.h"
#include "loads/frm_load_window.h"
#include "tests/mainwindow/beam_input_fixture.h"
#include "tests/support/ui/blank_picture.h"

namespace {

class Refused_row_results : public Beam_input_test {};

TEST_F(Refused_row_results, ARefusalInAnyGroupClearsEveryResultDisplay) {
    struct Case {
        Load_group group;
        int row;  // the first empty uniform row of the start-up project
    };
    for (const Case c : {Case{Load_group::G, 2}, Case{Load_group::Q1, 2}, Case{Load_group::Q2, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.group));
        // The start-up project, analysed, then a uniform row on span 7 of
        // the two-span beam typed into the group's window.
        Clear_all_results();
        Set_row(Load_group::G, Load_kind::uniform, 2, {"", ""});
        Set_row(Load_group::Q1, Load_kind::uniform, 2, {"", ""});
        load_boxes->Set_text(Load_group::Q2, Load_kind::uniform, 0, 0, "");
        load_input_error = false;
        Run_calculation();
        Settle();
        ASSERT_FALSE(Blank(form->Picresult));
        ASSERT_FALSE(Blank(form->Picdisp));
        ASSERT_EQ(form->Lblmom_max[0]->text(), "21.6 ");
        messages.messages.clear();

        Set_row(c.group, Load_kind::uniform, c.row, {"7", "3.00"});
        Load_window_of(c.group).Cmdok_Click();
        Settle();

        EXPECT_TRUE(load_input_error);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(Blank(form->Picresult));
        EXPECT_TRUE(Blank(form->Picdisp));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(form->Lblmom_max[static_cast<size_t>(i)]->text(), "") << i;
            EXPECT_EQ(form->Lblshear[static_cast<size_t>(i)]->text(), "") << i;
            EXPECT_EQ(form->Lblsigma_max[static_cast<size_t>(i)]->text(), "") << i;
        }
        EXPECT_EQ(env_m_max[1][2], 0.0f);
        EXPECT_EQ(env_defl_max[1][50], 0.0f);
        EXPECT_EQ(mom_max[1], 0.0f);
        Load_window_of(c.group).hide();
        Set_row(c.group, Load_kind::uniform, c.row, {"", ""});
    }
}

// A main-window change whose reading of the rows refuses one: the row's
// message alone, not a second one from the recalculation that follows.
TEST_F(Refused_row_results, ARowRefusedAfterAMainWindowChangeGivesOneMessage) {
    Set_row(Load_group::G, Load_kind::uniform, 2, {"1", "0.00"});  // no load
    form->Check_profilvekt->click();
    Settle();
    EXPECT_TRUE(load_input_error);
    ASSERT_EQ(Message_texts().size(), 1u);
    EXPECT_TRUE(Blank(form->Picresult));
    Load_window_of(Load_group::G).hide();
}

}  // namespace

// The refusal's message stands over a main window that shows nothing of the
// loads as they were: the results are cleared before the message, not after
// it is answered.
TEST_F(Refused_row_results, TheResultsAreClearedBeforeTheMessageIsShown) {
    for (Load_group group : {Load_group::G, Load_group::Q1}) {
        SCOPED_TRACE(static_cast<int>(group));
        Set_row(Load_group::G, Load_kind::uniform, 2, {"", ""});
        Set_row(Load_group::Q1, Load_kind::uniform, 2, {"", ""});
        load_input_error = false;
        Run_calculation();
        Settle();
        ASSERT_FALSE(Blank(form->Picresult));
        ASSERT_EQ(form->Lblmom_max[0]->text(), "21.6 ");
        messages.messages.clear();
        struct Seen {
            bool result_blank = false, deflection_blank = false;
            QString moment;
            float envelope = -1.0f;
        } seen;
        messages.on_message = [&](const Message_record&) {
            seen = {Blank(form->Picresult), Blank(form->Picdisp), form->Lblmom_max[0]->text(), env_m_max[1][2]};
        };

        Set_row(group, Load_kind::uniform, 2, {"7", "3.00"});
        Load_window_of(group).Cmdok_Click();
        Settle();
        messages.on_message = nullptr;

        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(seen.result_blank);
        EXPECT_TRUE(seen.deflection_blank);
        EXPECT_EQ(seen.moment, "");
        EXPECT_EQ(seen.envelope, 0.0f);
        Load_window_of(group).hide();
        Set_row(group, Load_kind::uniform, 2, {"", ""});
    }
}
