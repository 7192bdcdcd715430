// The section-values window on the start-up project: loaded hidden by the
// first analysis, one column of values per span, emptied columns when spans
// go, "0.000E+00" for zero, open beside the main window while the analysis
// runs on, empty after an analysis that stopped, unloaded by its OK.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/sections.h"
#include "common/format.h"
#include "platform/main_window_size.h"
#include "tests/mainwindow/beam_input_fixture.h"
#include "tests/support/ui/test_output.h"
#include "views/frm_section_props.h"

namespace {

class Section_props_test : public Beam_input_test {
protected:
    Section_props_window& Window() {
        Section_props_window* w = Existing_section_props_window();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The three value cells of span column index 0..4.
    std::array<std::string, 3> Column(int index) {
        Section_props_window& w = Window();
        return {w.Lbl_iyy_val[index]->text().toStdString(), w.Lbl_wyy_val[index]->text().toStdString(),
                w.Lbl_azz_val[index]->text().toStdString()};
    }
    static std::array<std::string, 3> Values_of(int span) {
        return {Format(iyy_span[span], "0.000E+00"), Format(wyy_span[span], "0.000E+00"),
                Format(azz_span[span], "0.000E+00")};
    }
    void Expect_columns_filled(int spans) {
        for (int i = 0; i < 5; ++i) {
            if (i < spans) {
                EXPECT_EQ(Column(i), Values_of(i + 1)) << "span " << i + 1;
                EXPECT_FALSE(Column(i)[0].empty());
            } else {
                EXPECT_EQ(Column(i), (std::array<std::string, 3>{"", "", ""})) << "span " << i + 1;
            }
            EXPECT_EQ(Window().Lblfelt_prop[i]->text().toStdString(), std::to_string(i + 1));
        }
    }
};

TEST_F(Section_props_test, TheFirstAnalysisLoadsItHiddenWithTwoColumns) {
    Section_props_window& w = Window();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.parentWidget(), form.get());
    Expect_columns_filled(2);
    EXPECT_EQ(w.Lblfeltprop->text(), "Felt nr");
    EXPECT_EQ(w.Lbl_iyy->text(), "Iy-y");
    EXPECT_EQ(w.Lbl_wyy->text(), "Wy-y");
    EXPECT_EQ(w.Lbl_azz->text(), "Az-z");
    // A value in the "0.000E+00" form: one digit, three decimals, exponent.
    const std::string iyy = Column(0)[0];
    ASSERT_EQ(iyy.size(), 9u) << iyy;
    EXPECT_EQ(iyy[1], '.');
    EXPECT_EQ(iyy.substr(5, 2), "E+");
}

TEST_F(Section_props_test, StaysOpenBesideTheMainWindowAndFollowsEveryAnalysis) {
    form->Cmd_tverrsnitt->click();
    Settle();
    Section_props_window& w = Window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(w.parentWidget(), form.get());
    EXPECT_EQ(w.windowTitle(), "Section properties");
    EXPECT_EQ(w.Fra_Iyy_Wyy->title(), "(mm4), (mm3), (mm2)");

    const QString file = Output_folder() + "/section_properties_start_up.png";
    EXPECT_TRUE(w.grab().save(file, "PNG")) << file.toStdString();

    // The main window still takes input: more spans, then fewer.
    Choose_spans(4);
    ASSERT_EQ(nspans, 4);
    EXPECT_EQ(Existing_section_props_window(), &w);
    EXPECT_TRUE(w.isVisible());
    Expect_columns_filled(4);
    Choose_spans(3);
    ASSERT_EQ(nspans, 3);
    Expect_columns_filled(3);
}

TEST_F(Section_props_test, ZeroShowsInTheExponentForm) {
    iyy_span[1] = 0.0f;
    Write_section_prop_labels(Services_section_prop_writer(), true);
    EXPECT_EQ(Column(0)[0], "0.000E+00");
}

// A span length refused: the analysis stops; the cells are emptied, and an
// activation does not bring the old values back.
TEST_F(Section_props_test, AStoppedAnalysisEmptiesEveryCell) {
    form->Cmd_tverrsnitt->click();
    Settle();
    span_input_error = true;
    Run_calculation();
    Expect_columns_filled(0);
    Window().Form_Activate();
    Expect_columns_filled(0);
    span_input_error = false;
    Run_calculation();
    Window().Form_Activate();
    Expect_columns_filled(2);
}

TEST_F(Section_props_test, CaptionByLanguageAtActivation) {
    Section_props_window& w = Window();
    lang = "Nor";
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), "Tverrsnittsverdier ");
    EXPECT_EQ(w.Lblfeltprop->text(), "Felt nr");
    EXPECT_EQ(w.Lbl_iyy->text(), "Iy-y");
    lang = "Eng";
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), "Section properties");
}

// Cells 1030 x 310 twips, 1020 and 300 apart: neighbours share a border line.
TEST_F(Section_props_test, CellsShareTheirBorders) {
    Section_props_window& w = Window();
    const QSize main = form->frameGeometry().size();
    // The outer size: the window and the frame that the main window has.
    EXPECT_NEAR(w.width() + Window_frame_extra().width(), 0.45 * main.width(), 1);
    EXPECT_NEAR(w.height() + Window_frame_extra().height(), 0.25 * main.height(), 1);
    const QRect corner = w.Lblfeltprop->geometry();
    EXPECT_EQ(corner.width(), 69);
    EXPECT_EQ(corner.height(), 21);
    for (int i = 0; i < 5; ++i) {
        const QRect header = w.Lblfelt_prop[i]->geometry();
        EXPECT_EQ(header.left(), corner.left() + 68 * (i + 1)) << i;
        EXPECT_EQ(header.top(), corner.top());
        EXPECT_EQ(w.Lbl_azz_val[i]->geometry().top(), corner.top() + 60);
        EXPECT_EQ(w.Lbl_azz_val[i]->geometry().left(), header.left());
    }
    EXPECT_EQ(w.Lbl_wyy->geometry().top(), corner.top() + 40);
    // The table fits in its frame.
    EXPECT_LE(w.Lblfelt_prop[4]->geometry().right(), w.Fra_Iyy_Wyy->width());
    EXPECT_LE(w.Lbl_azz->geometry().bottom(), w.Fra_Iyy_Wyy->height());
}

TEST_F(Section_props_test, OkUnloadsItAndTheNextAnalysisLoadsItHidden) {
    form->Cmd_tverrsnitt->click();
    Settle();
    Window().Cmd_ok->click();
    Settle();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Existing_section_props_window(), nullptr);
    Run_calculation();
    ASSERT_NE(Existing_section_props_window(), nullptr);
    EXPECT_FALSE(Window().isVisible());
    Expect_columns_filled(2);
}

}  // namespace
