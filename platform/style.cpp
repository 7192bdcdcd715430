/*
 * Maps the program's font names to Liberation families, by renaming them before a QFont is made
 * and by substitutions for fonts requested under the old name.
 */
#include "platform/style.h"

#include <QApplication>
#include <QStyleFactory>

void Apply_program_style(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Qt turns to a substitute only when the named family is missing, whereas Font_family renames
    // even where Arial is installed.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    app.setFont(Program_font(QStringLiteral("Liberation Sans"), 8));
}

QString Font_family(const QString& name) {
    // Trimmed first, so " arial " matches too; other names also come back without outer spaces.
    const QString n = name.trimmed();
    if (n.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
    if (n.compare(QLatin1String("Arial Narrow"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans Narrow");
    if (n.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return n;
}

QFont Program_font(const QString& name, double point_size, bool bold, bool italic) {
    QFont font(Font_family(name));
    font.setPointSizeF(point_size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
