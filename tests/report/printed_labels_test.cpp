// Labels of the printed plots inside the page frame and apart: whole
// reports of crowded beams printed to PDF and read back word by word (every
// page is also rasterised into the build folder to be looked at).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/record_files.h"
#include "platform/dialogs.h"
#include "report/page_header.h"
#include "report/print_menu.h"
#include "report/printed_labels.h"
#include "tests/report/report_words.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/crowded_beams.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"
#include "tests/support/core/worst_case_beam.h"
#include "tests/support/ui/image_canvas.h"
#include "tests/support/ui/test_output.h"

namespace {

using namespace report_tests;

class Printed_labels : public Printed_beam_test {};

TEST_F(Printed_labels, CrowdedReportsKeepEveryWordInsideTheFrameAndApart) {
    struct Case {
        const char* name;
        void (*beam)();
    };
    const Case cases[] = {
        {"five_spans", [] { Worst_case_beam(false); }},
        {"five_spans_concentrated", [] { Worst_case_beam(true); }},
        {"ten_point_loads", Ten_point_loads},
        {"cantilever_tip_load", Cantilever_with_tip_load},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_data_model();
        c.beam();
        Build_calculation_points();
        Run_calculation();
        for (int s = 1; s <= nspans; ++s) span_loaded[s] = true;  // as the load reading leaves them
        const QString pdf = Output_folder() + "/report_crowded_" + c.name + ".pdf";
        Print_detailed_pdf(pdf, Pages::as_png_too);
        const std::vector<Word> words = Words(pdf);
        ASSERT_FALSE(words.empty());
        for (const Word& w : Words_outside_the_frame(words))
            ADD_FAILURE() << "outside: \"" << w.text.toStdString() << "\" p" << w.page << " x " << w.x_min << ".."
                          << w.x_max << " y " << w.y_min;
        for (const auto& [a, b] : Overlapping_words(words))
            ADD_FAILURE() << "over each other: \"" << a.text.toStdString() << "\" and \"" << b.text.toStdString()
                          << "\" p" << a.page << " at " << a.x_min << ", " << a.y_min;
    }
}

// The report's labels move as far as the screen's: 40 pixels at 96 dpi,
// 10.58 mm. A label wanted over a wide one, with the free place beside it
// 10.5 mm away, is placed there (1.5 mm right of it); 10.7 mm away, it is
// left out.
TEST(Printed_label_room, ALabelMovesAtMostTheScreensFortyPixelsInMillimetres) {
    struct Case {
        double move;  // mm to the free place right of the wide label
        bool placed;
    };
    const Case cases[] = {{10.5, true}, {10.7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        test_pictures::Image_canvas picture;
        Canvas& canvas = picture.canvas;
        Set_scale(canvas, 0, 290, 210, 12);  // millimetres of the page
        canvas.Set_font_name("Arial");
        canvas.Set_font_size(7);
        const QString wide = "8.000000000000";
        const double wide_right = 60 + canvas.Text_width(wide);
        ASSERT_TRUE(Print_label_at(canvas, 60, 100, wide, Report_label_room()));
        const double wanted = wide_right + 1.5 - c.move;
        // The free place left of the wide label is farther than either move.
        const double left_place = 60 - 1.5 - canvas.Text_width("5.00");
        ASSERT_GT(wanted - left_place, 11.0);

        const std::size_t drawn = canvas.Calls().size();
        EXPECT_EQ(Print_label_at(canvas, wanted, 100, "5.00", Report_label_room()), c.placed);
        ASSERT_EQ(canvas.Calls().size(), drawn + (c.placed ? 1 : 0));
        if (c.placed) {
            EXPECT_NEAR(canvas.Calls().back().p1.x(), wide_right + 1.5, 1e-3);
        }
    }
}

}  // namespace
