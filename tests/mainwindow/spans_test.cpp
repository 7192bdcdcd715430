// The span count, the span lengths and the end supports of the main window,
// driven through its controls after the program's start-up.

#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/driver.h"
#include "analysis/stresses.h"
#include "files/project_form.h"
#include "tests/mainwindow/beam_input_fixture.h"
#include "tests/support/ui/blank_picture.h"
#include "tests/support/ui/test_output.h"

namespace {

// The user-scale point (0..100 across, 0 at the bottom) of a control's
// top-left corner in the beam sketch.
struct Sketch_point {
    double x, y;
};
Sketch_point In_sketch(const Picture_box& sketch, const QWidget& control) {
    const QRect inner = sketch.contentsRect();
    const double x = (control.x() - inner.left()) * 100.0 / inner.width();
    const double y = 100.0 - (control.y() - inner.top()) * 100.0 / inner.height();
    return {x, y};
}

bool Results_cleared() {
    for (int s = 1; s <= 5; ++s)
        for (int p = 1; p <= max_points; ++p)
            if (env_m_max[s][p] != 0.0f || env_m_min[s][p] != 0.0f || env_v_max[s][p] != 0.0f) return false;
    return mom_max[1] == 0.0f && mom_min[1] == 0.0f && n_arrangements == 0;
}

// The largest sagging moment of span 1 (hogging is positive in the results).
float Sagging_moment_span_1() {
    float m = 0.0f;
    for (int p = 1; p <= nxtot_s[1]; ++p) m = std::min(m, env_m_min[1][p]);
    return -m;
}

using Spans = Beam_input_test;

TEST_F(Spans, ChoosingTheSpanCountSetsUpBoxesButtonsListsAndRecalculates) {
    struct Case {
        int spans;
        std::vector<std::string> lengths;  // the visible boxes
        double end_x;                      // Cmd_end in the sketch: 3 + 16.3 * spans
        double list_factor;                // Left of lst_opplegg_end / width of Frafelt
    };
    const Case cases[] = {
        {4, {"5.000", "5.000", "3.000", "3.000"}, 68.2, 4.0 / 6.3 + 0.055},
        {3, {"5.000", "5.000", "3.000"}, 51.9, 3.0 / 6.3 + 0.055},
        {1, {"5.000"}, 19.3, 0.215},
        {5, {"5.000", "3.000", "3.000", "3.000", "3.000"}, 84.5, 5.0 / 6.3 + 0.055},
        {2, {"5.000", "3.000"}, 35.6, 2.0 / 6.2 + 0.055},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        Choose_spans(c.spans);
        EXPECT_EQ(nspans, c.spans);
        for (int i = 0; i < 5; ++i) {
            const Text_box* box = form->Txtfelt[static_cast<size_t>(i)];
            if (i < c.spans) {
                EXPECT_FALSE(box->isHidden()) << i;
                EXPECT_EQ(Text(box), c.lengths[static_cast<size_t>(i)]) << i;
                EXPECT_TRUE(Is_white(box)) << i;
            } else {
                EXPECT_TRUE(box->isHidden()) << i;
            }
        }
        // One pixel of the sketch is about 0.15 of its units.
        const double pixel = 100.0 / form->Picfelt->contentsRect().width();
        const Sketch_point start = In_sketch(*form->Picfelt, *form->Cmd_start);
        const Sketch_point end = In_sketch(*form->Picfelt, *form->Cmd_end);
        EXPECT_NEAR(start.x, 3.0, pixel);
        EXPECT_NEAR(start.y, 25.0, 100.0 / form->Picfelt->contentsRect().height());
        // With five spans the button is moved left just far enough to be
        // seen whole; its place would reach past the sketch's right edge.
        if (c.spans < 5) {
            EXPECT_NEAR(end.x, c.end_x, pixel);
        } else {
            EXPECT_LT(end.x, c.end_x);
            EXPECT_GT(end.x, c.end_x - 3.0);
        }
        EXPECT_FALSE(form->Cmd_start->isHidden());
        EXPECT_FALSE(form->Cmd_end->isHidden());
        const double w = form->Twips(form->Frafelt).width;
        EXPECT_NEAR(form->Twips(form->lst_opplegg_end).left, c.list_factor * w, 15.0);
        EXPECT_NEAR(form->Twips(form->lst_opplegg_start).left, 0.07 * w, 15.0);
        EXPECT_TRUE(form->lst_opplegg_start->isHidden());
        EXPECT_TRUE(form->lst_opplegg_end->isHidden());
        EXPECT_EQ(sup_type[1], "R");
        EXPECT_EQ(sup_type[static_cast<size_t>(nnodes)], "R");
        EXPECT_FALSE(unstable);
        EXPECT_FALSE(form->Opt_loadcomb2->isEnabled() && c.spans == 1);
        // The analysis ran to its end with the new count.
        EXPECT_EQ(nspans_prev, c.spans);
        EXPECT_GT(Sagging_moment_span_1(), 0.0f);
        // Only the step to one span takes loads: the start-up rows of span 2.
        const std::vector<std::string> told =
            c.spans == 1 ? std::vector<std::string>{"Loads that no longer lie on the beam were removed or cut back: "
                                                    "G: 1 removed; Q1: 1 removed"}
                         : std::vector<std::string>{};
        EXPECT_EQ(Message_texts(), told);
        messages.messages.clear();
    }
}

TEST_F(Spans, OneSpanOfFourMetresOnRollersCarriesTheStartUpLoads) {
    Choose_spans(1);
    Type(form->Txtfelt[0], "4");
    Leave();
    EXPECT_EQ(Text(form->Txtfelt[0]), "4.000");
    EXPECT_FLOAT_EQ(ffl_s[1], 4.0f);
    EXPECT_TRUE(Is_white(form->Txtfelt[0]));
    EXPECT_FALSE(span_input_error);
    // 6.10a: 1.35 x 2.0 + 0.7 x 1.5 x 4.0 = 6.9 kN/m; M = q L^2 / 8.
    const float expected = 6.9f * 4.0f * 4.0f / 8.0f;
    EXPECT_NEAR(Sagging_moment_span_1(), expected, 0.01f);
    EXPECT_EQ(form->Lblmom_min[0]->text().trimmed().toStdString(), "-13.8");
    // The span-2 rows of the start-up project went with span 2; the shorter
    // span takes nothing from the uniform rows.
    EXPECT_EQ(Message_texts(), std::vector<std::string>{"Loads that no longer lie on the beam were removed or cut "
                                                        "back: G: 1 removed; Q1: 1 removed"});
}

TEST_F(Spans, ARefusedSpanLengthIsReportedFocusedAndBlocksTheAnalysis) {
    struct Case {
        const char* lang;
        const char* typed;
        const char* shown;  // the box afterwards
        float stored;       // ffl_s(2) afterwards
        const char* message;
        const char* title;    // "" : not checked
        const char* blocked;  // message 500 of the next recalculation
    };
    const char* eng_500 = "Data  missing, no executing of stiffness analysis";
    const char* nor_500 = "Der mangler data for å utføre beregningen,";
    const Case cases[] = {
        {"Eng", "", "0.000", 0.0f, "Length of span is missing", "Lenght of span", eng_500},
        {"Eng", "0", "0.000", 0.0f, "Length of span is missing", "Lenght of span", eng_500},
        {"Eng", "-2", "-2.000", -2.0f, "Length of span is missing", "Lenght of span", eng_500},
        {"Nor", "", "0.000", 0.0f, "Feltlengde mangler", "Feltlengde", nor_500},
        {"Eng", "abc", "abc", 5.0f, "Input string mismatch ", "", eng_500},
        {"Nor", "1e39", "1e39", 5.0f, "Verdien er for stor: høyst 999.", "", nor_500},
        {"Eng", "999.001", "999.001", 5.0f, "The value is too large: at most 999.", "", eng_500},
        {"Nor", "100000000000000000000000000000000000000000000000000000000000000",
         "100000000000000000000000000000000000000000000000000000000000000", 5.0f, "Verdien er for stor: høyst 999.", "",
         nor_500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " '" + c.typed + "'");
        lang = c.lang;
        Type(form->Txtfelt[1], "5");
        Leave();
        ASSERT_FALSE(span_input_error);
        ASSERT_FALSE(Results_cleared());
        messages.messages.clear();

        Type(form->Txtfelt[1], c.typed);
        Leave();
        ASSERT_EQ(messages.messages.size(), 1u) << Message_texts().back();
        EXPECT_EQ(messages.messages[0].text.toStdString(), c.message);
        if (*c.title) {
            EXPECT_EQ(messages.messages[0].title.toStdString(), c.title);
        }
        EXPECT_EQ(messages.messages[0].icon, Message_icon::exclamation);
        EXPECT_EQ(Text(form->Txtfelt[1]), c.shown);
        EXPECT_FLOAT_EQ(ffl_s[2], c.stored);
        EXPECT_TRUE(Is_green(form->Txtfelt[1]));
        EXPECT_EQ(QApplication::focusWidget(), form->Txtfelt[1]);
        EXPECT_TRUE(span_input_error);
        EXPECT_TRUE(Results_cleared());
        EXPECT_EQ(form->Lblmom_min[0]->text().trimmed(), QString());

        messages.messages.clear();
        Run_calculation();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text.toStdString(), c.blocked);
        EXPECT_TRUE(Results_cleared());
    }
    // Corrected, the length is taken and the results come back.
    lang = "Eng";
    messages.messages.clear();
    Type(form->Txtfelt[1], "6");
    Leave();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(span_input_error);
    EXPECT_TRUE(Is_white(form->Txtfelt[1]));
    EXPECT_FALSE(Results_cleared());
}

