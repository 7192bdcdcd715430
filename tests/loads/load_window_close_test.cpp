// Escape and the close box of a load window. The window has no cancel: its
// boxes are the load input, so leaving it either way takes the rows over as
// OK does. Before, Escape hid the window with rows the analysis never saw,
// and the main window went on showing the results of the old loads.
#include <gtest/gtest.h>

#include <QCloseEvent>

#include "analysis/points.h"
#include "tests/loads/load_window_fixture.h"

namespace {

using G = Load_group;
using K = Load_kind;

class Load_window_leaving : public Load_window_test {
protected:
    void SetUp() override {
        Load_window_test::SetUp();
        // Two 5 m steel spans on rollers with one general section: only the
        // loads can block the analysis.
        Set_test_beam({5.0f, 5.0f});
        Init_span_points(nxtot_s, 50, xl_s);
        Init_span_points(nxplot_s, 10, xplot_s);
        section_type = "Generell";
        for (int s = 0; s <= 5; ++s) {
            iyy_generell[s] = 8.0e7f;
            wyy_generell[s] = 5.0e5f;
            azz_generell[s] = 2.0e3f;
            a_generell[s] = 5.0e3f;
        }
        same_all_generell = true;
        emod = 210000.0;
        density = 7850.0f;
        annex = "Euc";
        equation = "610a";
        env_m_min = {};
        env_m_max = {};
        form.values["Opt_loadcomb1"] = true;
    }

    // The moment over the inner support as the analysis left it (kNm).
    static double Inner_support_moment() { return env_m_min[1][2] + env_m_max[1][2]; }

    static void Escape(QWidget* w) { Key(w, Qt::Key_Escape, QStringLiteral("\x1b")); }
    static void Close_box(QWidget* w) {
        QCloseEvent close;
        QApplication::sendEvent(w, &close);
        QApplication::processEvents();
        Focus_events::Flush();
    }
};

// G 4 kN/m on both 5 m spans, typed and left with Escape or the close box:
// the window hides and the analysis runs on the new rows: over the inner
// support 1.35 q L^2 / 8 = 1.35 * 4 * 25 / 8 = 16.875 kNm.
TEST_F(Load_window_leaving, EscapeAndTheCloseBoxTakeTheRowsOverAsOk) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        Empty_windows();
        env_m_min = {};
        env_m_max = {};
        services_fake = Load_window_test_services{};
        Load_window& w = frm_V_egenlast();
        Show_active(w);
        Focus(B(G::G, K::uniform, 0, 0));
        Type(Focused(), "1");
        Enter(Focused());
        Type(Focused(), "4");
        Enter(Focused());
        Type(Focused(), "2");
        Enter(Focused());
        Type(Focused(), "4");  // still being edited when the window is left
        escape ? Escape(Focused()) : Close_box(&w);

        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(load_input_error);
        EXPECT_EQ(T(G::G, K::uniform, 1, 1), "4.00");
        EXPECT_EQ(antE_j, 2);
        EXPECT_EQ(services_fake.results_drawn, 1);
        EXPECT_NEAR(std::fabs(Inner_support_moment()), 1.35 * 4 * 25 / 8, 0.01);
    }
}

// A refused row keeps the window open whichever way the user tries to leave
// it, and no analysis runs on it.
TEST_F(Load_window_leaving, ARefusedRowKeepsTheWindowOpenOnEscapeAndTheCloseBox) {
    Load_window& w = frm_V_egenlast();
    Put_row(G::G, K::point, 0, {"1", "10.00", "6.00"});  // beyond the 5 m span
    Show_active(w);

    Escape(w.Cmdok);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(load_input_error);
    ASSERT_EQ(services_fake.shown.size(), 1u);
    EXPECT_EQ(services_fake.shown[0].text, "c > lenght of span");

    Close_box(&w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(services_fake.shown.size(), 2u);
    EXPECT_EQ(services_fake.results_drawn, 0);
    EXPECT_EQ(T(G::G, K::point, 2, 0), "6.00");
}

}  // namespace
