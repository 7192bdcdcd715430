// OK and "Remove all loads" of the load windows, and the reading of all
// three groups behind them: compaction, the pictures cleared and drawn, the
// window kept open by a refused row, the empty groups, the combination modes
// offered, and a load typed into the G window reaching the analysis.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <cmath>
#include <functional>

#include "analysis/points.h"
#include "loads/clearing.h"
#include "platform/dialogs.h"
#include "tests/loads/load_window_fixture.h"

namespace {

using G = Load_group;
using K = Load_kind;

// A steel beam of two 5 m spans on rollers, one general section on both
// spans, the Eurocode factors (G 1.35 in 6.10a): nothing but the loads can
// block the analysis.
void Set_analysable_beam() {
    Set_test_beam({5.0f, 5.0f});
    // The calculation points as the span input leaves them.
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    Set_steel_general_section();
    env_m_min = {};
    env_m_max = {};
}

class Load_window_commands : public Load_window_test {
protected:
    void SetUp() override {
        Load_window_test::SetUp();
        Set_analysable_beam();
        form.values["Opt_loadcomb1"] = true;  // mode 1 selected
    }
    // The moment over the inner support, as the analysis left it (kNm).
    static double Inner_support_moment() { return env_m_min[1][2] + env_m_max[1][2]; }
};

TEST_F(Load_window_commands, OkCompactsHidesRedrawsAndRecalculates) {
    Load_window& w = frm_V_egenlast();
    Put_row(G::G, K::uniform, 2, {"2", "3.00"});
    Put_row(G::G, K::point, 4, {"1", "10.00", "2.00"});
    Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
    Show_active(w);

    Click(w.Cmdok);

    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(load_input_error);
    EXPECT_EQ(T(G::G, K::uniform, 0, 0), "2");
    EXPECT_EQ(T(G::G, K::point, 2, 0), "2.00");
    EXPECT_EQ(antE_j, 1);
    EXPECT_EQ(antE_p, 1);
    EXPECT_EQ(antN_j, 1);
    // Cleared before the reading, then drawn once: OK's reading leaves the
    // drawing to the recalculation that follows it.
    EXPECT_GE(services_fake.Cleared("Picresult"), 1);
    EXPECT_EQ(drawing.Count(G::G), 1);
    EXPECT_EQ(drawing.Count(G::Q1), 1);
    EXPECT_EQ(drawing.Count(G::Q2), 0);  // Q2 holds nothing
    EXPECT_TRUE(no_load_q2);
    EXPECT_EQ(services_fake.results_drawn, 1);
    EXPECT_TRUE(services_fake.shown.empty());
}

// OK on input the recalculation stops at before its drawing, or while a
// project is loading (no recalculation): OK's reading draws the pictures
// itself, once, after clearing them.
TEST_F(Load_window_commands, WithoutARecalculationThatDrawsOkDrawsThePicturesOnce) {
    struct Case {
        const char* name;
        bool unstable;
        bool loading;
    };
    for (const Case& c : {Case{"unstable beam", true, false}, Case{"project loading", false, true}}) {
        SCOPED_TRACE(c.name);
        Empty_windows();
        drawing.drawn.clear();
        services_fake = Load_window_test_services{};
        Load_window& w = frm_V_egenlast();
        Put_row(G::G, K::uniform, 0, {"1", "3.00"});
        Put_row(G::Q1, K::uniform, 0, {"2", "4.00"});
        Show_active(w);
        unstable = c.unstable;
        data_loading = c.loading;

        Click(w.Cmdok);

        unstable = false;
        data_loading = false;
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(services_fake.results_drawn, 0);
        EXPECT_EQ(drawing.Count(G::G), 1);
        EXPECT_EQ(drawing.Count(G::Q1), 1);
        EXPECT_EQ(drawing.Count(G::Q2), 0);
        EXPECT_GE(services_fake.Cleared("Picegenlast"), 1);
        EXPECT_GE(services_fake.Cleared("Picnyttelast_2"), 1);
    }
}

// The readings of a scope draw nothing; its end draws each picture once
// after clearing it, and a scope within it leaves that to it.
TEST_F(Load_window_commands, AReadingInAScopeIsDrawnAtTheEndOfTheOutermostScope) {
    Put_row(G::G, K::uniform, 0, {"1", "3.00"});
    Put_row(G::Q1, K::uniform, 0, {"2", "4.00"});
    {
        const Load_pictures_drawn_once outer;
        Redraw_load_pictures();
        {
            const Load_pictures_drawn_once inner;
            Redraw_load_pictures();
        }
        EXPECT_TRUE(drawing.drawn.empty());
        EXPECT_EQ(services_fake.Cleared("Picegenlast"), 0);
    }
    EXPECT_EQ(drawing.Count(G::G), 1);
    EXPECT_EQ(drawing.Count(G::Q1), 1);
    EXPECT_EQ(drawing.Count(G::Q2), 0);
    EXPECT_EQ(services_fake.Cleared("Picegenlast"), 1);
    EXPECT_EQ(services_fake.Cleared("Picnyttelast_2"), 1);
    // Outside a scope a reading draws at once.
    Redraw_load_pictures();
    EXPECT_EQ(drawing.Count(G::G), 2);
}

TEST_F(Load_window_commands, ARefusedRowKeepsItsWindowOpenAndBlocksTheAnalysis) {
    Load_window& w = frm_V_egenlast();
    Put_row(G::G, K::point, 0, {"1", "10.00", "6.00"});  // beyond the 5 m span
    Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
    Show_active(w);

    Click(w.Cmdok);

    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(load_input_error);
    EXPECT_EQ(services_fake.results_drawn, 0);
    EXPECT_EQ(services_fake.redraws, 0);  // Run_calculation never ran
    ASSERT_EQ(services_fake.shown.size(), 1u);
    EXPECT_EQ(services_fake.shown[0].text, "c > lenght of span");
    Text_box* x = B(G::G, K::point, 2, 0);
    EXPECT_TRUE(Green(x));
    EXPECT_EQ(w.focusWidget(), x);
    // G's OK blanks the result diagram and the G and Q1 pictures, and the
    // refusal of G leaves no group drawn: Q2's picture, not read this time,
    // is cleared too. (The refusal clears the result diagrams once more,
    // with every result.)
    EXPECT_GE(services_fake.Cleared("Picresult"), 1);
    EXPECT_GE(services_fake.Cleared("Picdisp"), 1);
    EXPECT_GE(services_fake.Cleared("Picnyttelast"), 1);
    EXPECT_GE(services_fake.Cleared("Picnyttelast_2"), 1);
    EXPECT_TRUE(drawing.drawn.empty());

    // Corrected, OK goes through.
    Focus(x);
    Retype(x, "2");
    Click(w.Cmdok);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(services_fake.results_drawn, 1);
}

TEST_F(Load_window_commands, ARefusedRowOfAnotherGroupShowsThatWindowAndStopsTheReading) {
    Load_window& g = frm_V_egenlast();
    Load_window& q1 = frm_V_nyttelast();
    Load_window& q2 = frm_V_nyttelast_2();
    Put_row(G::G, K::uniform, 0, {"1", "2.00"});
    Put_row(G::Q1, K::moment, 0, {"3", "10.00", "1.00"});  // span 3 of a two-span beam
    Put_row(G::Q2, K::uniform, 0, {"1", "1.00"});
    Show_active(g);

    Click(g.Cmdok);

    EXPECT_TRUE(load_input_error);
    EXPECT_FALSE(g.isVisible());  // its rows are taken: it makes way for Q1's
    EXPECT_TRUE(q1.isVisible());
    EXPECT_FALSE(q2.isVisible());
    EXPECT_EQ(drawing.Count(G::G), 1);  // G read and drawn
    EXPECT_EQ(drawing.Count(G::Q1), 0);
    EXPECT_EQ(antN_2_j, 0);  // Q2 not read, so its picture is cleared
    EXPECT_GE(services_fake.Cleared("Picnyttelast_2"), 1);
    EXPECT_EQ(services_fake.results_drawn, 0);
}

// At the moment a refused row's message is shown, the load pictures show
// what the reading order gives: the groups read before the refused one
// drawn from this reading, the refused group and those after it blank. So
// they stay while the refusal stands, with OK's reading (whose drawing is
// otherwise left to the recalculation) as with a reading of its own.
TEST_F(Load_window_commands, AtARefusalsMessageThePicturesFollowTheReadingOrder) {
    const char* const pictures[3] = {"Picegenlast", "Picnyttelast", "Picnyttelast_2"};
    for (bool by_ok : {true, false}) {
        for (G refused : all_load_groups) {
            SCOPED_TRACE(std::string(by_ok ? "OK, refused " : "reading, refused ") +
                         pictures[static_cast<int>(refused)]);
            Empty_windows();
            services_fake = Load_window_test_services{};
            drawing.drawn.clear();
            Put_row(G::G, K::uniform, 0, {"1", "2.00"});
            Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
            Put_row(G::Q2, K::uniform, 0, {"2", "1.00"});
            Put_row(refused, K::uniform, 1, {"7", "3.00"});  // span 7 of a two-span beam
            for (const char* p : pictures) services_fake.picture_state[p] = "an earlier reading";
            std::map<std::string, std::string> at_message;
            std::vector<int> drawn_at_message(3);
            services_fake.on_message = [&] {
                at_message = services_fake.picture_state;
                for (G g : all_load_groups) drawn_at_message[static_cast<size_t>(g)] = drawing.Count(g);
            };

            if (by_ok) {
                Load_window& w = Load_window_of(refused);
                Show_active(w);
                Click(w.Cmdok);
            } else {
                Redraw_load_pictures();
            }

            ASSERT_EQ(services_fake.shown.size(), 1u);
            EXPECT_EQ(services_fake.shown[0].text, "Span number > number of spans");
            for (G g : all_load_groups) {
                const size_t i = static_cast<size_t>(g);
                const bool before = static_cast<int>(g) < static_cast<int>(refused);
                EXPECT_EQ(at_message[pictures[i]], before ? "drawn" : "blank") << pictures[i];
                EXPECT_EQ(drawn_at_message[i], before ? 1 : 0) << pictures[i];
                // Nothing is drawn after the message answered.
                EXPECT_EQ(services_fake.picture_state[pictures[i]], at_message[pictures[i]]) << pictures[i];
                EXPECT_EQ(drawing.Count(g), drawn_at_message[i]) << pictures[i];
            }
        }
    }
}

// The Q2 window's OK with a refused G row: Q2's rows are not read yet, so
// the Q2 window stays open, and the G window comes over it.
TEST_F(Load_window_commands, AWindowShownForCorrectionStacksAboveAModalLoadWindow) {
    Load_window& g = frm_V_egenlast();
    Load_window& q2 = frm_V_nyttelast_2();
    Put_row(G::G, K::trapezoid, 0, {"1", "2.00", "2.00", "3.00", "1.00"});  // x2 before x1
    Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
    Put_row(G::Q2, K::uniform, 0, {"1", "1.00"});
    q2.setWindowModality(Qt::ApplicationModal);  // as the main window shows it
    Show_active(q2);
    ASSERT_EQ(QApplication::activeModalWidget(), &q2);

    Click(q2.Cmdok);

    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &g);
    EXPECT_TRUE(q2.isVisible());
    EXPECT_EQ(services_fake.results_drawn, 0);
}

