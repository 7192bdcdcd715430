/*
 * Shows the program's modal dialogs, or answers in their place while a capture object lives.
 * Capture objects and Message_owner link themselves into chains through file-scope pointers and
 * outer_, so the innermost one counts and its destructor brings the former one back; they must end
 * in the reverse order of their creation, as stack objects do. With a capture in place, a dialog
 * function notes the call, takes the next queued answer and returns without opening a window.
 * Otherwise it builds the Qt dialog, runs it and turns the outcome into a number, a path or a
 * bool.
 */
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Null while no capture lives. The pointer does not own its object: the constructor and destructor
// of Message_capture set it.
Message_capture* message_capture = nullptr;
QWidget* message_owner = nullptr;
int message_boxes_shown = 0;
File_capture* file_capture = nullptr;
Printer_capture* printer_capture = nullptr;

// The order of buttons carries meaning: the front one is the answer of a capture whose queue is
// empty, and the default button in a style is counted along it. Buttons_of fills in at least one
// button for every style, so front() is valid.
struct Button_set {
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;  // in order, with their answers
    int escape;  // the answer when the box is closed without a button
};

// The button set sits in the low three bits, so an icon added to the style does not disturb it: 48
// & 7 is 0. A number that matches no case gets a single OK button.
Button_set Buttons_of(int style) {
    using B = QMessageBox;
    switch (style & 7) {
    case msgbox::ok_cancel:
        return {{{B::Ok, msgbox::answer_ok}, {B::Cancel, msgbox::answer_cancel}}, msgbox::answer_cancel};
    case msgbox::abort_retry_ignore:
        // This set has no Cancel, so closing the box counts as Abort.
        return {
            {{B::Abort, msgbox::answer_abort}, {B::Retry, msgbox::answer_retry}, {B::Ignore, msgbox::answer_ignore}},
            msgbox::answer_abort};
    case msgbox::yes_no_cancel:
        return {{{B::Yes, msgbox::answer_yes}, {B::No, msgbox::answer_no}, {B::Cancel, msgbox::answer_cancel}},
                msgbox::answer_cancel};
    case msgbox::yes_no: return {{{B::Yes, msgbox::answer_yes}, {B::No, msgbox::answer_no}}, msgbox::answer_no};
    case msgbox::retry_cancel:
        return {{{B::Retry, msgbox::answer_retry}, {B::Cancel, msgbox::answer_cancel}}, msgbox::answer_cancel};
    default: return {{{B::Ok, msgbox::answer_ok}}, msgbox::answer_ok};
    }
}

QMessageBox::Icon Qt_icon(Message_icon icon) {
    switch (icon) {
    case Message_icon::critical: return QMessageBox::Critical;
    case Message_icon::question: return QMessageBox::Question;
    case Message_icon::exclamation: return QMessageBox::Warning;
    case Message_icon::information: return QMessageBox::Information;
    case Message_icon::none: break;
    }
    return QMessageBox::NoIcon;
}

// "*.vxc" stays; "Projects (*.vxc)|*.vxc|All|*.*" becomes Qt's name filters.
QStringList Name_filters(const QString& filter) {
    if (filter.isEmpty()) return {};
    // Without a bar the whole string is one pattern and goes to Qt as it is.
    if (!filter.contains(u'|')) return {filter};
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are taken two by two, a name and its patterns. "All|*.*" gives "All (*.*)", while a
    // name that already has a parenthesis, such as "Projects (*.vxc)", is used whole and its
    // second part dropped. Qt separates patterns by blanks, hence "*.a;*.b" becomes "*.a *.b".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(u';', u' ');
        filters << (name.contains(u'(') ? name : name + QStringLiteral(" (") + patterns + u')');
    }
    // An odd count leaves a last part without a partner; it becomes a filter of its own unless it
    // is blank.
    if (parts.size() % 2 == 1 && !parts.back().trimmed().isEmpty()) filters << parts.back().trimmed();
    return filters;
}

}  // namespace

// --- message boxes -------------------------------------------------------------------

Message_icon Message_style_icon(int style) {
    // The icon is a number in these bits, not a set of flags: exclamation (48) has the bits of
    // critical (16) and question (32) together, so the masked value is compared as a whole.
    switch (style & 0x70) {
    case msgbox::critical: return Message_icon::critical;
    case msgbox::question: return Message_icon::question;
    case msgbox::exclamation: return Message_icon::exclamation;
    case msgbox::information: return Message_icon::information;
    default: return Message_icon::none;
    }
}

int Message_boxes_shown() { return message_boxes_shown; }

int Message_title_width(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    // At 8 points this gives 11.2. A font sized in pixels reports -1 points, and the lower bound
    // of 11 then applies.
    font.setPointSizeF(std::max(11.0, font.pointSizeF() * 1.4));
    // The icon at the left and three buttons at the right, each about a
    // title bar high, and the borders.
    constexpr int icon_and_buttons = 4 * 32 + 24;
    return QFontMetrics(font).horizontalAdvance(title) + icon_and_buttons;
}

