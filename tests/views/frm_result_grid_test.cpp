// The window of results along the beam on the start-up project: the values
// of the two 5 m spans against the closed-form results of a two-span beam
// under a uniform load, the span number kept in view while scrolling, the
// captions by language, copying to the clipboard, an analysis that stopped
// on an input error, and grabs of the window into the test output folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTableWidget>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "common/format.h"
#include "platform/grid.h"
#include "platform/main_window_size.h"
#include "tests/mainwindow/beam_input_fixture.h"
#include "tests/support/core/case_name.h"
#include "tests/support/ui/test_output.h"
#include "views/frm_result_grid.h"
#include "views/result_grid.h"

namespace {

class Result_grid_window_test : public Beam_input_test {
protected:
    void Open() {
        window = std::make_unique<Result_grid_window>(form.get());
        window->show();
        Settle();
        window->Form_Activate();
    }
    void TearDown() override {
        window.reset();
        Beam_input_test::TearDown();
    }
    std::string Cell(int r, int c) const { return window->grid->Text(r, c).toStdString(); }
    // Rows 4.. whose column 0 holds a number.
    std::set<int> Numbered_rows() const {
        std::set<int> rows;
        for (int r = 4; r < window->grid->Rows(); ++r)
            if (!window->grid->Text(r, 0).isEmpty()) rows.insert(r);
        return rows;
    }
    std::unique_ptr<Result_grid_window> window;
};

// Two equal spans L under q on three rollers: end reactions 3qL/8, middle
// 10qL/8, support moment qL²/8 (hogging, shown positive), shear 3qL/8 at the
// ends and 5qL/8 at the middle support; in the span M(x) = 3qLx/8 - qx²/2
// (sagging, shown negative) and V(x) = 3qL/8 - qx. q is the ULS load of
// 6.10a, G 2.0 and Q1 4.0 kN/m with their factors. The mid-span deflection
// of each span is w L^4 / (192 EI) under the SLS load w.
TEST_F(Result_grid_window_test, StartUpBeamShowsTheClosedFormResults) {
    ASSERT_EQ(nspans, 2);
    ASSERT_FALSE(self_weight_on);
    ASSERT_EQ(load_mode, 1);
    EXPECT_FLOAT_EQ(lf.lf_g_610a, 1.35f);
    EXPECT_FLOAT_EQ(lf.lf_q1_610a, 1.05f);  // 1.5 x psi0 0.7
    // L = 5 m, q = 1.35 x 2.0 + 1.05 x 4.0 = 6.9 kN/m.
    Open();

    ASSERT_EQ(window->grid->Rows(), 27);
    // Reactions in grey: node 1 row 4, node 2 the separating row 15, node 3 row 26.
    EXPECT_EQ(Cell(4, 6), "12.9");   // 3qL/8 = 12.94
    EXPECT_EQ(Cell(15, 6), "43.1");  // 10qL/8 = 43.125, just below in single precision
    EXPECT_EQ(Cell(26, 6), "12.9");
    for (int r : {4, 15, 26}) {
        EXPECT_EQ(Cell(r, 7), "0.0") << r;
        EXPECT_EQ(Cell(r, 8), "0.0") << r;  // rollers carry no moment
        EXPECT_EQ(Cell(r, 9), "0.0") << r;
    }
    // The inner support moment at the end of span 1 and the start of span 2.
    EXPECT_EQ(Cell(14, 4), "21.6");  // qL²/8 = 21.56
    EXPECT_EQ(Cell(16, 4), "21.6");
    EXPECT_EQ(Cell(14, 5), "0.0");
    // Shear at the span ends.
    EXPECT_EQ(Cell(4, 2), "12.9");
    EXPECT_EQ(Cell(14, 3), "-21.6");  // 5qL/8 = 21.56
    EXPECT_EQ(Cell(16, 2), "21.6");
    EXPECT_EQ(Cell(26, 3), "-12.9");
    // Span 1 at its tenths: M(x) = 12.9375 x - 3.45 x² (sagging up to x = 3.75,
    // shown negative), V(x) = 12.9375 - 6.9 x.
    struct Tenth {
        const char *x, *m_min, *v_max, *v_min;
    };
    const Tenth tenths[] = {
        {"0.500", "-5.6", "9.5", ""},   {"1.000", "-9.5", "6.0", ""},    {"1.500", "-11.6", "2.6", ""},
        {"2.000", "-12.1", "", "-0.9"}, {"2.500", "-10.8", "", "-4.3"},  {"3.000", "-7.8", "", "-7.8"},
        {"3.500", "-3.0", "", "-11.2"}, {"4.000", nullptr, "", "-14.7"}, {"4.500", nullptr, "", "-18.1"},
    };
    for (int k = 1; k <= 9; ++k) {
        const Tenth& e = tenths[k - 1];
        const int r = 4 + k;
        SCOPED_TRACE(e.x);
        EXPECT_EQ(Cell(r, 1), e.x);
        if (e.m_min) {
            EXPECT_EQ(Cell(r, 5), e.m_min);
            EXPECT_EQ(Cell(r, 4), "");
        }
        if (*e.v_max) {
            EXPECT_EQ(Cell(r, 2), e.v_max);
        }
        if (*e.v_min) {
            EXPECT_EQ(Cell(r, 3), e.v_min);
        }
        EXPECT_EQ(Cell(r, 10), "");  // no upward deflection
    }
    // Mid-span deflection, mm: w = 1.0 x 2.0 + 1.0 x 4.0 kN/m on the I-section
    // 300 x 25 / 200 x 15 / 600 x 12 (I = 9.628e8 mm4 about its centroid at
    // 372.3 mm), EI = 2.022e5 kNm2: 6 x 5^4 / (192 EI) = 0.097 mm.
    EXPECT_FLOAT_EQ(lf.lf_g_sls, 1.0f);
    EXPECT_FLOAT_EQ(lf.lf_q1_sls, 1.0f);
    EXPECT_EQ(Cell(9, 11), "-0.1");
    EXPECT_EQ(Cell(21, 11), "-0.1");

    const QString file = Output_folder() + "/result_grid_start_up.png";
    EXPECT_TRUE(window->grab().save(file, "PNG")) << file.toStdString();
}

struct Scroll_case {
    const char* name;
    int spans;
    std::vector<int> tops;   // scrolled to, in this order
    std::set<int> numbered;  // rows with a number in column 0 afterwards
    int top_row_number;      // the number at the last top row, 0: none
};

const Scroll_case scroll_cases[] = {
    {"one row down", 2, {5}, {4, 5, 16}, 1},
    {"single steps then further", 2, {5, 6, 7, 10}, {4, 10, 16}, 1},
    {"into span 2 and back", 2, {10, 18, 8}, {4, 8, 16}, 1},
    {"separating row on top", 2, {10, 15}, {4, 16}, 0},
    {"back to the top", 2, {9, 4}, {4, 16}, 1},
    {"five spans into span 5", 5, {20, 40, 53}, {4, 16, 28, 40, 52, 53}, 5},
};

class Result_grid_scroll : public Result_grid_window_test, public ::testing::WithParamInterface<Scroll_case> {};

TEST_P(Result_grid_scroll, KeepsTheSpanNumberInView) {
    const Scroll_case& c = GetParam();
    if (c.spans != 2) Choose_spans(c.spans);
    ASSERT_EQ(nspans, c.spans);
    Open();
    for (int top : c.tops) {
        window->grid->Set_top_row(top);
        ASSERT_EQ(window->grid->Top_row(), top);
    }
    EXPECT_EQ(Numbered_rows(), c.numbered);
    const int top = c.tops.back();
    EXPECT_EQ(Cell(top, 0), c.top_row_number ? std::to_string(c.top_row_number) : "");
    for (int s = 1; s <= c.spans; ++s) EXPECT_EQ(Cell(grid_first_row[s], 0), std::to_string(s));

    if (c.spans == 5) {
        const QString file = Output_folder() + "/result_grid_five_spans_span_5.png";
        EXPECT_TRUE(window->grab().save(file, "PNG")) << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Result_grid_scroll, ::testing::ValuesIn(scroll_cases), test_cases::Case_name);

TEST_F(Result_grid_window_test, CaptionsFollowTheLanguageAtActivation) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Results along the beam");
    EXPECT_EQ(window->FraMaxMin->title(), "Max. and Min. forces and deformations");
    EXPECT_EQ(Cell(1, 0), "Span");
    lang = "Nor";
    window->Form_Activate();
    EXPECT_EQ(window->windowTitle(), "Resultater langs bjelken");
    EXPECT_EQ(window->FraMaxMin->title(), "Maks. og Min. krefter og deformasjoner");
    EXPECT_EQ(Cell(1, 0), "Felt");
    lang = "Eng";
}

TEST_F(Result_grid_window_test, IsSizedFromTheMainWindow) {
    Open();
    const QSize main = form->frameGeometry().size();
    // The outer size: the window and the frame that the main window has.
    EXPECT_NEAR(window->width() + Window_frame_extra().width(), 0.6 * main.width(), 1.0);
    EXPECT_NEAR(window->height() + Window_frame_extra().height(), main.height() / 2.2, 1.0);
    EXPECT_NEAR(window->FraMaxMin->width(), 0.98 * (window->width() + Window_frame_extra().width()), 1.0);
    EXPECT_NEAR(window->grid->width(), 0.98 * window->FraMaxMin->width(), 1.0);
}

// Rows 4 and 5, columns 1 to 3, as a spreadsheet takes them.
TEST_F(Result_grid_window_test, SelectedCellsCopyAsTabSeparatedText) {
    Open();
    window->grid->Select(4, 1, 5, 3);
    const QString expected = window->grid->Text(4, 1) + "\t" + window->grid->Text(4, 2) + "\t" +
                             window->grid->Text(4, 3) + "\n" + window->grid->Text(5, 1) + "\t" +
                             window->grid->Text(5, 2) + "\t\n";
    EXPECT_EQ(expected, "0.000\t12.9\t0.0\n0.500\t9.5\t\n");
    QApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(window->grid->Scrolling_table(), &copy);
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

// A span length refused: the analysis stops, and the grid shows its layout
// and no value of the beam before the change.
TEST_F(Result_grid_window_test, AStoppedAnalysisLeavesEveryValueEmpty) {
    Open();
    ASSERT_EQ(Cell(15, 6), "43.1");
    span_input_error = true;
    Run_calculation();
    window->Form_Activate();
    ASSERT_EQ(window->grid->Rows(), 27);
    for (int r = 4; r < 27; ++r)
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(Cell(r, c), "") << r << " " << c;
    span_input_error = false;
}

}  // namespace
