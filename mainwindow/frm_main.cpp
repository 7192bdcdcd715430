#include "mainwindow/frm_main.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QVariant>
#include <QtDebug>
#include <cmath>

#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/main_window_size.h"
#include "platform/number_fit.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/twips_layout.h"

namespace {

frmMain* current_instance = nullptr;

// A control that shows a line of text is never made lower than that line:
// some of the proportional rules give heights of less than one line of the
// 8-point font (a text box of 10 twips, options of 130 twips).
constexpr double min_text_box_height = 285;  // one line of text in a box
constexpr double min_option_height = 225;    // the indicator and one line

double Min_height(const QWidget* control) {
    if (qobject_cast<const QLineEdit*>(control)) return min_text_box_height;
    if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control)) return min_option_height;
    return 0;
}

// A label, option or check box as wide as its caption needs when the layout
// made it narrower (and its caption does not wrap); never narrower than the
// layout made it. A control marked "grow_left" keeps its right edge.
void Fit_to_caption(QWidget* control) {
    const QVariant layout = control->property("layout_rect");
    if (!layout.isValid()) return;
    const QRect r = layout.toRect();
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->wordWrap()) {
            const QMargins m = label->contentsMargins();
            needed = label->fontMetrics().horizontalAdvance(label->text()) + m.left() + m.right() + 3;
        }
    } else if (qobject_cast<Wrapping_option*>(control) || qobject_cast<Wrapping_check_box*>(control)) {
        needed = 0;
    } else if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control)) {
        needed = control->sizeHint().width();
    }
    QRect g = r;
    if (needed > r.width()) {
        if (control->property("grow_left").toBool())
            g.setLeft(r.right() + 1 - needed);
        else
            g.setWidth(needed);
    }
    if (g != control->geometry()) control->setGeometry(g);
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle("Vexo EC");
    current_instance = this;
    Create_menus();
    Create_controls();
    Layout_main_window();
    Layout_section_panel();
    Draw_pictures();
    // The client area holds the whole layout; the window opens at the
    // nominal 1024 x 720 and is not laid out again when resized. Smaller,
    // the client area keeps the layout's size and scrolls.
    const QRect layout = client->childrenRect();
    client->setMinimumSize(layout.right() + 1 + layout.left(), layout.bottom() + 1 + layout.left());
    resize(Twips_to_pixels(form_width_), Twips_to_pixels(form_height_));
    Connect_handlers();
}

frmMain::~frmMain() {
    if (current_instance == this) current_instance = nullptr;
    if (main_form == this) main_form = &null_main_form;
    if (main_form_2 == this) main_form_2 = &null_main_form;
}

frmMain* frmMain::Instance() { return current_instance; }

// --- registry ---------------------------------------------------------------

void frmMain::Register(QObject* control, const std::string& name, int index) {
    const QString base = QString::fromStdString(name);
    if (index >= 0) {
        control->setObjectName(QStringLiteral("%1(%2)").arg(base).arg(index));
        control->setProperty("control_array", base);
        control->setProperty("index", index);
    } else {
        control->setObjectName(base);
    }
    controls_[{name, index}] = control;
}

QObject* frmMain::Control(const std::string& name, int index) const {
    const auto it = controls_.find({name, index});
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* frmMain::Control_widget(const std::string& name, int index) const {
    return qobject_cast<QWidget*>(Control(name, index));
}

// --- geometry -----------------------------------------------------------------

Twips_rect frmMain::Twips(const QWidget* control) const {
    const auto it = twips_.find(control);
    if (it != twips_.end()) return it->second;
    if (!control) return {};
    const QRect g = control->geometry();
    return {Pixels_to_twips(g.x()), Pixels_to_twips(g.y()), Pixels_to_twips(g.width()), Pixels_to_twips(g.height())};
}

Twips_rect frmMain::Twips(const std::string& name, int index) const { return Twips(Control_widget(name, index)); }

void frmMain::Place(QWidget* control, double left, double top, double width, double height) {
    if (!control) return;
    Twips_rect r = Twips(control);
    if (!std::isnan(left)) r.left = left;
    if (!std::isnan(top)) r.top = top;
    if (!std::isnan(width)) r.width = width;
    if (!std::isnan(height)) r.height = height;
    if (r.height < Min_height(control)) r.height = Min_height(control);
    twips_[control] = r;
    const QRect placed = Place_in_twips(control, r);
    if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
        control->setProperty("layout_rect", placed);
        Fit_to_caption(control);
    }
}