// The load services with the message boxes going through the program's
// dialog function, which records the window each box stands over.
struct Dialog_services : Load_window_test_services {
    int Message_box(const std::string& text, const std::string& title, int style) override {
        Load_window_test_services::Message_box(text, title, style);
        return ::Message_box(text, title, style);
    }
};

// A project whose G, Q1 and Q2 each hold a refused row. Each OK in a window
// whose rows are now taken closes it and brings the next window with a
// refused row to the front, its row marked and in view and its message
// shown once, over that window.
TEST_F(Load_window_commands, OkMakesWayForTheNextWindowThatHoldsARefusedRow) {
    Dialog_services dialog_services;
    services = &dialog_services;
    Message_capture captured;
    Load_window& g = frm_V_egenlast();
    Load_window& q1 = frm_V_nyttelast();
    Load_window& q2 = frm_V_nyttelast_2();
    Put_row(G::G, K::uniform, 0, {"7", "2.00"});         // span 7 of a two-span beam
    Put_row(G::Q1, K::uniform, 0, {"1", "0.00"});        // a span without load
    Put_row(G::Q2, K::point, 0, {"1", "5.00", "9.00"});  // beyond the span

    Redraw_load_pictures();  // as the opening of the project does
    ASSERT_TRUE(g.isVisible());
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0].owner, &g);

    struct Step {
        Load_window* ok;  // the window whose rows were corrected
        std::function<void()> correct;
        Load_window* next;  // the window that holds the next refused row
        Text_box* marked;
        const char* message;
    };
    const Step steps[] = {
        {&g,
         [] {
             Put_row(G::G, K::uniform, 0, {"1", "2.00"});
         },
         &q1, B(G::Q1, K::uniform, load_col::q, 0), "Span number given without loads"},
        {&q1,
         [] {
             Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
         },
         &q2, B(G::Q2, K::point, load_col::x, 0), "c > lenght of span"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        Show_active(*step.ok);
        step.correct();
        captured.messages.clear();

        Click(step.ok->Cmdok);
        QApplication::processEvents();

        EXPECT_FALSE(step.ok->isVisible());
        ASSERT_TRUE(step.next->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), step.next);
        ASSERT_EQ(captured.messages.size(), 1u);
        EXPECT_EQ(captured.messages[0].text.toStdString(), step.message);
        EXPECT_EQ(captured.messages[0].owner, step.next);
        EXPECT_EQ(step.next->focusWidget(), step.marked);
        EXPECT_TRUE(Green(step.marked));
        EXPECT_EQ(step.marked->selectedText(), step.marked->text());
        EXPECT_EQ(step.next->Cmd_last_clear->text(), "Remove all loads");
        EXPECT_TRUE(step.marked->isVisible());
        EXPECT_TRUE(
            step.next->rect().contains(QRect(step.marked->mapTo(step.next, QPoint(0, 0)), step.marked->size())));
    }
    EXPECT_FALSE(g.isVisible());
    EXPECT_FALSE(q1.isVisible());
}

