// The load windows as built: the layout worked out from the main window's
// size, the fixed heads, the tab order, the Enter paths through the boxes,
// the captions by language and the window's life (hidden, never destroyed).
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "loads/frm_load_window.h"
#include "platform/picture_box.h"
#include "tests/loads/load_window_fixture.h"

namespace {

using G = Load_group;
using K = Load_kind;

// A stand-in main window of the given size in pixels, for a window built
// while it is the owner.
struct Owner_of_size {
    // The owner's size is read while a Load_window is being built, so this object has to be
    // declared before the window. The destructor body takes the owner back before this member is
    // destroyed, which leaves no dangling pointer behind.
    QWidget main;
    explicit Owner_of_size(int width, int height) {
        main.resize(width, height);
        Set_load_window_owner(&main);
    }
    ~Owner_of_size() { Set_load_window_owner(nullptr); }
};

// A rectangle in twips, as the layout works it out.
struct Twips {
    double left, top, width, height;
};

// Converts twips to pixels at 15 twips to the pixel and allows one pixel for rounding. The
// geometry of a child is relative to its parent, so boxes and heads are given within their frame
// and frames within the window.
void Expect_near_twips(const QWidget* w, const Twips& t) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QRect g = w->geometry();
    EXPECT_NEAR(g.x(), t.left / 15.0, 1.0);
    EXPECT_NEAR(g.y(), t.top / 15.0, 1.0);
    EXPECT_NEAR(g.width(), t.width / 15.0, 1.0);
    EXPECT_NEAR(g.height(), t.height / 15.0, 1.0);
}

TEST(Load_window_layout, WorkedExampleAtTheStartUpSizeWithinOnePixel) {
    Owner_of_size owner(1024, 720);  // 15360 x 10800 twips
    for (G group : {G::G, G::Q1, G::Q2}) {
        SCOPED_TRACE(static_cast<int>(group));
        // Built here instead of taken from Load_window_of, so that its layout is worked out from
        // the owner above.
        Load_window w(group, nullptr);
        // The window takes 0.51 of the owner's width and 0.9 of its height: 0.51 * 15360 = 7833.6
        // and 0.9 * 10800 = 9720 twips.
        EXPECT_NEAR(w.width(), 7833.6 / 15, 1.0);
        EXPECT_NEAR(w.height(), 9720.0 / 15, 1.0);
        Expect_near_twips(w.Fra_jevn, {156.7, 1652.4, 3133.4, 2138.4});
        Expect_near_twips(w.Fra_mom, {4308.5, 213.8, 3133.4, 3596.4});
        // The trapezoidal and point frames grow to hold their tenth rows
        // whole (5373.4) with 30 for their border.
        Expect_near_twips(w.Fra_trap, {156.7, 3888, 3916.8, 5403.4});
        Expect_near_twips(w.Fra_punkt, {4308.5, 3888, 3133.4, 5403.4});

        // Heads on one line per frame, with their fixed Left and Width.
        Expect_near_twips(w.Lblf_j, {120, 213.8, 855, 360});
        Expect_near_twips(w.Lblq_j, {960, 213.8, 1935, 360});
        Expect_near_twips(w.Lblf_m, {240, 1007.0, 855, 360});
        Expect_near_twips(w.Lbld_m, {1920, 1007.0, 975, 360});
        Expect_near_twips(w.Lblf_t, {120, 1443.4, 735, 360});
        // This head is 120 twips wider in the G window than in the other two; that is 8 pixels,
        // well above the tolerance of one.
        Expect_near_twips(w.Lblq2_t, {1560, 1443.4, group == G::G ? 855.0 : 735.0, 360});
        Expect_near_twips(w.lblb1_t, {3000, 1443.4, 735, 360});
        Expect_near_twips(w.lblc_p, {1920, 1443.4, 975, 360});

        // Rows: uniform 322 high at a pitch of 300, the others 375 at 355.
        Expect_near_twips(w.Box(K::uniform, 0, 0), {120, 577.8, 855, 322});
        Expect_near_twips(w.Box(K::uniform, 1, 4), {960, 1777.8, 1935, 322});
        Expect_near_twips(w.Box(K::moment, 2, 5), {1920, 1007.0 + 360 + 5 * 355, 975, 375});
        // The tenth trapezoidal and point rows.
        Expect_near_twips(w.Box(K::trapezoid, 4, 9), {3000, 4998.4, 735, 375});
        Expect_near_twips(w.Box(K::point, 0, 9), {240, 4998.4, 855, 375});

        Expect_near_twips(w.Picmom, {0.06 * 3133.4, 0.06 * 3596.4, 0.85 * 3133.4, 0.2 * 3596.4});
        // The shares are taken of 5346, the frame's height before it grows for the tenth row.
        Expect_near_twips(w.Pictrapes, {0.03 * 3916.8, 0.05 * 5346, 0.92 * 3916.8, 0.2 * 5346});
        Expect_near_twips(w.Picpunkt, {0.06 * 3133.4, 0.05 * 5346, 0.85 * 3133.4, 0.2 * 5346});

        Expect_near_twips(w.Cmdok, {783.4, 486.0, 855, 495});
        // OK ends at 783.4 + 855 = 1638.4; the clear button follows after a gap of 100 twips in
        // the Q1 window and 200 in the others.
        Expect_near_twips(w.Cmd_last_clear, {group == G::Q1 ? 1738.4 : 1838.4, 486.0, 2040, 495});

        // A freshly built window has no text in any box.
        for (K k : {K::uniform, K::trapezoid, K::point, K::moment})
            for (int c = 0; c < Load_box_columns(k); ++c)
                for (int r = 0; r < Load_box_rows(k); ++r) EXPECT_TRUE(w.Box(k, c, r)->text().isEmpty());
    }
}

