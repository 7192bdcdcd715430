#pragma once
// A result written into a cell or label too narrow for it: the number in the
// form "0.00E+00" instead, never cut and never over its neighbour.

#include <QString>

class QFontMetrics;

// text when it fits room pixels in metrics or when it is no number; else
// the number as "0.00E+00" with the separator numbers are shown with.
QString Fitting_number_text(const QString& text, const QFontMetrics& metrics, int room);
