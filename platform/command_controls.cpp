/*
 * Paints captions too wide for one line as several wrapped lines and shares out the width of a tab
 * row. Each paint handler first measures the caption against the room the style gives its
 * contents, and leaves the painting to its base class when one line is enough. Options and check
 * boxes share one wrapping painter whose result tells them whether the base class must still
 * paint. The tab row instead works through its size hints, computed from its current width.
 */
#include "platform/command_controls.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "platform/run_guarded.h"

namespace {

constexpr int wrap_flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// Paints an option or check box whose caption is wider than its room: the
// indicator, then the caption wrapped within the room. Returns false when
// the caption fits on one line (the style then paints the control itself).
bool Paint_wrapped(QAbstractButton& button, QStyle::PrimitiveElement indicator, QStyle::SubElement indicator_rect,
                   QStyle::SubElement contents_rect, const QStyleOptionButton& option) {
    QStyle* style = button.style();
    const QRect contents = style->subElementRect(contents_rect, &option, &button);
    if (button.fontMetrics().horizontalAdvance(button.text()) <= contents.width()) return false;

    // Opened only after the early return, since the caller's base class then opens its own painter
    // on the same widget.
    QStylePainter painter(&button);
    QStyleOptionButton mark = option;
    mark.rect = style->subElementRect(indicator_rect, &option, &button);
    painter.drawPrimitive(indicator, mark);

    const QPalette::ColorGroup group = button.isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(button.palette().color(group, QPalette::WindowText));
    // Receives the bounds of the wrapped text, so that the focus frame surrounds the lines drawn
    // and not the whole contents area.
    QRect used;
    painter.drawText(contents, wrap_flags, button.text(), &used);
    if (button.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        focus.rect = used.adjusted(-1, 0, 1, 0) & button.rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    return true;
}

}  // namespace

// --- Command_button ---------------------------------------------------------------

Command_button::Command_button(QWidget* parent, const QString& name) : QPushButton(parent) {
    setObjectName(name);
    // In a dialog, an auto-default button becomes the one that Enter presses as soon as it has the
    // focus.
    setAutoDefault(false);
    // Click is read when the button is pressed, so it may be assigned or replaced after
    // construction.
    connect(this, &QAbstractButton::clicked, this, [this] { Run_guarded(Click); });
}

void Command_button::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption keeps clear of the bevel.
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    // A button with an icon stays with the base class however long its caption is. With contents
    // 60 pixels wide, 56 remain after the margins, so a 58-pixel caption wraps.
    if (!icon().isNull() || fontMetrics().horizontalAdvance(text()) <= contents.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    // A caption wider than the button wraps onto more lines, centred.
    const QString caption = option.text;
    // Emptied so that the style draws the button without its one-line caption, which would show
    // under the wrapped one.
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.drawText(contents, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

// --- Wrapping_option ------------------------------------------------------------------

void Wrapping_option::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!Paint_wrapped(*this, QStyle::PE_IndicatorRadioButton, QStyle::SE_RadioButtonIndicator,
                       QStyle::SE_RadioButtonContents, option))
        Option_button::paintEvent(event);
}

// The whole rectangle takes the click, so every line of a wrapped caption works, not just the
// click area the style computes.
bool Wrapping_option::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// --- Wrapping_check_box ---------------------------------------------------------------

void Wrapping_check_box::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!Paint_wrapped(*this, QStyle::PE_IndicatorCheckBox, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents,
                       option))
        Check_box::paintEvent(event);
}

bool Wrapping_check_box::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// --- Section_tab_bar ------------------------------------------------------------------

Section_tab_bar::Section_tab_bar(QWidget* parent, const QString& name) : Tab_bar(parent, name) {
    // Expanding tabs would be stretched by Qt beyond the widths that tabSizeHint works out.
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
}

QSize Section_tab_bar::tabSizeHint(int index) const {
    QSize hint = Tab_bar::tabSizeHint(index);
    if (!tabText(index).isEmpty() || width() <= 0) return hint;
    int captioned = 0;
    int pictures = 0;
    for (int i = 0; i < count(); ++i) {
        if (tabText(i).isEmpty())
            ++pictures;
        else
            captioned += Tab_bar::tabSizeHint(i).width();
    }
    // With a width of 400, captioned tabs of 100 and 80 and three picture tabs, each picture tab
    // gets 220 / 3 = 73 pixels.
    const int share = (width() - captioned) / (pictures > 0 ? pictures : 1);
    // Keeps the icon visible when the captioned tabs leave little or even negative room; the tabs
    // together may then exceed the row.
    hint.setWidth(std::max(share, iconSize().width() + 8));
    return hint;
}
