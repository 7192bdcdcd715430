/*
 * Formats numbers as text and places text on a Canvas for the report's printed blocks.
 * Set_table_font has to come before Print_right_aligned, because the starting point depends on a
 * text width measured in the current font.
 */
#include "report/printed_text.h"

#include "analysis/data_model.h"
#include "common/format.h"
#include "platform/canvas.h"

QString Report_number(double value, std::string_view pattern) {
    return QString::fromStdString(Format(value, pattern, '.'));
}

// Hands the float on unwidened; through the double overload 0.1f would arrive as 0.10000000149.
QString Report_number(float value, std::string_view pattern) {
    return QString::fromStdString(Format(value, pattern, '.'));
}

QString Report_number(int value, std::string_view pattern) {
    return QString::fromStdString(Format(value, pattern, '.'));
}

// A sign or blank always leads, so 7 and -7 take the same number of characters.
QString Plain_number(int value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(value < 0 ? -value : value) +
           QStringLiteral(" ");
}

void Print_at(Canvas& printer, double x, double y, const QString& text) {
    printer.Set_current(x, y);
    printer.Print(text);
}

// With edge 100 and a measured width of 12, text starts at 88, whatever its own width is.
void Print_right_aligned(Canvas& printer, double edge, double y, const QString& text, const QString& measured) {
    Print_at(printer, edge - printer.Text_width(measured), y, text);
}

void Set_table_font(Canvas& printer, double size, bool bold, const QString& name) {
    printer.Set_font_name(name);
    printer.Set_font_size(size);
    printer.Set_font_bold(bold);
    printer.Set_font_italic(false);
}

QString In_language(const char* eng, const char* nor) {
    return Is_english() ? QString::fromUtf8(eng) : Is_norwegian() ? QString::fromUtf8(nor) : QString();
}
