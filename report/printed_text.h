#pragma once
// Texts of the printed blocks: a text placed with its top-left corner at a
// point, numbers in the report's patterns (always with a decimal point, as
// the printed report is read the same on every system), and numbers
// right-aligned at an edge.

#include <QString>
#include <string_view>

class Canvas;

// The number in a format pattern, with "." as the decimal point. A float (a
// result or an input of the data model) is rounded on the 6 digits it holds.
QString Report_number(double value, std::string_view pattern);
QString Report_number(float value, std::string_view pattern);
QString Report_number(int value, std::string_view pattern);
// A whole number printed without a pattern: a blank (a minus when it is
// negative), the digits and a blank (" 1 ").
QString Plain_number(int value);

// Prints text with its top-left corner at (x, y); the printer's current
// position moves to the start of the next line.
void Print_at(Canvas& printer, double x, double y, const QString& text);
// Prints text at y so that measured (in the current font) ends at the edge:
// text starts at edge minus the width of measured.
void Print_right_aligned(Canvas& printer, double edge, double y, const QString& text, const QString& measured);

// The report's font: name ("Times New Roman" for the tables and headings,
// "Arial" for the page header) at size, bold as asked and the further
// heading style off.
void Set_table_font(Canvas& printer, double size, bool bold, const QString& name = QStringLiteral("Times New Roman"));

// The text of the report's language: eng for "Eng", nor for "Nor", nothing
// for another language code.
QString In_language(const char* eng, const char* nor);