// --- captions -----------------------------------------------------------------

void frmMain::Set_caption_of(QObject* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A number wider than the label's place is written "0.00E+00"
        // rather than widened over its neighbour.
        const QVariant layout = label->property("layout_rect");
        if (layout.isValid() && !label->wordWrap()) {
            const QMargins m = label->contentsMargins();
            const int room = layout.toRect().width() - m.left() - m.right() - 3;
            // Back to the window's font, then smaller only while even the
            // exponent form is wider than the place.
            label->setFont(QFont());
            const QString fitted = Fitting_number_text(text, label->fontMetrics(), room);
            label->setText(fitted);
            if (fitted != text) {
                QFont smaller = label->font();
                while (QFontMetrics(smaller).horizontalAdvance(fitted) > room && smaller.pointSizeF() > 5.5)
                    smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
                label->setFont(smaller);
            }
        } else {
            label->setText(text);
        }
        Fit_to_caption(label);
    } else if (auto* box = qobject_cast<Text_box*>(control)) {
        box->Set_text(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
        Fit_to_caption(button);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
    } else if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow()) {
        window->setWindowTitle(text);
    }
}

QString frmMain::Caption_of(const QObject* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* menu = qobject_cast<const QMenu*>(control)) return menu->title();
    if (auto* action = qobject_cast<const QAction*>(control)) return action->text();
    if (auto* window = qobject_cast<const QWidget*>(control); window && window->isWindow())
        return window->windowTitle();
    return {};
}

// --- Main_form ------------------------------------------------------------------

namespace {
void Unknown_control(const std::string& name, int index) {
    qWarning("frmMain has no control %s(%d)", name.c_str(), index);
}
}  // namespace

void frmMain::Set_text(const std::string& name, int index, const std::string& text) {
    QObject* control = Control(name, index);
    if (!control) return Unknown_control(name, index);
    Set_caption_of(control, QString::fromStdString(text));
}

std::string frmMain::Text(const std::string& name, int index) const {
    const QObject* control = Control(name, index);
    if (!control) {
        Unknown_control(name, index);
        return {};
    }
    return Caption_of(control).toStdString();
}

void frmMain::Set_visible(const std::string& name, int index, bool visible) {
    QObject* control = Control(name, index);
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        // Hiding the control that has the focus moves the focus on; that
        // move is not the user leaving a box.
        const Focus_events::Quiet quiet;
        widget->setVisible(visible);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setVisible(visible);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->menuAction()->setVisible(visible);
    } else {
        Unknown_control(name, index);
    }
}

void frmMain::Set_enabled(const std::string& name, int index, bool enabled) {
    QObject* control = Control(name, index);
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        const Focus_events::Quiet quiet;
        widget->setEnabled(enabled);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setEnabled(enabled);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->menuAction()->setEnabled(enabled);
    } else {
        Unknown_control(name, index);
    }
}

void frmMain::Set_back_colour(const std::string& name, int index, uint32_t rgb) {
    const QColor colour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    QObject* control = Control(name, index);
    if (auto* box = qobject_cast<Text_box*>(control)) {
        box->Set_back_colour(colour);
    } else if (auto* picture = qobject_cast<Picture_box*>(control)) {
        picture->Set_back_color(colour);
    } else if (auto* widget = qobject_cast<QWidget*>(control)) {
        QPalette p = widget->palette();
        p.setColor(widget->backgroundRole(), colour);
        widget->setPalette(p);
        widget->setAutoFillBackground(true);
    } else {
        Unknown_control(name, index);
    }
}

void frmMain::Set_value(const std::string& name, int index, bool value) {
    QObject* control = Control(name, index);
    if (auto* option = qobject_cast<Option_button*>(control))
        option->Set_value(value);
    else if (auto* check = qobject_cast<Check_box*>(control))
        check->Set_value(value);
    else
        Unknown_control(name, index);
}

void frmMain::Set_focus(const std::string& name, int index) {
    if (auto* widget = Control_widget(name, index))
        widget->setFocus(Qt::OtherFocusReason);
    else
        Unknown_control(name, index);
}

void frmMain::Set_caption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

// The window's client area stands for its outer size (it opens at the
// nominal outer size), so a resize by the user is followed.
double frmMain::Outer_width() const {
    double w = 0, h = 0;
    Outer_size_twips(*this, w, h);
    return w;
}
double frmMain::Outer_height() const {
    double w = 0, h = 0;
    Outer_size_twips(*this, w, h);
    return h;
}