// The total length under the beam sketch as drawn since its last clearing
// ("" for none): the one text of the sketch with decimals.
std::string Sketch_total(const Picture_box& sketch) {
    const QRegularExpression length(QStringLiteral("^\\d+[.,]\\d{3}$"));
    for (const Draw_call& call : sketch.Calls())
        if (call.kind == Draw_call::Kind::text && length.match(call.text.trimmed()).hasMatch())
            return call.text.trimmed().toStdString();
    return "";
}

// While a refused span length stands, nothing drawn from the lengths stays:
// the three load pictures and the total under the beam sketch are cleared
// before the message, and drawn again once a length is accepted.
TEST_F(Spans, ARefusedSpanLengthClearsTheLoadPicturesAndTheSketchTotal) {
    Picture_box* const pictures[3] = {form->Picegenlast, form->Picnyttelast, form->Picnyttelast_2};
    Type(form->Txtfelt[0], "999");
    Leave();
    ASSERT_FALSE(span_input_error);
    ASSERT_EQ(Sketch_total(*form->Picfelt), "1004.000");
    for (const char* typed : {"1e-9", "", "0"}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        ASSERT_FALSE(Blank(form->Picegenlast));
        ASSERT_FALSE(Blank(form->Picnyttelast));
        messages.messages.clear();
        struct Seen {
            std::vector<bool> blank;
            std::string total = "not seen";
        } seen;
        messages.on_message = [&](const Message_record&) {
            for (Picture_box* p : pictures) seen.blank.push_back(Blank(p));
            seen.total = Sketch_total(*form->Picfelt);
            if (*typed == '\0') {
                EXPECT_TRUE(form->grab().save(Output_folder() + "/main_window_refused_span_length.png", "PNG"));
            }
        };

        Type(form->Txtfelt[0], typed);
        Leave();
        messages.on_message = nullptr;

        ASSERT_EQ(Message_texts(), std::vector<std::string>{"Length of span is missing"});
        EXPECT_EQ(seen.blank, (std::vector<bool>{true, true, true}));
        EXPECT_EQ(seen.total, "");
        for (Picture_box* p : pictures) EXPECT_TRUE(Blank(p)) << p->objectName().toStdString();
        EXPECT_EQ(Sketch_total(*form->Picfelt), "");
        EXPECT_TRUE(Results_cleared());

        // Accepted again, they are drawn from the accepted length.
        messages.messages.clear();
        Type(form->Txtfelt[0], "999");
        Leave();
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_FALSE(span_input_error);
        EXPECT_FALSE(Blank(form->Picegenlast));
        EXPECT_FALSE(Blank(form->Picnyttelast));
        EXPECT_EQ(Sketch_total(*form->Picfelt), "1004.000");
        EXPECT_FALSE(Results_cleared());
    }
    EXPECT_TRUE(form->grab().save(Output_folder() + "/main_window_span_length_accepted_again.png", "PNG"));
}