TEST(Load_window_layout, FollowsTheMainWindowSizeButNotTheFixedColumns) {
    Owner_of_size owner(800, 600);  // 12000 x 9000 twips
    Load_window w(G::Q1, nullptr);
    const double W = 0.51 * 12000, H = 0.9 * 9000;
    // The trapezoidal frame holds its ten rows whole, and the window the frame.
    const double rows_bottom = 0.27 * 0.55 * H + 360 + 9 * 355 + 375;
    EXPECT_NEAR(w.width(), W / 15, 1.0);
    // Here the window has to grow as well: 3240 + 5132.9 + 60 = 8432.9 twips is more than its
    // share of 8100. At the start-up size the same sum is 9321.4 and stays below 9720.
    EXPECT_NEAR(w.height(), (0.4 * H + rows_bottom + 60) / 15, 1.0);
    Expect_near_twips(w.Fra_trap, {0.02 * W, 0.4 * H, 0.5 * W, rows_bottom + 30});
    // Left 840 and width 735 are plain twips that do not shrink with the window; just the top
    // depends on H.
    Expect_near_twips(w.Box(K::trapezoid, 1, 0), {840, 0.27 * 0.55 * H + 360, 735, 375});
}

TEST(Load_window_layout, ObjectNamesAndFixedHeadCaptions) {
    struct Case {
        G group;
        const char* window;
        const char* ok;
        const char* clear;
        const char* span_box;
        const char* x_box;
        const char* q_head;
        const char* x2_head;
        const char* p_head;
    };
    // Q1 and Q2 use the same names for their buttons. The lookups below start at the window
    // itself, so they find its own button, and the captions are compared with their leading and
    // trailing spaces.
    for (const Case& c :
         {Case{G::G, "frm_V_egenlast", "Cmdok_e", "cmd_e_last_clear", "TxtfeltE_p", "TxtcE", "q ", "x2", " P"},
          Case{G::Q1, "frm_V_nyttelast", "Cmdok_n", "cmd_n_last_clear", "TxtfeltN_p", "TxtcN", " q", " x2", " P "},
          Case{G::Q2, "frm_V_nyttelast_2", "Cmdok_n", "cmd_n_last_clear", "TxtfeltN_2_p", "TxtcN_2", " q", " x2",
               " P "}}) {
        Load_window& w = Load_window_of(c.group);
        EXPECT_EQ(w.objectName(), c.window);
        EXPECT_EQ(w.findChild<QPushButton*>(c.ok), w.Cmdok);
        EXPECT_EQ(w.findChild<QPushButton*>(c.clear), w.Cmd_last_clear);
        EXPECT_EQ(w.Cmdok->text(), "OK");
        // The ten boxes of a column share one object name, so the name alone does not identify a
        // row.
        EXPECT_EQ(w.findChildren<Text_box*>(c.span_box).size(), 10);
        EXPECT_EQ(w.findChildren<Text_box*>(c.x_box).size(), 10);
        EXPECT_EQ(w.Lblq_j->text(), c.q_head);
        EXPECT_EQ(w.lblb1_t->text(), c.x2_head);
        EXPECT_EQ(w.Lblp_p->text(), c.p_head);
        for (const char* frame : {"Fra_jevn", "Fra_trap", "Fra_mom", "Fra_punkt"})
            EXPECT_NE(w.findChild<QGroupBox*>(frame), nullptr) << frame;
        for (const char* picture : {"Pictrapes", "Picpunkt", "Picmom"}) {
            auto* p = w.findChild<Picture_box*>(picture);
            ASSERT_NE(p, nullptr) << picture;
            // Without a focus policy the sketches take the focus neither by Tab nor by a click,
            // which keeps them out of the walk through the boxes.
            EXPECT_EQ(p->focusPolicy(), Qt::NoFocus);
        }
    }
}

