#pragma once
// Controls beyond those of controls.h: buttons, options and check boxes
// whose captions wrap onto a second line when they are wider than the
// control, as narrow buttons and long option captions need (a Qt button
// draws its caption on one line), and a tab row whose picture tabs share the
// room the captioned tabs leave (the main window's section types).

#include <QPushButton>
#include <functional>

#include "platform/controls.h"

// A command button. Click runs on a user's click (or click() from code).
class Command_button : public QPushButton {
    Q_OBJECT
public:
    explicit Command_button(QWidget* parent = nullptr, const QString& name = {});

    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An option button with a caption that wraps.
class Wrapping_option : public Option_button {
    Q_OBJECT
public:
    using Option_button::Option_button;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// A check box with a caption that wraps.
class Wrapping_check_box : public Check_box {
    Q_OBJECT
public:
    using Check_box::Check_box;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// The tab row of the section types: tabs with a caption are as wide as it
// needs, the tabs that show only a picture share the rest of the row.
class Section_tab_bar : public Tab_bar {
    Q_OBJECT
public:
    explicit Section_tab_bar(QWidget* parent = nullptr, const QString& name = {});

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};