// The three windows do not open at one place, where each would hide the one
// under it whole: Q1 opens one step, Q2 two steps down and to the right of G.
TEST_F(Load_window_commands, TheThreeWindowsOpenApart) {
    Load_window& g = frm_V_egenlast();
    Load_window& q1 = frm_V_nyttelast();
    Load_window& q2 = frm_V_nyttelast_2();
    for (Load_window* w : {&g, &q1, &q2}) w->Show_for_correction();
    QApplication::processEvents();
    const QPoint step = q1.pos() - g.pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_GT(step.y(), 0);
    EXPECT_EQ(q2.pos() - q1.pos(), step);
    // Shown again, a window stays where it was.
    const QPoint at = q1.pos();
    q1.hide();
    q1.Show_for_correction();
    EXPECT_EQ(q1.pos(), at);
}

TEST_F(Load_window_commands, AllGroupsEmptyRaiseNoLoadsAndItsMessage) {
    Load_window& w = frm_V_nyttelast();
    form.enabled["Opt_loadcomb1"] = form.enabled["Opt_loadcomb2"] = true;
    Show_active(w);

    Click(w.Cmdok);

    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(no_loads);
    EXPECT_TRUE(no_load_g && no_load_q1 && no_load_q2);
    EXPECT_EQ(load_mode, 1);
    EXPECT_FALSE(form.Enabled("Opt_loadcomb1"));
    EXPECT_FALSE(form.Enabled("Opt_loadcomb2"));
    EXPECT_GE(services_fake.Cleared("Picresult"), 1);
    EXPECT_GE(services_fake.Cleared("Picdisp"), 1);
    EXPECT_EQ(services_fake.results_drawn, 0);
    ASSERT_EQ(services_fake.shown.size(), 1u);
    EXPECT_EQ(services_fake.shown[0].title, "Stiffness analysis");
    EXPECT_EQ(services_fake.shown[0].text, "Data  missing, no executing of stiffness analysis");
}

