// Writes one manual of the program as a PDF from its text (Markdown:
// headings, paragraphs, lists, emphasis and indented blocks for equations
// and tables, which keep their columns in a fixed-width font), with
// Qt's own text layout and PDF writer, at build time:
//
//     make_manual <source.md> <output.pdf> <title> <version>
//
// The output is written to a temporary file and renamed when complete, so
// a failed run leaves no half-written manual behind.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

namespace {

// Indented blocks hold equations and tables whose columns must line up: a
// smaller fixed-width font, and lines that never wrap.
void Format_fixed_blocks(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Markdown marks its code blocks with a (possibly empty) language.
        if (!block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage)) continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat chars;
        chars.setFontFamilies({QStringLiteral("Liberation Mono")});
        chars.setFontPointSize(8.5);
        cursor.mergeCharFormat(chars);
        QTextBlockFormat lines = block.blockFormat();
        lines.setNonBreakableLines(true);
        cursor.setBlockFormat(lines);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: make_manual <source.md> <output.pdf> <title> <version>\n");
        return 2;
    }
    const QString source = args[1], output = args[2], title = args[3], version = args[4];

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_manual: cannot read %s\n", qPrintable(source));
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    text.replace(QStringLiteral("@VERSION@"), version);

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(output));
        return 1;
    }
    {
        QPdfWriter writer(&out);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Vexo EC ") + version);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        writer.setResolution(300);

        QTextDocument doc;
        QFont body(QStringLiteral("Liberation Serif"));
        body.setPointSizeF(10.5);
        doc.setDefaultFont(body);
        doc.setMarkdown(text);
        Format_fixed_blocks(doc);
        doc.print(&writer);
    }
    if (!out.commit()) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
