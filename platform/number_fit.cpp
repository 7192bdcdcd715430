/*
 * Measures a text in pixels and rewrites it in exponent form only when it is too wide and parses
 * as a number.
 */
#include "platform/number_fit.h"

#include <QFontMetrics>
#include <optional>
#include <string>

#include "common/format.h"
#include "common/number_text.h"

QString Fitting_number_text(const QString& text, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(text) <= room) return text;
    // The width above included any padding, so a padded number can be rewritten although its
    // digits alone would fit.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return text;
    // A result as the program writes it: digits, sign, one separator.
    for (const QChar c : trimmed)
        if (!(c.isDigit() || c == '-' || c == '+' || c == '.' || c == ',')) return text;
    std::string number = trimmed.toStdString();
    const std::optional<float> value = Text_to_number(number);
    if (!value) return text;
    return QString::fromStdString(Format(*value, "0.00E+00", Decimal_separator()));
}
