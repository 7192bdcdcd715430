#include "report/page_header.h"

#include <QLocale>
#include <QString>

#include "analysis/data_model.h"
#include "platform/canvas.h"
#include "report/printed_text.h"

namespace {

struct Header_texts {
    QString title, suffix, version, description, maker;
    QString project, page, identification, file, date, time;
};

Header_texts Texts() {
    Header_texts t;
    const QString version = QString::fromStdString(version_text);
    if (Is_english()) {
        t.title = annex == "Use" ? QStringLiteral("Vexo") : QStringLiteral("Vexo EC");
        if (annex == "Swe")
            t.suffix = QStringLiteral("+ NA/Sweden");
        else if (annex == "Nor")
            t.suffix = QStringLiteral("+ NA/Norway");
        else if (annex == "Fin")
            t.suffix = QStringLiteral("+ NA/Finland");
        else if (annex == "Den")
            t.suffix = QStringLiteral("+ NA/Denmark");
        else if (annex == "Uk ")
            t.suffix = QStringLiteral("+ NA/United Kingdom");
        t.version = QStringLiteral("Version  ") + version;
        t.description = QStringLiteral("Structural analysis of a continuous beam.");
        t.maker = QStringLiteral("Beams of 1 to 5 spans after EN 1990.");
        t.project = QStringLiteral("Project:");
        t.page = QStringLiteral("Page:");
        t.identification = QStringLiteral("Identification:");
        t.file = QStringLiteral("File:");
        t.date = QStringLiteral("Date:");
        t.time = QStringLiteral("Time:");
    } else if (Is_norwegian()) {
        t.title = annex == "Use" ? QStringLiteral("Vexo") : QStringLiteral("Vexo EC ");
        if (annex == "Nor") t.suffix = QStringLiteral("+ NA(Norge)");
        t.version = QStringLiteral("Versjon  ") + version;
        t.description = QStringLiteral("Statisk beregning av en kontinuerlig bjelke.");
        t.maker = QStringLiteral("Bjelker med 1 til 5 felt etter EN 1990.");
        t.project = QStringLiteral("Prosjekt:");
        t.page = QStringLiteral("Side:");
        t.identification = QStringLiteral("Identifikation:");
        t.file = QStringLiteral("File:");
        t.date = QStringLiteral("Dato:");
        t.time = QStringLiteral("Tid:");
    }
    return t;
}

// The header is printed in Arial.
const QString header_font = QStringLiteral("Arial");

// A value in a cell that ends at right: in Arial 8, or smaller when it
// would not fit.
void Fitted_at(Canvas& printer, double x, double y, double right, const QString& text) {
    Set_table_font(printer, 8, false, header_font);
    const QString shown = Fit_text(printer, text, right - x, 6.0);
    Print_at(printer, x, y, shown);
}

// Characters from..from+count-1 (1-based) of a fixed-length text.
QString Piece(const QString& text, int from, int count) { return text.mid(from - 1, count); }

}  // namespace

QString Fit_text(Canvas& printer, const QString& text, double width, double min_size) {
    // Trailing blanks of a fixed-length text take no room on paper.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    const QString visible = text.left(end);
    double size = printer.Font_size();
    while (printer.Text_width(visible) > width && size - 0.5 >= min_size - 1e-9) {
        size -= 0.5;
        printer.Set_font_size(size);
    }
    if (printer.Text_width(visible) <= width) return text;
    // Keep the start and the end (for a path: its root and the file name).
    const QString ellipsis = QStringLiteral("…");
    qsizetype keep = visible.size() - 1;
    while (keep > 0) {
        const qsizetype head = (keep + 1) / 2, tail = keep / 2;
        const QString shortened = visible.left(head) + ellipsis + visible.right(tail);
        if (printer.Text_width(shortened) <= width) return shortened;
        --keep;
    }
    return ellipsis;
}