TEST_F(Load_window_commands, ModeOneIsForcedWhenQ1IsEmptyButNotWhenOnlyGIsEmpty) {
    // Mode 2 chosen before.
    load_mode = 2;
    form.values["Opt_loadcomb1"] = false;
    form.values["Opt_loadcomb2"] = true;

    // G empty, Q1 loaded: mode 2 stays and is offered.
    Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
    Redraw_load_pictures();
    EXPECT_TRUE(no_load_g);
    EXPECT_FALSE(no_loads);
    EXPECT_EQ(load_mode, 2);
    EXPECT_EQ(form.mode1_clicks, 0);
    EXPECT_TRUE(form.Enabled("Opt_loadcomb1"));
    EXPECT_TRUE(form.Enabled("Opt_loadcomb2"));
    EXPECT_TRUE(form.Enabled("Cmd_loadcomb2"));

    // Q1 empty, G loaded: mode 1 forced by selecting its option, which runs
    // the analysis once (nested); both options disabled.
    Clear_q1_loads();
    Put_row(G::G, K::uniform, 0, {"1", "2.00"});
    Redraw_load_pictures();
    EXPECT_TRUE(no_load_q1);
    EXPECT_EQ(load_mode, 1);
    EXPECT_TRUE(form.values["Opt_loadcomb1"]);
    EXPECT_EQ(form.mode1_clicks, 1);
    EXPECT_EQ(services_fake.results_drawn, 1);
    EXPECT_FALSE(form.Enabled("Opt_loadcomb1"));
    EXPECT_FALSE(form.Enabled("Opt_loadcomb2"));

    // Selected already, reading again runs nothing more.
    Redraw_load_pictures();
    EXPECT_EQ(form.mode1_clicks, 1);
    EXPECT_EQ(services_fake.results_drawn, 1);
}

