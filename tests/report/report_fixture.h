#pragma once
// The program started as main() starts it (the two-span start-up beam,
// analysed once), a fixed clock for the page headers and a temporary folder
// for printed PDF files; helpers that read a PDF back with poppler-utils.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/canvas.h"

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/program_services.h"
#include "mainwindow/startup.h"
#include "platform/style.h"
#include "report/page_header.h"
#include "settings/default_data.h"

namespace report_test {

// Output of a poppler tool run on a file; empty when the tool failed.
inline QString Run_tool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString Pdf_info(const QString& file) { return Run_tool("pdfinfo", {file}); }
// The text of the pages first..last laid out as on the page.
inline QString Pdf_text(const QString& file, int first = 1, int last = 99) {
    return Run_tool("pdftotext", {"-layout", "-f", QString::number(first), "-l", QString::number(last), file, "-"});
}
inline int Pdf_pages(const QString& file) {
    for (const QString& line : Pdf_info(file).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return 0;
}

// A printer job writing a PDF file, with the report's page and user scale
// on its canvas; the job ends when the object goes.
struct Pdf_canvas {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    std::unique_ptr<Canvas> canvas;
    explicit Pdf_canvas(const QString& file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 3.5, 5, 3.5),
                                          QPageLayout::Millimeter));
        painter.begin(&printer);
        canvas = std::make_unique<Canvas>(&printer, &painter);
        Set_scale(*canvas, 0, 290, 200, 0);
    }
    ~Pdf_canvas() {
        canvas.reset();
        painter.end();
    }
    const std::vector<Draw_call>& Calls() const { return canvas->Calls(); }
};

// The text calls whose text is text (or, with prefix, starts with it).
inline std::vector<Draw_call> Texts(const std::vector<Draw_call>& calls, const QString& text, bool prefix = false) {
    std::vector<Draw_call> found;
    for (const Draw_call& c : calls)
        if (c.kind == Draw_call::Kind::text && (prefix ? c.text.startsWith(text) : c.text == text)) found.push_back(c);
    return found;
}

// The calls of page (1-based): those between its new-page calls.
inline std::vector<Draw_call> Page(const std::vector<Draw_call>& calls, int page) {
    std::vector<Draw_call> found;
    int current = 1;
    for (const Draw_call& c : calls) {
        if (c.kind == Draw_call::Kind::new_page)
            ++current;
        else if (current == page)
            found.push_back(c);
    }
    return found;
}

inline int Page_count(const std::vector<Draw_call>& calls) {
    int pages = 1;
    for (const Draw_call& c : calls)
        if (c.kind == Draw_call::Kind::new_page) ++pages;
    return pages;
}

class Started_program : public ::testing::Test {
protected:
    void SetUp() override {
        geometry_error = false;
        span_input_error = false;
        unstable = false;
        load_input_error = false;
        section_input_error = false;
        report_mode.clear();
        QFile::remove(QString::fromStdString(Program_data_folder() + default_file_name));
        Apply_program_style(*qApp);
        saved_services_ = services;
        form = std::make_unique<frmMain>();
        Form_Load(*form, services_);
        report_clock = [] { return QDateTime(QDate(2026, 12, 31), QTime(13, 5, 9)); };
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override {
        form.reset();
        services = saved_services_;
        lang = "Eng";
        annex = "Euc";
        equation = "610a";
        report_clock = nullptr;
        report_mode.clear();
    }

    QString Pdf_path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    Program_services services_;
    Services* saved_services_ = nullptr;
    std::unique_ptr<frmMain> form;
    QTemporaryDir folder;
};

}  // namespace report_test