void Print_page_header(Canvas& printer, float& x, float& y, int16_t& page) {
    const Header_texts t = Texts();
    const double X = x, Y = y;

    printer.Set_current(X, Y);
    printer.Set_draw_width(6);
    const double lines[11][4] = {
        {X, Y, X + 170, Y},                      // top edge
        {X + 62, Y - 8, X + 170, Y - 8},         // under the project and page cells
        {X, Y - 15, X + 170, Y - 15},            // above the file strip
        {X, Y - 19, X + 170, Y - 19},            // bottom edge
        {X + 147, Y - 11.5, X + 170, Y - 11.5},  // between date and time
        {X, Y - 5.5, X + 62, Y - 5.5},           // under the title
        {X, Y - 19, X, Y},                       // left edge
        {X + 62, Y - 15, X + 62, Y},             // right of the title block
        {X + 147, Y - 15, X + 147, Y - 8},       // left of date and time
        {X + 158, Y - 8, X + 158, Y},            // left of the page cell
        {X + 170, Y - 19, X + 170, Y},           // right edge
    };
    for (const auto& l : lines) printer.Line(l[0], l[1], l[2], l[3]);

    Set_table_font(printer, 14, true, header_font);
    Print_at(printer, X + 1, Y - 0.2, t.title);
    Set_table_font(printer, 8, true, header_font);
    if (!t.suffix.isEmpty()) Print_at(printer, X + 25, Y - 1.8, t.suffix);
    Set_table_font(printer, 8, false, header_font);
    Print_at(printer, X + 1, Y - 5.8, t.version);
    Print_at(printer, X + 1, Y - 8.7, t.description);
    Print_at(printer, X + 1, Y - 11.8, Fit_text(printer, t.maker, 60, 6.0));

    // The project and identification texts are cut at fixed character counts
    // and kept inside their cells (1 unit short of the cell's right line).
    const QString name = QString::fromStdString(project_name.str());
    const QString id = QString::fromStdString(project_id.str());
    Print_at(printer, X + 63, Y - 0.8, t.project);
    Fitted_at(printer, X + 75, Y - 0.8, X + 157, Piece(name, 1, 37));
    Fitted_at(printer, X + 75, Y - 4.0, X + 157, Piece(name, 38, 23));
    Set_table_font(printer, 8, false, header_font);
    Print_at(printer, X + 159, Y - 0.7, t.page);
    Print_at(printer, X + 159, Y - 4.0, QStringLiteral(" %1 ").arg(page));
    Print_at(printer, X + 63, Y - 8.7, t.identification);
    Fitted_at(printer, X + 81, Y - 8.7, X + 146, Piece(id, 1, 29));
    Fitted_at(printer, X + 81, Y - 12.0, X + 146, Piece(id, 30, 31));
    Set_table_font(printer, 8, false, header_font);
    Print_at(printer, X + 1, Y - 15.7, t.file);
    Fitted_at(printer, X + 8, Y - 15.7, X + 169, QString::fromStdString(current_file));

    const QDateTime now = report_clock ? report_clock() : QDateTime::currentDateTime();
    Set_table_font(printer, 7, false, header_font);
    // The values stand after the English labels' widths in both languages.
    const double wd = printer.Text_width(QStringLiteral("Date:"));
    const double wt = printer.Text_width(QStringLiteral("Time:"));
    Print_at(printer, X + 148, Y - 8.7, t.date);
    // A long date form is printed smaller to stay in its cell.
    const QString date = Fit_text(printer, QLocale::system().toString(now.date(), QLocale::ShortFormat),
                                  X + 169.5 - (X + 148 + wd + 2), 5.0);
    Print_at(printer, X + 148 + wd + 2, Y - 8.7, date);
    printer.Set_font_size(7);
    Print_at(printer, X + 148, Y - 12.0, t.time);
    Print_at(printer, X + 148 + wt + 2, Y - 12.0, now.time().toString(QStringLiteral("hh:mm:ss")));
}
