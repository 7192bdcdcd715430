#pragma once
// The framed title block at the top of every report page: the program's
// title with the national annex, its version and description, the project
// and identification texts, the page number, the project file and the date
// and time of printing. 170 x 19 units with its top-left corner at (x, y).

#include <QDateTime>
#include <cstdint>
#include <functional>

class Canvas;

// Prints the header at (x, y) with the page number page; leaves the printer
// with Arial 7 regular and the pen width 6. None of the arguments changes.
// Texts that would run past their cell (a long project name, identification
// or file path) are printed smaller, down to 6 points, and shortened in the
// middle with an ellipsis when that is not enough.
void Print_page_header(Canvas& printer, float& x, float& y, int16_t& page);

// The date and time the header prints; the system clock unless a test sets
// another.
inline std::function<QDateTime()> report_clock;

// text as it fits into width units of the printer's current font: printed
// smaller in half points down to min_size, then shortened in the middle.
// Leaves the font size at the size it chose.
QString Fit_text(Canvas& printer, const QString& text, double width, double min_size);
