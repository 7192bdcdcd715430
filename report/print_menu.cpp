#include "report/print_menu.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/services.h"
#include "files/project_form.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/safe_save.h"
#include "report/print_report.h"

namespace {

// A4 portrait with a printable area of 200 x 290 mm: one report unit is one
// millimetre. The page plan is portrait only.
void Set_report_page(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 3.5, 5, 3.5),
                                      QPageLayout::Millimeter));
    printer.setFullPage(false);
}

void Not_printable_message() {
    if (Is_norwegian())
        Message_box(QStringLiteral("Det finnes ingen gyldige resultater å skrive ut: siste beregning stoppet på en "
                                   "feil i inndata. Rett inndata først."),
                    QString(), msgbox::ok_only + msgbox::exclamation);
    else
        Message_box(QStringLiteral("There are no current results to print: the last analysis stopped on an input "
                                   "error. Correct the input first."),
                    QString(), msgbox::ok_only + msgbox::exclamation);
}

void Cancel_message() {
    Message_box(QStringLiteral("User pressed the Cancel button"), QString(), msgbox::ok_only + msgbox::exclamation);
}

void Failed_message(const QString& target, const QString& reason) {
    QString text = Is_norwegian() ? QStringLiteral("Rapporten kunne ikke skrives ut på %1.").arg(target)
                                  : QStringLiteral("The report could not be printed on %1.").arg(target);
    if (!reason.isEmpty()) text += QStringLiteral("\n") + reason;
    Message_box(text, QString(), msgbox::ok_only + msgbox::critical);
}

// A PDF ends with its cross-reference table, the table's offset and
// "%%EOF": a file cut short (a full disk) lacks them, and a file with a
// failed write in its middle points to the wrong place.
bool Pdf_is_whole(const std::string& path) {
    QFile pdf(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!pdf.open(QIODevice::ReadOnly)) return false;
    const qint64 size = pdf.size();
    if (size < 64) return false;
    if (pdf.read(5) != "%PDF-") return false;
    if (!pdf.seek(std::max<qint64>(0, size - 64))) return false;
    const QByteArray end = pdf.read(64).trimmed();
    if (!end.endsWith("%%EOF")) return false;
    const qsizetype start = end.lastIndexOf("startxref");
    if (start < 0) return false;
    bool number = false;
    const qint64 xref = end.mid(start + 9, end.size() - 5 - start - 9).trimmed().toLongLong(&number);
    if (!number || xref <= 0 || xref >= size || !pdf.seek(xref)) return false;
    return pdf.read(4) == "xref";
}

bool Printer_failed(const QPrinter& printer) {
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}

void Print_command(bool detailed, QWidget* parent) {
    // A value still being typed counts, as for the file commands; a value
    // its box refuses has just said so, and nothing is printed.
    const bool refused = project_form->Take_over_edited_box();
    if (!Results_are_printable()) {
        if (refused) return;
        Not_printable_message();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    Set_report_page(printer);
    if (!Printer_dialog(printer, parent)) {
        Cancel_message();
        return;
    }
    report_mode = detailed ? "max2" : "";
    Set_report_page(printer);

    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QString target = file.isEmpty() ? printer.printerName() : file;
    if (target.isEmpty()) target = Is_norwegian() ? QStringLiteral("skriveren") : QStringLiteral("the printer");
    const bool english = !Is_norwegian();

    // A PDF is printed into a temporary file beside the one chosen and takes
    // its place only when whole: a failure or a kill leaves the old file.
    std::unique_ptr<File_replacement> pdf;
    if (!file.isEmpty()) {
        pdf = std::make_unique<File_replacement>(QFile::encodeName(file).toStdString(), File_kind::named_by_user);
        if (!pdf->Result().ok()) {
            Failed_message(target, Save_failure_line(pdf->Result(), file, english));
            return;
        }
        printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(pdf->Temporary_path())));
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        Failed_message(target, QString());
        return;
    }
    QString reason;
    bool ok = true;
    try {
        Canvas canvas(&printer, &painter);
        Print_report(canvas);
    } catch (const std::exception& e) {
        ok = false;
        reason = QString::fromStdString(e.what());
    } catch (...) {
        ok = false;
    }
    if (!ok || Printer_failed(printer)) {
        printer.abort();
        painter.end();
        Failed_message(target, reason);
        return;
    }
    if (!painter.end() || Printer_failed(printer)) {
        Failed_message(target, QString());
        return;
    }
    if (pdf) {
        // Qt's PDF engine does not report a failed write: the file is
        // checked instead.
        const File_write_result result = pdf->Commit_written_by_other(Pdf_is_whole);
        if (!result.ok()) Failed_message(target, Save_failure_line(result, file, english));
    }
}

}  // namespace

bool Results_are_printable() {
    if (geometry_error || unstable || span_input_error || no_loads || section_error || section_input_error ||
        load_input_error || calc_blocked)
        return false;
    return n_arrangements > 0;
}

void mnumax1_Click(QWidget* parent) { Print_command(false, parent); }
void mnumax2_Click(QWidget* parent) { Print_command(true, parent); }
