// A result too long for its cell or label is written "0.00E+00": never cut
// and never over its neighbour; what fits, and what is no number, stays.

#include "platform/number_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <cstdlib>

#include "common/number_text.h"
#include "mainwindow/frm_main.h"
#include "platform/grid.h"
#include "platform/style.h"

namespace {

// The room is the exact width of "-12345.6", so the first case tests the boundary: a text just as
// wide as its room stays as it is. 12475012500.0 is wider and becomes 1.25E+10, its 1.2475 rounded
// to two decimals.
TEST(Number_fit, ANumberTooWideForItsRoomIsWrittenWithAnExponent) {
    const QFontMetrics metrics(Program_font("Arial", 8));
    const int room = metrics.horizontalAdvance("-12345.6");
    struct Case {
        const char* text;
        bool comma;
        const char* fitted;
    };
    const Case cases[] = {
        {"-12345.6", false, "-12345.6"},
        {"12475012500.0", false, "1.25E+10"},
        {"-12475012500.0", false, "-1.25E+10"},
        {"12475012500,0", true, "1,25E+10"},
        {"Span no. too long for it", false, "Span no. too long for it"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The exponent form takes its decimal sign from this global, so it is set before each call
        // and put back after the loop for the tests that follow.
        decimal_comma = c.comma;
        EXPECT_EQ(Fitting_number_text(c.text, metrics, room).toStdString(), c.fitted);
    }
    decimal_comma = false;
}

TEST(Number_fit, AGridCellTooNarrowTakesTheExponentForm) {
    Grid grid;
    grid.Set_size(4, 3, 1);
    // 900 twips at 15 to the pixel; "12.9" fits in that, the eleven-digit number does not.
    grid.Set_col_width(1, 900);  // 60 pixels
    grid.Set_text(2, 1, "12.9");
    grid.Set_text(3, 1, "-12475012500.0");
    EXPECT_EQ(grid.Text(2, 1), "12.9");
    EXPECT_EQ(grid.Text(3, 1), "-1.25E+10");
}

// The stress table of the main window: a moment of a 999 m span under
// 100000 kN/m stays in its column.
TEST(Number_fit, AStressLabelKeepsItsPlace) {
    Apply_program_style(*qApp);
    frmMain form;
    form.show();
    // Pending show and layout events run first, so the geometry read below is the settled one.
    QApplication::processEvents();
    const char* values[][2] = {{"Lblmom_min", "-6238762500.0"}, {"Lblsigma_min", "-12477525.0"},
                               {"Lblmom_max", "12475012500.0"}, {"Lblsigma_max", "24950025.0"},
                               {"Lblshear", "-49950000.0"},     {"Lbltau", "99900.0"}};
    for (const auto& v : values) {
        auto* label = qobject_cast<QLabel*>(form.Control(v[0], 0));
        ASSERT_NE(label, nullptr) << v[0];
        // Taken before the text is set, so a label that grows or moves with its text is noticed.
        const QRect place = label->geometry();
        form.Set_text(v[0], 0, v[1]);
        EXPECT_EQ(label->geometry(), place) << v[0];
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), place.width()) << v[0];
    }
    form.Set_text("Lblbj", 0, "1");
    // The picture is saved only when the variable names a folder; no check depends on it.
    const char* folder = std::getenv("VEXO_TEST_OUTPUT");
    if (folder && *folder)
        form.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("stress_table_at_limits.png"));
}

}  // namespace
