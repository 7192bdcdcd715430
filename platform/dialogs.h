#pragma once
// The modal dialogs of the program: message boxes, the file open and save
// dialogs and the printer dialog. Each goes through one function; tests put
// a capture object on the stack, which records the request and hands back an
// answer instead of showing a window.

#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/message_box.h"  // msgbox:: styles and answers

class QPrinter;
class QWidget;

// --- message boxes -----------------------------------------------------------

enum class Message_icon { none, critical, question, exclamation, information };

struct Message_record {
    QString text;
    QString title;  // as shown: an empty title becomes the program's name
    int style = 0;  // the style number as given (buttons + icon)
    Message_icon icon = Message_icon::none;
    int answer = 0;            // the button that was handed back (msgbox::answer_*)
    QWidget* owner = nullptr;  // the window the box stands over (nullptr: none)
};

// Shows a message box. style is the sum of a button set (msgbox::ok_only,
// ok_cancel, abort_retry_ignore, yes_no_cancel, yes_no, retry_cancel) and an
// icon (msgbox::critical 16, question 32, exclamation 48, information 64).
// An empty title shows the program's name (QApplication::applicationDisplayName).
// Returns the button pressed; closing the box answers Cancel, or OK / No
// when the box has no Cancel.
int Message_box(const QString& text, const QString& title = {}, int style = msgbox::ok_only);
int Message_box(const std::string& text, const std::string& title = {}, int style = msgbox::ok_only);

// The width a message box needs to show its whole title in a title bar: the
// title in the desktop's title font (larger and bold beside the program's
// 8 points) and room for the window's icon and its buttons.
int Message_title_width(const QString& title);

// While a Message_owner lives, message boxes stand over its window (centred
// on it) rather than over the active window: a window just brought to the
// front for a correction is not active yet when its message is shown.
class Message_owner {
public:
    explicit Message_owner(QWidget* window);
    ~Message_owner();
    Message_owner(const Message_owner&) = delete;
    Message_owner& operator=(const Message_owner&) = delete;

private:
    QWidget* outer_;
};

// How many message boxes have been shown (or captured) since the program
// started: a handler that ran one can be told from one that did not.
int Message_boxes_shown();

// The icon and buttons a style number stands for.
Message_icon Message_style_icon(int style);

// While a Message_capture lives, Message_box records each message and
// returns the next of `answers` (or, when none is left, the box's first
// button: OK, Abort, Yes or Retry).
class Message_capture {
public:
    Message_capture();
    ~Message_capture();
    Message_capture(const Message_capture&) = delete;
    Message_capture& operator=(const Message_capture&) = delete;

    std::vector<Message_record> messages;
    std::deque<int> answers;
    // Runs as each message is recorded, while everything that led to it
    // stands as the user would see it behind the box.
    std::function<void(const Message_record&)> on_message;

private:
    Message_capture* outer_;
};

// --- file dialogs --------------------------------------------------------------

struct File_request {
    enum class Kind { open, save };
    Kind kind = Kind::open;
    QString title;
    // "*.vxc", or pairs "Projects (*.vxc)|*.vxc|All files|*.*".
    QString filter;
    QString default_suffix;  // added to a typed name without one ("vxc")
    QString initial_folder;
    QString file_name;  // the name the dialog starts with
};

// Shows the file dialog; returns the chosen path, or an empty string when
// the user cancels. The save dialog asks before overwriting a file.
QString File_dialog(const File_request& request, QWidget* parent = nullptr);

// While a File_capture lives, File_dialog records each request and returns
// the next of `answers` (a path, or "" for a cancel); none left: a cancel.
class File_capture {
public:
    File_capture();
    ~File_capture();
    File_capture(const File_capture&) = delete;
    File_capture& operator=(const File_capture&) = delete;

    std::vector<File_request> requests;
    std::deque<QString> answers;

private:
    File_capture* outer_;
};

// --- printer dialog ------------------------------------------------------------

// Shows the printer dialog for printer (no selection or page range; the
// system's printers and printing to a PDF file); true when the user chose to
// print.
bool Printer_dialog(QPrinter& printer, QWidget* parent = nullptr);

// While a Printer_capture lives, Printer_dialog counts the calls and returns
// the next of `answers` (none left: a cancel). When it answers true and
// output_file is set, the printer writes a PDF to that file.
class Printer_capture {
public:
    Printer_capture();
    ~Printer_capture();
    Printer_capture(const Printer_capture&) = delete;
    Printer_capture& operator=(const Printer_capture&) = delete;

    int calls = 0;
    std::deque<bool> answers;
    QString output_file;

private:
    Printer_capture* outer_;
};