TEST_F(Spans, OnlyTheFirstOfTwoBadSpansIsReported) {
    form->Txtfelt[0]->Set_text("");
    form->Txtfelt[1]->Set_text("-1");
    Read_span_lengths(*form);
    Settle();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), form->Txtfelt[0]);
    EXPECT_TRUE(Is_green(form->Txtfelt[0]));
    EXPECT_FLOAT_EQ(ffl_s[2], 5.0f) << "a later span is not read";
}

TEST_F(Spans, AChangeOfCountWithARefusedLengthReportsTheSpanThenTheBlockedAnalysis) {
    Type(form->Txtfelt[0], "");
    Leave();
    ASSERT_TRUE(span_input_error);
    messages.messages.clear();
    Choose_spans(3);
    EXPECT_EQ(Message_texts(), (std::vector<std::string>{"Length of span is missing",
                                                         "Data  missing, no executing of stiffness analysis"}));
    EXPECT_EQ(QApplication::focusWidget(), form->Txtfelt[0]);
    EXPECT_TRUE(span_input_error);
    EXPECT_TRUE(Results_cleared());
}

TEST_F(Spans, VisitingABoxKeepsTheStoredLengthAndATypedLengthCountsAsShown) {
    // A length with more decimals than the box shows, as a project holds it.
    ffl_s[1] = 5.0004f;
    Focus(form->Txtfelt[0]);
    Leave();
    Focus(form->Txtfelt[1]);
    Leave();
    EXPECT_EQ(Text(form->Txtfelt[0]), "5.000");
    EXPECT_FLOAT_EQ(ffl_s[1], 5.0004f);

    Type(form->Txtfelt[0], "4.0004");
    Leave();
    EXPECT_EQ(Text(form->Txtfelt[0]), "4.000");
    EXPECT_FLOAT_EQ(ffl_s[1], 4.0f);
    Type(form->Txtfelt[1], "4,5");
    Leave();
    EXPECT_FLOAT_EQ(ffl_s[2], 4.5f);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Spans, AFileCommandTakesOverTheLengthBeingTyped) {
    // Accepted values: no refusal.
    Type(form->Txtfelt[0], "6");
    EXPECT_FALSE(project_form->Take_over_edited_box());
    EXPECT_FLOAT_EQ(ffl_s[1], 6.0f);
    EXPECT_EQ(Text(form->Txtfelt[0]), "6.000");
    EXPECT_EQ(nspans_prev, 2) << "recalculated";

    Type(form->txtid, "Beam 7");
    EXPECT_FALSE(project_form->Take_over_edited_box());
    EXPECT_EQ(project_id.trimmed(), "Beam 7");

    Focus(form->Picfelt);
    EXPECT_FALSE(project_form->Take_over_edited_box());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Spans, AnEndSupportChoiceIsStoredAndAnUnstableBeamIsNotAnalysed) {
    Choose_spans(1);
    messages.messages.clear();

    Choose_left_support(0);
    Choose_right_support(0);
    EXPECT_EQ(nsupvenstre_s, "F");
    EXPECT_EQ(nsuphoyre_s, "F");
    EXPECT_TRUE(unstable);
    ASSERT_FALSE(messages.messages.empty());
    for (const Message_record& m : messages.messages)
        EXPECT_EQ(m.text.toStdString(), "Number of restraints are insufficient,the beam is unstable");
    EXPECT_TRUE(Results_cleared());
    EXPECT_EQ(form->Lblmom_min[0]->text().trimmed(), QString());
    EXPECT_TRUE(form->lst_opplegg_start->isHidden());
    EXPECT_TRUE(form->lst_opplegg_end->isHidden());

    // A cantilever is stable again and is analysed: M = q L^2 / 2 at the
    // fixed end (hogging, positive in the results).
    messages.messages.clear();
    Choose_right_support(2);
    EXPECT_FALSE(unstable);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_NEAR(env_m_max[1][2], 6.9f * 5.0f * 5.0f / 2.0f, 0.01f);
}

TEST_F(Spans, ShowingOneSupportListHidesTheOther) {
    form->Cmd_start->click();
    EXPECT_FALSE(form->lst_opplegg_start->isHidden());
    EXPECT_TRUE(form->lst_opplegg_end->isHidden());
    form->Cmd_end->click();
    EXPECT_TRUE(form->lst_opplegg_start->isHidden());
    EXPECT_FALSE(form->lst_opplegg_end->isHidden());
}

}  // namespace