// The window is kept as a plain pointer and becomes the parent of the boxes, so it must outlive
// this object. A null window makes Message_box fall back to the active window.
Message_owner::Message_owner(QWidget* window) : outer_(message_owner) { message_owner = window; }
Message_owner::~Message_owner() { message_owner = outer_; }

int Message_box(const QString& text, const QString& title, int style) {
    // Counted ahead of the capture branch, so that captured boxes count too.
    ++message_boxes_shown;
    const Button_set set = Buttons_of(style);
    const Message_icon icon = Message_style_icon(style);
    QWidget* owner = message_owner ? message_owner : QApplication::activeWindow();
    if (message_capture) {
        Message_record record{text, title, style, icon, set.buttons.front().second, owner};
        // The answer leaves the queue before on_message runs, so a box raised from inside that
        // handler gets the next answer and not this one again.
        if (!message_capture->answers.empty()) {
            record.answer = message_capture->answers.front();
            message_capture->answers.pop_front();
        }
        message_capture->messages.push_back(record);
        if (message_capture->on_message) message_capture->on_message(message_capture->messages.back());
        return record.answer;
    }

    const QString shown_title = title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    QMessageBox box(Qt_icon(icon), shown_title, text, QMessageBox::NoButton, owner);
    std::vector<std::pair<QPushButton*, int>> answers;
    // The box owns its buttons; the pointers kept here serve to recognise the clicked one after
    // exec().
    for (const auto& [button, answer] : set.buttons) answers.emplace_back(box.addButton(button), answer);
    // The box sizes itself to its text, and to its title only as far as a
    // title fits in the program's own font: a short text left titles such
    // as "Jevnt fordelte laster" cut in the desktop's title bar.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(Message_title_width(shown_title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // Bits 8 and 9 hold the default button counted from 0: a style with 256 added picks the second
    // button, with 512 the third. A number beyond the set, such as 512 on a Yes/No box, leaves the
    // choice to Qt.
    const std::size_t default_index = static_cast<std::size_t>((style >> 8) & 3);
    if (default_index < answers.size()) box.setDefaultButton(answers[default_index].first);
    box.exec();
    for (const auto& [button, answer] : answers)
        if (box.clickedButton() == button) return answer;
    return set.escape;
}

int Message_box(const std::string& text, const std::string& title, int style) {
    return Message_box(QString::fromStdString(text), QString::fromStdString(title), style);
}

// A nested capture hides the outer one, whose messages and answers stay untouched until the inner
// one ends.
Message_capture::Message_capture() : outer_(message_capture) { message_capture = this; }
Message_capture::~Message_capture() { message_capture = outer_; }

// --- file dialogs ----------------------------------------------------------------------

QString File_dialog(const File_request& request, QWidget* parent) {
    if (file_capture) {
        // Recorded before the queue is looked at, so a request that ends as a cancel is still
        // seen.
        file_capture->requests.push_back(request);
        if (file_capture->answers.empty()) return {};
        QString answer = file_capture->answers.front();
        file_capture->answers.pop_front();
        return answer;
    }
    const bool open = request.kind == File_request::Kind::open;
    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), request.title, request.initial_folder);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening needs a file that exists; saving must also accept a new name.
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = Name_filters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.default_suffix.isEmpty()) dialog.setDefaultSuffix(request.default_suffix);
    // A name with an asterisk is a pattern rather than a file, so it is not preselected.
    if (!request.file_name.isEmpty() && !request.file_name.contains(u'*')) dialog.selectFile(request.file_name);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

File_capture::File_capture() : outer_(file_capture) { file_capture = this; }
File_capture::~File_capture() { file_capture = outer_; }

// --- printer dialog ----------------------------------------------------------------------

bool Printer_dialog(QPrinter& printer, QWidget* parent) {
    if (printer_capture) {
        ++printer_capture->calls;
        bool accept = false;
        if (!printer_capture->answers.empty()) {
            accept = printer_capture->answers.front();
            printer_capture->answers.pop_front();
        }
        // The printer is changed just for an accepted call with a file name. Setting the format
        // explicitly makes the output a PDF even when the name does not end in .pdf.
        if (accept && !printer_capture->output_file.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printer_capture->output_file);
        }
        return accept;
    }
    QPrintDialog dialog(&printer, parent ? parent : QApplication::activeWindow());
    // The report prints whole. Printing to a PDF file stays offered: many
    // Linux desktops have no printer, and a PDF is what is filed.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The dialog works on the caller's printer itself, so the user's choices are in it when this
    // returns true.
    return dialog.exec() == QDialog::Accepted;
}

Printer_capture::Printer_capture() : outer_(printer_capture) { printer_capture = this; }
Printer_capture::~Printer_capture() { printer_capture = outer_; }
