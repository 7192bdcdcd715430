// Load rows kept consistent with the beam when its geometry changes: shorter
// spans, fewer spans, new end supports; and the section panel's span.

#include <QDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "loads/frm_load_window.h"
#include "mainwindow/geometry_changes.h"
#include "tests/mainwindow/beam_input_fixture.h"
#include "tests/support/ui/test_output.h"

namespace {

using Row_texts_list = std::vector<std::string>;
const Row_texts_list empty_point = {"", "", ""};
const Row_texts_list empty_trapezoid = {"", "", "", "", ""};
const Row_texts_list empty_uniform = {"", ""};

class Geometry_changes : public Beam_input_test {
protected:
    // No load rows at all but those a test sets (the start-up rows gone).
    static void Clear_all_rows() {
        ::Clear_permanent_loads();
        ::Clear_q1_loads();
        ::Clear_q2_loads();
    }

    // Span lengths typed into the boxes, in order.
    void Set_lengths(const std::vector<const char*>& lengths) {
        for (size_t i = 0; i < lengths.size(); ++i) {
            Type(form->Txtfelt[i], lengths[i]);
            Leave();
        }
    }
};

TEST_F(Geometry_changes, AShorterSpanClearsLoadsBeyondItsEndAndCutsATrapezoid) {
    using G = Load_group;
    using K = Load_kind;
    Set_row(G::G, K::point, 0, {"1", "10.00", "4.00"});
    Set_row(G::G, K::point, 1, {"1", "11.00", "3.00"});
    Set_row(G::G, K::point, 2, {"1", "12.00", "2.99"});
    Set_row(G::G, K::point, 3, {"2", "13.00", "4.00"});  // span 2 stays 5 m
    Set_row(G::Q1, K::point, 0, {"1", "5.00", "4.00"});
    Set_row(G::Q2, K::point, 0, {"1", "6.00", "4.00"});
    Set_row(G::Q2, K::point, 1, {"1", "7.00", "1.00"});
    Set_row(G::G, K::trapezoid, 0, {"1", "2.00", "8.00", "1.00", "4.00"});
    Set_row(G::Q1, K::trapezoid, 0, {"1", "3.00", "3.00", "3.00", "5.00"});
    Set_row(G::Q1, K::trapezoid, 1, {"2", "1.00", "2.00", "3.00", "5.00"});
    Set_row(G::G, K::moment, 0, {"1", "4.00", "3.50"});
    Set_row(G::G, K::moment, 1, {"1", "5.00", "1.50"});

    Type(form->Txtfelt[0], "3");
    Leave();
    ASSERT_FLOAT_EQ(ffl_s[1], 3.0f);
    EXPECT_EQ(Message_texts(), std::vector<std::string>{"Loads that no longer lie on the beam were removed or cut "
                                                        "back: G: 3 removed, 1 cut; Q1: 2 removed; Q2: 1 removed"});
    EXPECT_FALSE(load_input_error);

    // At 4 m and at 3 m gone, at 2.99 m kept; the rows moved up.
    EXPECT_EQ(Row(G::G, K::point, 0), (Row_texts_list{"1", "12.00", "2.99"}));
    EXPECT_EQ(Row(G::G, K::point, 1), (Row_texts_list{"2", "13.00", "4.00"}));
    EXPECT_EQ(Row(G::G, K::point, 2), empty_point);
    EXPECT_EQ(Row(G::Q1, K::point, 0), empty_point);
    EXPECT_EQ(Row(G::Q2, K::point, 0), (Row_texts_list{"1", "7.00", "1.00"}));
    EXPECT_EQ(Row(G::Q2, K::point, 1), empty_point);
    // 1 to 4 m from 2 to 8 kN/m, cut at 3 m: 2 + 6 x 2/3 = 6 kN/m there.
    EXPECT_EQ(Row(G::G, K::trapezoid, 0), (Row_texts_list{"1", "2.00", "6.00", "1.00", "3.000"}));
    // Starting at the new end: gone; the row on span 2 moved up unchanged.
    EXPECT_EQ(Row(G::Q1, K::trapezoid, 0), (Row_texts_list{"2", "1.00", "2.00", "3.00", "5.00"}));
    EXPECT_EQ(Row(G::Q1, K::trapezoid, 1), empty_trapezoid);
    EXPECT_EQ(Row(G::G, K::moment, 0), (Row_texts_list{"1", "5.00", "1.50"}));
    EXPECT_EQ(Row(G::G, K::moment, 1), empty_point);

    // The analysis took the cut rows.
    EXPECT_EQ(antE_p, 2);
    EXPECT_EQ(antE_t, 1);
    EXPECT_FLOAT_EQ(q2E_t[1], 6.0f);
    EXPECT_FLOAT_EQ(bE_t[1], 3.0f);
    EXPECT_EQ(antN_p, 0);
    EXPECT_EQ(antN_2_p, 1);
}

TEST_F(Geometry_changes, ARowOnNoSpanOfTheBeamIsLeftToTheLoadReaders) {
    Clear_all_rows();
    Set_row(Load_group::G, Load_kind::uniform, 0, {"1", "2.00"});
    Set_row(Load_group::G, Load_kind::point, 0, {"7", "10.00", "4.00"});
    Set_row(Load_group::G, Load_kind::point, 1, {"x", "10.00", "4.00"});
    Type(form->Txtfelt[0], "3");
    Leave();
    EXPECT_EQ(Row(Load_group::G, Load_kind::point, 0), (Row_texts_list{"7", "10.00", "4.00"}));
    EXPECT_EQ(Row(Load_group::G, Load_kind::point, 1), (Row_texts_list{"x", "10.00", "4.00"}));
    // The reader refuses the row itself. (Not asserted: load_input_error,
    // which the lost-focus handler of the box the refusal's move of the
    // focus leaves decides.)
    EXPECT_FALSE(messages.messages.empty());
    EXPECT_TRUE(Is_green(Load_window_of(Load_group::G).Box(Load_kind::point, load_col::span, 0)));
    EXPECT_EQ(n_arrangements, 0);
}

TEST_F(Geometry_changes, FewerSpansClearTheRowsOnRemovedSpansInAllThreeWindows) {
    using G = Load_group;
    using K = Load_kind;
    Choose_spans(4);
    Clear_all_rows();
    Set_row(G::G, K::uniform, 0, {"1", "2.00"});
    Set_row(G::G, K::uniform, 1, {"3", "2.50"});
    Set_row(G::G, K::uniform, 2, {"2", "3.00"});
    Set_row(G::Q1, K::point, 0, {"3", "5.00", "1.00"});
    Set_row(G::Q1, K::point, 1, {"2", "6.00", "1.00"});
    Set_row(G::Q1, K::trapezoid, 0, {"4", "1.00", "1.00", "0.50", "1.50"});
    Set_row(G::Q2, K::moment, 0, {"4", "2.00", "1.00"});
    Set_row(G::Q2, K::uniform, 0, {"1", "1.00"});

    Choose_spans(2);
    EXPECT_EQ(Row(G::G, K::uniform, 0), (Row_texts_list{"1", "2.00"}));
    EXPECT_EQ(Row(G::G, K::uniform, 1), (Row_texts_list{"2", "3.00"}));
    EXPECT_EQ(Row(G::G, K::uniform, 2), empty_uniform);
    EXPECT_EQ(Row(G::Q1, K::point, 0), (Row_texts_list{"2", "6.00", "1.00"}));
    EXPECT_EQ(Row(G::Q1, K::point, 1), empty_point);
    EXPECT_EQ(Row(G::Q1, K::trapezoid, 0), empty_trapezoid);
    EXPECT_EQ(Row(G::Q2, K::moment, 0), empty_point);
    EXPECT_EQ(Row(G::Q2, K::uniform, 0), (Row_texts_list{"1", "1.00"}));
    EXPECT_EQ(Message_texts(), std::vector<std::string>{"Loads that no longer lie on the beam were removed or cut "
                                                        "back: G: 1 removed; Q1: 2 removed; Q2: 1 removed"});
    EXPECT_EQ(nspans_prev, 2) << "the analysis ran";
}

TEST_F(Geometry_changes, RemovingSpansKeepsTheSectionPanelOnASpanOfTheBeam) {
    Choose_spans(4);
    form->Opttverrsnitt[1]->click();  // a section per span
    Settle();
    b1_h[2] = 250.0f;
    form->Opt_feltnr_prop[3]->click();
    Settle();
    ASSERT_EQ(cur_span, 4);

    Choose_spans(2);
    EXPECT_EQ(cur_span, 2);
    EXPECT_TRUE(form->Opt_feltnr_prop[1]->isChecked());
    EXPECT_TRUE(form->Opt_feltnr_prop[3]->isHidden());
    EXPECT_EQ(Text(form->Txt_b1_h), "250.0");
    // Typed dimensions go to a span of the beam.
    EXPECT_FLOAT_EQ(b1_h[2], 250.0f);

    // Down to one span: the one section is that of span 1, not of a span
    // that is gone.
    b1_h[1] = 310.0f;
    Choose_spans(1);
    EXPECT_EQ(cur_span, 1);
    EXPECT_FLOAT_EQ(b1_h[1], 310.0f);
}

TEST_F(Geometry_changes, CountsAreComparedWithTheCountJustBeforeEvenAfterBlockedAnalyses) {
    Choose_spans(4);
    form->Opttverrsnitt[1]->click();  // a section per span
    Settle();
    b1_h[2] = 222.0f;
    b1_h[3] = 333.0f;
    Set_row(Load_group::Q1, Load_kind::point, 0, {"3", "5.00", "1.00"});
    // A refused length blocks every analysis from here on.
    Type(form->Txtfelt[0], "");
    Leave();
    ASSERT_TRUE(span_input_error);
    Choose_spans(2);
    Choose_spans(3);
    ASSERT_TRUE(span_input_error);
    // Span 3 came back as a new span: 3.0 m, the section of span 2, and the
    // row that stood on the old span 3 was cleared when it went.
    EXPECT_EQ(Text(form->Txtfelt[2]), "3.000");
    EXPECT_FLOAT_EQ(b1_h[3], 222.0f);
    EXPECT_EQ(Row(Load_group::Q1, Load_kind::point, 0), empty_point);
}

TEST_F(Geometry_changes, ANewEndSupportClearsTheLoadsItCannotCarryInAllThreeWindows) {
    struct Case {
        const char* what;
        bool right;  // the end changed
        int item;    // 0 free, 1 roller, 2 fixed
        Load_group group;
        Load_kind kind;
        const char* span;
        const char* x;
        bool cleared;
    };
    using G = Load_group;
    using K = Load_kind;
    const Case cases[] = {
        {"moment 5 mm from a fixed right end", true, 2, G::G, K::moment, "3", "4.995", true},
        {"moment 20 mm from a fixed right end", true, 2, G::G, K::moment, "3", "4.98", false},
        {"point load 5 mm from a fixed right end", true, 2, G::Q1, K::point, "3", "4.995", true},
        {"point load 5 mm from a right roller", true, 1, G::Q2, K::point, "3", "4.995", true},
        {"point load 5 mm from a free right end", true, 0, G::G, K::point, "3", "4.995", false},
        {"point load 5 mm from a left roller", false, 1, G::G, K::point, "1", "0.005", true},
        {"moment 5 mm from a left roller", false, 1, G::Q1, K::moment, "1", "0.005", false},
        {"moment 5 mm from a fixed left end", false, 2, G::Q2, K::moment, "1", "0.005", true},
    };
    Choose_spans(3);
    Set_lengths({"5", "5", "5"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear_all_rows();
        Choose_left_support(1);
        Choose_right_support(1);
        Set_row(G::G, K::uniform, 0, {"2", "2.00"});
        const Row_texts_list end_row = {c.span, "3.00", c.x};
        const Row_texts_list mid_row = {c.span, "4.00", "2.50"};
        Set_row(c.group, c.kind, 0, end_row);
        Set_row(c.group, c.kind, 1, mid_row);
        messages.messages.clear();

        if (c.right)
            Choose_right_support(c.item);
        else
            Choose_left_support(c.item);
        EXPECT_TRUE(messages.messages.empty()) << Message_texts().front();
        if (c.cleared) {
            EXPECT_EQ(Row(c.group, c.kind, 0), mid_row) << "the rows moved up";
            EXPECT_EQ(Row(c.group, c.kind, 1), empty_point);
        } else {
            EXPECT_EQ(Row(c.group, c.kind, 0), end_row);
            EXPECT_EQ(Row(c.group, c.kind, 1), mid_row);
        }
        EXPECT_EQ(Row(G::G, K::uniform, 0), (Row_texts_list{"2", "2.00"}));
    }
}

TEST_F(Geometry_changes, AFixedEndOfAOneSpanBeamClearsItsEndMomentsAndPointLoads) {
    using G = Load_group;
    using K = Load_kind;
    Choose_spans(1);
    ASSERT_EQ(Message_texts(), std::vector<std::string>{"Loads that no longer lie on the beam were removed or cut "
                                                        "back: G: 1 removed; Q1: 1 removed"});
    messages.messages.clear();
    Clear_all_rows();
    Set_row(G::G, K::uniform, 0, {"1", "2.00"});
    Set_row(G::G, K::moment, 0, {"1", "1.00", "4.995"});
    Set_row(G::G, K::moment, 1, {"1", "2.00", "2.00"});
    Set_row(G::Q1, K::point, 0, {"1", "3.00", "4.995"});
    Set_row(G::Q2, K::moment, 0, {"1", "4.00", "4.995"});
    Set_row(G::Q2, K::point, 0, {"1", "5.00", "0.005"});

    Choose_right_support(2);
    EXPECT_EQ(Row(G::G, K::moment, 0), (Row_texts_list{"1", "2.00", "2.00"}));
    EXPECT_EQ(Row(G::G, K::moment, 1), empty_point);
    EXPECT_EQ(Row(G::Q1, K::point, 0), empty_point);
    EXPECT_EQ(Row(G::Q2, K::moment, 0), empty_point);
    // At the left roller: cleared as well.
    EXPECT_EQ(Row(G::Q2, K::point, 0), empty_point);
    EXPECT_EQ(nsuphoyre_s, "I");
    EXPECT_TRUE(messages.messages.empty()) << Message_texts().front();
}

// Rows cleared because their span went keep the colours of the load window:
// the span box of the fourth uniform row keeps its colour, every other
// emptied span box turns white.
TEST_F(Geometry_changes, RowsOnRemovedSpansKeepTheFourthUniformRowsColour) {
    using G = Load_group;
    using K = Load_kind;
    Choose_spans(5);
    Clear_all_rows();
    const char* spans[] = {"1", "2", "3", "4", "5"};
    for (int row = 0; row < 5; ++row) {
        Set_row(G::G, K::uniform, row, {spans[row], "2.00"});
        load_boxes->Set_back_colour(G::G, K::uniform, load_col::span, row, load_box_error_colour);
    }
    Choose_spans(3);
    for (int row = 3; row < 5; ++row) EXPECT_EQ(Row(G::G, K::uniform, row), empty_uniform) << row;
    const Text_box* fourth = Load_window_of(G::G).Box(K::uniform, load_col::span, 3);
    const Text_box* fifth = Load_window_of(G::G).Box(K::uniform, load_col::span, 4);
    EXPECT_TRUE(Is_green(fourth));
    EXPECT_TRUE(Is_white(fifth));
}

// The two end-support buttons stand within the width of the beam sketch for
// every number of spans.
TEST_F(Geometry_changes, TheSupportButtonsStayInsideTheSketch) {
    for (int n = 1; n <= 5; ++n) {
        Choose_spans(n);
        const QRect inside = form->Picfelt->contentsRect();
        for (const QWidget* button : {static_cast<QWidget*>(form->Cmd_start), static_cast<QWidget*>(form->Cmd_end)}) {
            EXPECT_GE(button->x(), inside.left()) << n;
            EXPECT_LE(button->geometry().right(), inside.right()) << n;
        }
        EXPECT_GT(form->Cmd_end->x(), form->Cmd_start->geometry().right()) << n;
    }
    // The five-span window as the user sees it.
    const QString path = Output_folder();
    EXPECT_TRUE(form->grab().save(QDir(path).filePath("main_window_five_spans.png")));
}

// ---- what a geometry change took is told ----------------------------------------

TEST(Loads_taken_message, ListsEachGroupWithAChangeInEitherLanguage) {
    struct Case {
        Loads_taken taken;
        const char* english;
        const char* norwegian;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 0}}, "", ""},
        {{{2, 0, 0}, {1, 0, 0}},
         "Loads that no longer lie on the beam were removed or cut back: G: 2 removed, 1 cut",
         "Laster som ikke lenger ligger på bjelken er fjernet eller kortet av: G: 2 fjernet, 1 kortet av"},
        {{{0, 1, 3}, {0, 0, 2}},
         "Loads that no longer lie on the beam were removed or cut back: Q1: 1 removed; Q2: 3 removed, 2 cut",
         "Laster som ikke lenger ligger på bjelken er fjernet eller kortet av: Q1: 1 fjernet; Q2: 3 fjernet, "
         "2 kortet av"},
        {{{0, 0, 0}, {0, 1, 0}},
         "Loads that no longer lie on the beam were removed or cut back: Q1: 1 cut",
         "Laster som ikke lenger ligger på bjelken er fjernet eller kortet av: Q1: 1 kortet av"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Loads_taken_text(c.taken, true), c.english);
        EXPECT_EQ(Loads_taken_text(c.taken, false), c.norwegian);
        EXPECT_EQ(c.taken.Any(), std::string(c.english) != "");
    }
}

