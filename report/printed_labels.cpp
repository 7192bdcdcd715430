#include "report/printed_labels.h"

#include "report/page_breaks.h"
#include "report/report_layout.h"

namespace {

// Pixels of the screen at 96 dpi in millimetres, the report's unit.
constexpr double Screen_mm(double pixels) { return pixels * 25.4 / 96.0; }

// Between two labels side by side: about two blanks of their font, so that
// they read as two numbers (the screen's 3 pixels would print 0.8 mm apart,
// which reads as one).
constexpr double report_label_gap = 1.5;

}  // namespace

Label_room Report_label_room() {
    return {report_frame_left, report_bottom_margin,       report_frame_right,
            page_top,          Screen_mm(label_max_shift), report_label_gap};
}