TEST_F(Load_window_commands, OneSpanOffersModeOneOnly) {
    Set_test_beam({5.0f});
    load_mode = 2;
    form.values["Opt_loadcomb1"] = false;
    data_loading = true;  // no nested analysis
    Put_row(G::G, K::uniform, 0, {"1", "2.00"});
    Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
    Redraw_load_pictures();
    data_loading = false;
    EXPECT_EQ(load_mode, 1);
    EXPECT_TRUE(form.Enabled("Opt_loadcomb1"));
    EXPECT_FALSE(form.Enabled("Opt_loadcomb2"));
    EXPECT_FALSE(form.Enabled("Cmd_loadcomb2"));
}

TEST_F(Load_window_commands, GroupsAreDrawnOnlyWhenTheyHoldLoadsAndTheBeamIsSound) {
    // The self weight alone is a permanent load.
    self_weight_on = true;
    Redraw_load_pictures();
    EXPECT_FALSE(no_load_g);
    EXPECT_EQ(drawing.Count(G::G), 1);
    EXPECT_EQ(drawing.drawn[0].second, "Picegenlast");

    // A span-length error: the rows are read and checked, nothing is drawn.
    drawing.drawn.clear();
    span_input_error = true;
    Put_row(G::Q2, K::point, 0, {"2", "5.00", "1.00"});
    Redraw_load_pictures();
    span_input_error = false;
    EXPECT_EQ(antN_2_p, 1);
    EXPECT_FALSE(no_load_q2);
    EXPECT_TRUE(drawing.drawn.empty());
}

TEST_F(Load_window_commands, OkWhileLoadingReadsAndHidesButDoesNotAnalyse) {
    Load_window& w = frm_V_nyttelast_2();
    Put_row(G::G, K::uniform, 0, {"1", "2.00"});
    Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
    Show_active(w);
    data_loading = true;
    w.Cmdok_Click();
    data_loading = false;
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(antE_j, 1);
    EXPECT_EQ(services_fake.results_drawn, 0);
    // The Q windows' OK does not blank the result diagram.
    EXPECT_EQ(services_fake.Cleared("Picresult"), 0);
}

TEST_F(Load_window_commands, RemoveAllLoadsEmptiesTheGroupAtOnceAndOkThenTreatsItAsEmpty) {
    Load_window& w = frm_V_egenlast();
    Put_row(G::G, K::uniform, 0, {"1", "2.00"});
    Put_row(G::G, K::trapezoid, 0, {"1", "1.00", "2.00", "0.00", "1.00"});
    Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
    antE_j = 1;
    Show_active(w);

    Click(w.Cmd_last_clear);

    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(T(G::G, K::uniform, 0, 0), "");
    EXPECT_EQ(T(G::G, K::trapezoid, 2, 0), "");
    EXPECT_EQ(antE_j, 0);
    EXPECT_EQ(services_fake.Cleared("Picegenlast"), 1);
    EXPECT_EQ(services_fake.results_drawn, 0);  // no analysis until OK
    EXPECT_EQ(T(G::Q1, K::uniform, 1, 0), "4.00");

    Click(w.Cmdok);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(no_load_g);
    EXPECT_FALSE(no_loads);
    EXPECT_EQ(services_fake.results_drawn, 1);  // the analysis runs on Q1 alone
}

// A uniform G load typed into the G window on span 1 of two 5 m spans adds,
// over the inner support, 1.35 q L1^3 / (8 (L1 + L2)) = 1.35 * 5 * 125 / 80
// = 10.55 kNm (three-moment equation, equal EI).
TEST_F(Load_window_commands, ALoadTypedIntoTheGWindowReachesTheAnalysis) {
    Load_window& w = frm_V_egenlast();
    Put_row(G::G, K::uniform, 0, {"2", "2.00"});
    Show_active(w);
    Click(w.Cmdok);
    ASSERT_EQ(services_fake.results_drawn, 1);
    const double before = Inner_support_moment();
    EXPECT_NEAR(std::fabs(before), 1.35 * 2 * 125 / 80, 0.01);

    Show_active(w);
    Focus(B(G::G, K::uniform, 0, 1));
    Type(Focused(), "1");
    Enter(Focused());
    EXPECT_EQ(Focused(), B(G::G, K::uniform, 1, 1));
    Type(Focused(), "5");
    Click(w.Cmdok);

    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(T(G::G, K::uniform, 1, 1), "5.00");
    ASSERT_EQ(services_fake.results_drawn, 2);
    const double after = Inner_support_moment();
    EXPECT_NEAR(std::fabs(after) - std::fabs(before), 1.35 * 5 * 125 / 80, 0.01);
    EXPECT_EQ(before < 0, after < 0);
}

}  // namespace
