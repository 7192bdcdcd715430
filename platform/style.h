#pragma once
// The look of the program: the Fusion style and an 8-point Liberation Sans
// application font. The windows were laid out for Arial and Times New Roman;
// Liberation Sans and Liberation Serif have the same metrics, so every font
// the program names goes through Font_family().

#include <QFont>
#include <QString>

class QApplication;

// Fusion style, the application font, and substitutions so that a QFont
// asked for "Arial" or "Times New Roman" gets its Liberation twin.
void Apply_program_style(QApplication& app);

// "Arial" (any case) -> "Liberation Sans", "Arial Narrow" -> "Liberation Sans
// Narrow", "Times New Roman" -> "Liberation Serif"; any other name is
// returned unchanged.
QString Font_family(const QString& name);

// A font by the program's name for it, in points.
QFont Program_font(const QString& name, double point_size, bool bold = false, bool italic = false);
