#pragma once
// The words of a printed PDF with their boxes in report units, read back
// with pdftotext -bbox, and the checks every printed page must pass: no word
// past the page frame or below the bottom margin, no word over another.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "analysis/record_files.h"
#include "platform/dialogs.h"
#include "report/page_breaks.h"
#include "report/page_header.h"
#include "report/print_menu.h"
#include "report/printed_labels.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace report_tests {

struct Word {
    int page;
    double x_min, y_min, x_max, y_max;  // report units: x from the left, y up
    QString text;
};

inline QString Tool_output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << args.join(' ').toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of the PDF with their boxes, from pdftotext -bbox.
inline std::vector<Word> Words(const QString& pdf) {
    const QString html = Tool_output("pdftotext", {"-bbox", pdf, "-"});
    std::vector<Word> words;
    int page = 0;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString& line : html.split('\n')) {
        if (line.contains(QStringLiteral("<page "))) ++page;
        const auto m = word.match(line);
        if (!m.hasMatch()) continue;
        // Points from the top-left of the sheet; the printable area starts
        // 5 mm in and 3.5 mm down.
        const auto mm = [&](int i) { return m.captured(i).toDouble() * 25.4 / 72; };
        words.push_back({page, mm(1) - 5, 293.5 - mm(4), mm(3) - 5, 293.5 - mm(2), m.captured(5)});
    }
    return words;
}

// Words of neighbouring lines may touch; a text printed over another
// overlaps by more than a third of a line.
inline bool Over_each_other(const Word& a, const Word& b) {
    if (a.page != b.page) return false;
    const double dx = std::min(a.x_max, b.x_max) - std::max(a.x_min, b.x_min);
    const double dy = std::min(a.y_max, b.y_max) - std::max(a.y_min, b.y_min);
    return dx > 0.3 && dy > 1.0;
}

// The pairs of words printed over each other on the pages (every page when
// pages is empty).
inline std::vector<std::pair<Word, Word>> Overlapping_words(const std::vector<Word>& words,
                                                            const std::vector<int>& pages = {}) {
    const auto counted = [&](int page) {
        return pages.empty() || std::find(pages.begin(), pages.end(), page) != pages.end();
    };
    std::vector<std::pair<Word, Word>> pairs;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j)
            if (counted(words[i].page) && Over_each_other(words[i], words[j])) pairs.push_back({words[i], words[j]});
    return pairs;
}

// The words past the frame's left or right edge (a word box takes a little
// more than its glyphs) or below the bottom margin.
inline std::vector<Word> Words_outside_the_frame(const std::vector<Word>& words) {
    std::vector<Word> outside;
    for (const Word& w : words)
        if (w.x_min < report_frame_left - 0.3 || w.x_max > report_frame_right + 0.3 ||
            w.y_min < report_bottom_margin - 0.5)
            outside.push_back(w);
    return outside;
}

enum class Pages { pdf_only, as_png_too };

// The detailed report, printed by the print command through the captured
// printer dialog into file; with as_png_too every page also as a PNG at
// 100 dpi beside it, to be looked at.
inline void Print_detailed_pdf(const QString& file, Pages pages = Pages::pdf_only) {
    QFile::remove(file);
    Message_capture messages;
    Printer_capture dialog;
    dialog.answers = {true};
    dialog.output_file = file;
    mnumax2_Click(nullptr);
    EXPECT_EQ(dialog.calls, 1);
    for (const Message_record& m : messages.messages) ADD_FAILURE() << m.text.toStdString();
    ASSERT_TRUE(QFile::exists(file));
    if (pages == Pages::as_png_too) Tool_output("pdftoppm", {"-r", "100", "-png", file, file.left(file.size() - 4)});
}

// A beam set up by the test and analysed with the analysis's own fakes of
// the windows, printed at a fixed date and time.
class Printed_beam_test : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        record_folder.clear();
        report_clock = [] { return QDateTime(QDate(2026, 12, 31), QTime(13, 5, 9)); };
    }
    void TearDown() override {
        report_clock = nullptr;
        report_mode.clear();
    }
    Scoped_fakes fakes;
};

}  // namespace report_tests
