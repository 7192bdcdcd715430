// The load window as a whole: leaving it with a refused entry in a box, and
// the placing of its rows inside their frames.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QMouseEvent>
#include <cstdlib>
#include <string>
#include <utility>

#include "tests/loads/load_window_fixture.h"
#include "tests/support/ui/test_output.h"

namespace {

using G = Load_group;
using K = Load_kind;

class Load_window_whole : public Load_window_test {
protected:
    // A press and a release on the button as the mouse delivers them: the
    // focus moves to the button first, then the press arrives.
    static void Mouse_click(QPushButton* button) {
        button->setFocus(Qt::MouseFocusReason);
        const QPointF at(button->width() / 2.0, button->height() / 2.0);
        const QPointF global = button->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &release);
        QApplication::processEvents();
        Focus_events::Flush();
    }
    static void Close_box(QWidget* w) {
        QCloseEvent close;
        QApplication::sendEvent(w, &close);
        QApplication::processEvents();
        Focus_events::Flush();
    }
};

// A value that is no number, typed and then left for OK in any of the ways
// the window offers: the box says so once, keeps the focus and the window
// stays open; the rows are not read over it a second time.
TEST_F(Load_window_whole, ARefusedEntryLeftForOkGivesOneMessage) {
    struct Way {
        const char* name;
        void (*leave)(Load_window&);
    };
    const Way ways[] = {
        {"mouse on OK", [](Load_window& w) { Mouse_click(w.Cmdok); }},
        {"close box", [](Load_window& w) { Close_box(&w); }},
        {"Escape", [](Load_window& w) { Key(w.focusWidget(), Qt::Key_Escape, QStringLiteral("\x1b")); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Load_window& w = frm_V_egenlast();
        Show_active(w);
        // With a uniform load beside the point load, an analysis started now
        // would run to its drawing.
        Put_row(G::G, K::uniform, 0, {"1", "2.00"});
        Put_row(G::G, K::point, 0, {"1", "10.00", "2.00"});
        Text_box* x = B(G::G, K::point, load_col::x, 0);
        Focus(x);
        Retype(x, "abc");
        services_fake.shown.clear();
        services_fake.cleared.clear();
        services_fake.results_drawn = 0;

        way.leave(w);

        EXPECT_EQ(services_fake.shown.size(), 1u);
        ASSERT_FALSE(services_fake.shown.empty());
        EXPECT_EQ(services_fake.shown[0].text, "Input string mismatch ");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(load_input_error);
        EXPECT_EQ(w.focusWidget(), x);
        EXPECT_EQ(services_fake.results_drawn, 0);
        // No analysis was started at all, not even one that stops at the
        // refusal flag: each clears the displacement picture first. The
        // refusal clears it once itself, before its message.
        EXPECT_EQ(services_fake.Cleared("Picdisp"), 1);
        EXPECT_FALSE(w.Cmdok->isDown());

        // Corrected, OK takes the rows over.
        Retype(x, "2");
        Mouse_click(w.Cmdok);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(load_input_error);
        // The same rows once accepted are analysed and drawn (the first time
        // also through the selection of mode 1 that the reading makes).
        EXPECT_GE(services_fake.results_drawn, 1);
        Empty_windows();
    }
}

// Every row of every frame lies whole inside its frame, above the frame's
// lower border, and every frame inside the window; the window with ten
// trapezoidal and ten point rows is written as a picture.
TEST_F(Load_window_whole, EveryRowLiesInsideItsFrame) {
    for (G g : {G::G, G::Q1, G::Q2}) {
        Load_window& w = Load_window_of(g);
        SCOPED_TRACE(w.objectName().toStdString());
        const std::pair<K, QGroupBox*> frames[] = {
            {K::uniform, w.Fra_jevn}, {K::trapezoid, w.Fra_trap}, {K::moment, w.Fra_mom}, {K::point, w.Fra_punkt}};
        for (const auto& [kind, frame] : frames) {
            EXPECT_LE(frame->geometry().bottom(), w.height() - 1) << frame->objectName().toStdString();
            for (int column = 0; column < Load_box_columns(kind); ++column)
                for (int row = 0; row < Load_box_rows(kind); ++row) {
                    const QRect box = w.Box(kind, column, row)->geometry();
                    // Two pixels of the frame's border below the last row.
                    EXPECT_LE(box.bottom(), frame->height() - 3) << frame->objectName().toStdString() << " " << row;
                    EXPECT_LE(box.right(), frame->width() - 3) << frame->objectName().toStdString() << " " << column;
                }
        }
    }
    Load_window& w = frm_V_egenlast();
    for (int row = 0; row < 10; ++row) {
        const std::string span = std::to_string(row % 2 + 1);
        const std::string at = std::to_string(row % 5) + ".00";
        Put_row(G::G, K::trapezoid, row, {span.c_str(), "2.00", "4.50", at.c_str(), "5.00"});
        Put_row(G::G, K::point, row, {span.c_str(), "10.00", at.c_str()});
    }
    Show_active(w);
    QApplication::processEvents();
    const QString path = Output_folder();
    EXPECT_TRUE(w.grab().save(QDir(path).filePath("load_window_ten_rows.png")));
}

}  // namespace