TEST(Load_window_layout, TabOrderWalksTheRowsFrameByFrameThenTheButtons) {
    Load_window& w = frm_V_nyttelast_2();
    std::vector<QWidget*> expected;
    // Moments come before point loads, the same order of frames that Enter follows. With 10 + 50 +
    // 18 + 30 boxes and the two buttons the walk has 110 stops.
    for (K k : {K::uniform, K::trapezoid, K::moment, K::point})
        for (int r = 0; r < Load_box_rows(k); ++r)
            for (int c = 0; c < Load_box_columns(k); ++c) expected.push_back(w.Box(k, c, r));
    expected.push_back(w.Cmd_last_clear);
    expected.push_back(w.Cmdok);

    std::vector<QWidget*> walked;
    QWidget* start = w.Box(K::uniform, 0, 0);
    QWidget* next = start;
    // The focus chain is a ring that also holds widgets without Tab focus, such as frames and
    // labels; these are skipped. The limit of 500 ends the walk if the chain collects stops
    // without coming back to the start.
    do {
        if ((next->focusPolicy() & Qt::TabFocus) && next->window() == &w) walked.push_back(next);
        next = next->nextInFocusChain();
    } while (next != start && walked.size() < 500);
    EXPECT_EQ(walked, expected);
}

// --- windows shown offscreen --------------------------------------------------------

class Load_window_keys : public Load_window_test {};

TEST_F(Load_window_keys, EnterInEmptySpanBoxesRunsFrameByFrameToOkWithoutPressingIt) {
    Load_window& w = frm_V_egenlast();
    Show_active(w);
    // Starts in the third row to show that an empty span box leaves the frame at once, without
    // visiting the rows below it.
    Focus(B(G::G, K::uniform, 0, 2));
    Enter(Focused());
    EXPECT_EQ(Focused(), B(G::G, K::trapezoid, 0, 0));
    Enter(Focused());
    EXPECT_EQ(Focused(), B(G::G, K::moment, 0, 0));
    Enter(Focused());
    EXPECT_EQ(Focused(), B(G::G, K::point, 0, 0));
    Enter(Focused());
    EXPECT_EQ(Focused(), w.Cmdok);
    EXPECT_TRUE(w.isVisible());
    // Neither counter can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(form.mode1_clicks + services_fake.redraws, 0);  // nothing was read
}

TEST_F(Load_window_keys, EnterWalksTheBoxesOfARowThenTheNextRowAndFrame) {
    Load_window& w = frm_V_nyttelast();
    Show_active(w);
    struct Step {
        Text_box* from;
        QWidget* to;
    };
    const G q = G::Q1;
    // Just an empty span box jumps to the next frame. The boxes left here are value boxes, and
    // Enter moves on from them box by box even though they are empty.
    for (const Step& s : {
             Step{B(q, K::trapezoid, 1, 3), B(q, K::trapezoid, 2, 3)},  // q1 -> q2
             Step{B(q, K::trapezoid, 2, 3), B(q, K::trapezoid, 3, 3)},  // q2 -> x1
             Step{B(q, K::trapezoid, 3, 3), B(q, K::trapezoid, 4, 3)},  // x1 -> x2
             Step{B(q, K::trapezoid, 4, 3), B(q, K::trapezoid, 0, 4)},  // x2 -> next row
             Step{B(q, K::trapezoid, 4, 9), B(q, K::moment, 0, 0)},     // last row -> moments
             Step{B(q, K::uniform, 1, 2), B(q, K::uniform, 0, 3)},
             Step{B(q, K::uniform, 1, 4), B(q, K::trapezoid, 0, 0)},
             Step{B(q, K::moment, 1, 1), B(q, K::moment, 2, 1)},
             Step{B(q, K::moment, 2, 5), B(q, K::point, 0, 0)},
             Step{B(q, K::point, 1, 9), B(q, K::point, 2, 9)},
             Step{B(q, K::point, 2, 8), B(q, K::point, 0, 9)},
             Step{B(q, K::point, 2, 9), w.Cmdok},
         }) {
        SCOPED_TRACE(s.from->objectName().toStdString() + " " + std::to_string(s.from->property("index").toInt()));
        Focus(s.from);
        Enter(s.from);
        EXPECT_EQ(Focused(), s.to);
        EXPECT_TRUE(s.from->text().isEmpty());  // Enter typed nothing
    }
    // A filled span box goes to its row's first value box, whatever the frame.
    for (K k : {K::uniform, K::trapezoid, K::moment, K::point}) {
        Focus(B(q, k, 0, 1));
        Type(Focused(), "1");
        Enter(Focused());
        EXPECT_EQ(Focused(), B(q, k, 1, 1));
        EXPECT_EQ(T(q, k, 0, 1), "1");
    }
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Load_window_keys, TabActsLikeEnterAndOtherKeysAreTyped) {
    Show_active(frm_V_egenlast());
    Focus(B(G::G, K::uniform, 0, 0));
    Key(Focused(), Qt::Key_Tab, QStringLiteral("\t"));
    // In the focus chain the next stop would be the value box of the same row. Landing in the
    // trapezoidal frame shows that the key handler took the Tab as it takes Enter.
    EXPECT_EQ(Focused(), B(G::G, K::trapezoid, 0, 0));
    // The last box of the last row takes ordinary keys like any other.
    Focus(B(G::G, K::point, 2, 9));
    // Enter in this box would move to OK; a digit has to stay in the box and leave the focus where
    // it is.
    Type(Focused(), "7");
    EXPECT_EQ(T(G::G, K::point, 2, 9), "7");
    EXPECT_EQ(Focused(), B(G::G, K::point, 2, 9));
}