// A Q1 trapezoid at 3-4 m on span 1, the span typed as 2 m (a typo) and then
// 5 m again: the load is gone, and the user is told so once, after the
// analysis has drawn the results of the new beam; putting the length back
// takes nothing and says nothing.
TEST_F(Geometry_changes, LoadsTakenByASpanLengthAreToldOnceTheNewResultsStand) {
    using G = Load_group;
    using K = Load_kind;
    Set_row(G::Q1, K::trapezoid, 0, {"1", "2.00", "4.00", "3.00", "4.00"});
    Type(form->Txtfelt[0], "5.5");
    Leave();
    ASSERT_TRUE(messages.messages.empty()) << Message_texts().front();  // nothing went

    struct Seen {
        float length = 0.0f;
        int16_t analysed_spans = 0;
        bool results_drawn = false;
    } seen;
    messages.on_message = [&](const Message_record&) {
        seen = {ffl_s[1], nspans_prev, !form->Lblmom_max[0]->text().isEmpty()};
    };
    for (const char* lang_code : {"Eng", "Nor"}) {
        SCOPED_TRACE(lang_code);
        lang = lang_code;
        Set_row(G::Q1, K::trapezoid, 0, {"1", "2.00", "4.00", "3.00", "4.00"});
        nspans_prev = 0;
        messages.messages.clear();
        Type(form->Txtfelt[0], "2");
        Leave();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text.toStdString(),
                  Is_english() ? "Loads that no longer lie on the beam were removed or cut back: Q1: 1 removed"
                               : "Laster som ikke lenger ligger på bjelken er fjernet eller kortet av: Q1: 1 fjernet");
        EXPECT_EQ(messages.messages[0].icon, Message_icon::information);
        EXPECT_FLOAT_EQ(seen.length, 2.0f);
        EXPECT_EQ(seen.analysed_spans, 2) << "the analysis of the new beam ran before the message";
        EXPECT_TRUE(seen.results_drawn);
        EXPECT_EQ(Row(G::Q1, K::trapezoid, 0), empty_trapezoid);

        messages.messages.clear();
        Type(form->Txtfelt[0], "5");
        Leave();
        EXPECT_TRUE(messages.messages.empty()) << Message_texts().front();
    }
    messages.on_message = nullptr;
    lang = "Eng";
}

// One message for a change of the span count, with the cut trapezoids too.
TEST_F(Geometry_changes, LoadsTakenByFewerSpansAreToldInOneMessage) {
    using G = Load_group;
    using K = Load_kind;
    Choose_spans(3);
    ASSERT_TRUE(messages.messages.empty()) << Message_texts().front();
    Set_row(G::G, K::point, 0, {"3", "5.00", "1.00"});
    Set_row(G::Q2, K::trapezoid, 0, {"3", "1.00", "1.00", "0.50", "1.50"});
    Set_row(G::Q2, K::uniform, 0, {"3", "1.00"});

    Choose_spans(2);

    EXPECT_EQ(Message_texts(), std::vector<std::string>{"Loads that no longer lie on the beam were removed or cut "
                                                        "back: G: 1 removed; Q2: 2 removed"});
}

}  // namespace
