#pragma once
// The labels of the printed plots (values, zero points, ratios, load
// magnitudes, node numbers) keep inside the page frame and apart from each
// other as the screen's labels do (views/label_layout.h), in report units:
// a label moves by at most the screen's limit, label_max_shift pixels at
// 96 dpi in millimetres, or is left out.

#include "views/label_layout.h"

// The page frame: the page header and the printed beam span x 15 to 185.
inline constexpr double report_frame_left = 15.0;
inline constexpr double report_frame_right = 185.0;

// The report's label room: the frame from the bottom margin to the top of
// the page, the screen's largest move in millimetres, labels side by side
// 1.5 mm apart.
Label_room Report_label_room();