TEST_F(Load_window_keys, EnterPressesOkOnlyWhenOkHasTheFocusAndNeverRemoveAllLoads) {
    Load_window& w = frm_V_egenlast();
    Put_row(G::G, K::uniform, 0, {"1", "2.00"});
    Put_row(G::Q1, K::uniform, 0, {"1", "4.00"});
    Show_active(w);

    // This part comes first because OK hides the window. Enter on the focused clear button must
    // leave the rows alone.
    Focus(w.Cmd_last_clear);
    Enter(w.Cmd_last_clear);
    EXPECT_EQ(T(G::G, K::uniform, 0, 0), "1");  // nothing removed
    EXPECT_TRUE(w.isVisible());

    Focus(w.Cmdok);
    Enter(w.Cmdok);
    EXPECT_FALSE(w.isVisible());  // OK pressed: the rows are valid
    // One row was put in the G window, and the row in the Q1 window is not counted here.
    EXPECT_EQ(antE_j, 1);
}

TEST_F(Load_window_keys, ClosingOnlyHidesTheWindowAndKeepsItsRows) {
    Load_window& w = frm_V_nyttelast();
    // The row has to be valid, with 2.00 inside the 5 m span: closing takes the rows over as OK
    // does, and a refused row would keep the window open.
    Put_row(G::Q1, K::point, 0, {"1", "10.00", "2.00"});
    Show_active(w);
    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    // The same address shows that the window was hidden and not rebuilt, so pointers to it and to
    // its boxes stay valid.
    EXPECT_EQ(Existing_load_window(G::Q1), &w);
    EXPECT_EQ(T(G::Q1, K::point, 1, 0), "10.00");
    Show_active(w);
    EXPECT_EQ(T(G::Q1, K::point, 2, 0), "2.00");
}

TEST_F(Load_window_keys, ActivationSetsTheCaptionsOfTheLanguage) {
    Load_window& g = frm_V_egenlast();
    Load_window& q1 = frm_V_nyttelast();
    lang = "Eng";
    // Called directly, so the captions are checked without showing the windows. Changing lang
    // alone does not touch them; they are set on activation.
    g.Form_Activate();
    EXPECT_EQ(g.windowTitle(), "Permanent loads (G)");
    EXPECT_EQ(g.Cmd_last_clear->text(), "Remove all loads");
    EXPECT_EQ(g.Fra_trap->title(), "Trapezoidal loads (kN/m, m)");
    EXPECT_EQ(g.Lblf_p->text(), " Span");

    for (const char* code : {"Nor", "Swe"}) {  // any code but "Eng" is Norwegian
        lang = code;
        g.Form_Activate();
        // The Q1 window has its own caption texts, not those of G with another title, so they are
        // compared with literals of their own.
        q1.Form_Activate();
        EXPECT_EQ(g.windowTitle(), "Permanente laster (G)");
        EXPECT_EQ(g.Fra_mom->title(), "Moment laster (kNm, m)");
        EXPECT_EQ(g.Fra_jevn->title(), "Jevn fordelte laster (kN/m)");
        EXPECT_EQ(q1.windowTitle(), "Variabel last (Q1)");
        EXPECT_EQ(q1.Cmd_last_clear->text(), "Fjern alle laster");
        EXPECT_EQ(q1.Fra_mom->title(), "Moment laster (kNm ,m)");
        EXPECT_EQ(q1.Fra_jevn->title(), "Jevn fordelte laster kN/m)");
        EXPECT_EQ(q1.Fra_punkt->title(), "Punkt laster (kN, m)");
        EXPECT_EQ(q1.Lblf_j->text(), " Felt");
    }
    // Shown, the window is activated and takes the language in force.
    lang = "Eng";
    Show_active(frm_V_nyttelast_2());
    EXPECT_EQ(frm_V_nyttelast_2().windowTitle(), "Variable loads (Q2)");
    EXPECT_EQ(frm_V_nyttelast_2().Fra_punkt->title(), "Point loads (kN, m)");
}

}  // namespace
