#pragma once
// The about box frmAbout: which program, version and design basis is
// running, the program's copyright line and two links, to its web site and
// to its mail address. A click on the picture or on the title, version or
// description line closes it; the links open through the desktop.

#include <QDialog>
#include <QString>

#include "platform/twips_layout.h"

class QLabel;

// The program's own copyright line, web site and mail address.
inline constexpr const char* about_copyright_line = "Copyright © 2026 The Vexo EC developers";
inline constexpr const char* about_web_host = "www.vexo-ec.example.org";
inline constexpr const char* about_mail_address = "support@vexo-ec.example.org";

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Loads the window (Form_Load): centred on the screen, its lines from
    // `lang`, `annex`, `program_title` and `version_text`, which it also
    // stores in `about_lines`.
    explicit frmAbout(QWidget* parent = nullptr);

    // Hands a path or address to the desktop (window style and operation
    // are kept for the callers' sake: the desktop opens in a normal window).
    // True when the desktop took it.
    bool ShellExec(const QString& path, int window_style, const QString& operation);

    Twips_rect Twips(const QWidget* control) const { return layout_.Twips(control); }

    QLabel* Picture5 = nullptr;
    QLabel* ab1 = nullptr;  // title
    QLabel* ab2 = nullptr;  // version
    QLabel* ab3 = nullptr;  // description
    QLabel* ab4 = nullptr;  // copyright
    QLabel* ab5 = nullptr;  // web link
    QLabel* ab6 = nullptr;  // mail link
    QWidget* Line1 = nullptr;

    // The handlers, as the controls' events call them.
    void ab5_Click();
    void ab6_Click();
    void ab5_MouseMove();
    void ab6_MouseMove();
    void Form_MouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Open_link(const QString& address);

    Twips_layout layout_;
};

// The About menu item: shows frmAbout modal, with no owner.
void Show_about_box();
