#include "platform/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>

#include "platform/run_guarded.h"

// --- Option_button ---------------------------------------------------------

Option_button::Option_button(QWidget* parent, const QString& name) : QRadioButton(parent) {
    setObjectName(name);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) Run_guarded(Click);
    });
    Focus_events::Watch(this, this);
}

Option_button::~Option_button() { Focus_events::Unwatch(this); }

void Option_button::Set_value(bool value) {
    if (value == isChecked()) return;
    if (value) {
        setChecked(true);
        return;
    }
    // An exclusive group refuses to unselect its selected option.
    if (QButtonGroup* g = group()) {
        const bool exclusive = g->exclusive();
        g->setExclusive(false);
        setChecked(false);
        g->setExclusive(exclusive);
    } else {
        const bool exclusive = autoExclusive();
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(exclusive);
    }
}

// --- Check_box -----------------------------------------------------------------

Check_box::Check_box(QWidget* parent, const QString& name) : QCheckBox(parent) {
    setObjectName(name);
    connect(this, &QAbstractButton::toggled, this, [this](bool) { Run_guarded(Click); });
}

void Check_box::Set_value(bool value) { setChecked(value); }

// --- Tab_bar ---------------------------------------------------------------------

Tab_bar::Tab_bar(QWidget* parent, const QString& name) : QTabBar(parent) {
    setObjectName(name);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        const int previous = previous_;
        previous_ = index;
        if (Click) Run_guarded([&] { Click(previous); });
    });
}

int Tab_bar::Add_tab(const QString& caption) {
    int index;
    {
        const QSignalBlocker quiet(this);
        index = addTab(caption);
    }
    previous_ = currentIndex();
    return index;
}

void Tab_bar::Set_tab(int index) { setCurrentIndex(index); }

// --- List_box --------------------------------------------------------------------

List_box::List_box(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!quiet_) Run_guarded(Click);
    });
}

void List_box::Add_item(const QString& text) {
    quiet_ = true;
    const int row = currentRow();
    addItem(text);
    if (currentRow() != row) setCurrentRow(row);
    quiet_ = false;
}

void List_box::Clear() {
    quiet_ = true;
    clear();
    quiet_ = false;
}

QString List_box::List(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void List_box::Set_list_index(int index) {
    if (index < -1 || index >= count() || index == currentRow()) return;
    setCurrentRow(index);
    if (index < 0) clearSelection();
}

void List_box::mousePressEvent(QMouseEvent* event) {
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    // A click on the item already chosen is a choice too.
    const QListWidgetItem* clicked = itemAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && clicked && row(clicked) == before && currentRow() == before)
        Run_guarded(Click);
}

// --- Text_box ---------------------------------------------------------------------

Text_box::Text_box(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) { Run_guarded(Change); });
    Focus_events::Watch(this, this);
}

Text_box::~Text_box() { Focus_events::Unwatch(this); }

void Text_box::Set_text(const QString& new_text) {
    if (new_text == text()) return;
    setText(new_text);
}

void Text_box::Set_back_colour(const QColor& colour) {
    // The readers whiten every box they pass on every reading: a box that
    // already shows the colour it was given keeps its palette as it is.
    if (back_colour_set_ && palette().color(QPalette::Base) == colour) return;
    back_colour_set_ = true;
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

QColor Text_box::Back_colour() const { return palette().color(QPalette::Base); }

namespace {
// Counts the refusals of every box: a take-over sees whether its LostFocus
// refused, whichever box the check gave the focus back to.
int focus_backs = 0;
}  // namespace

void Text_box::Focus_back() {
    ++focus_backs;
    setFocus(Qt::OtherFocusReason);
}

bool Text_box::Take_over() {
    if (!LostFocus) return false;
    const int before = focus_backs;
    const auto handler = LostFocus;
    handler();
    if (focus_backs == before) return false;
    // The box never lost the focus, so no GotFocus selects its text.
    if (auto* refused = qobject_cast<Text_box*>(window()->focusWidget())) refused->selectAll();
    return true;
}

void Text_box::focusInEvent(QFocusEvent* event) {
    focus_by_click_ = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void Text_box::mousePressEvent(QMouseEvent* event) {
    // The GotFocus of this press has run by now (focus events run before the
    // next mouse input); QLineEdit would put the cursor at the click.
    const bool keep = focus_by_click_ && event->button() == Qt::LeftButton && hasSelectedText() &&
                      !(event->modifiers() & Qt::ShiftModifier);
    focus_by_click_ = false;
    keeping_selection_ = false;
    if (!keep) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    QLineEdit::mousePressEvent(event);
    setSelection(start, length);
    keeping_selection_ = true;
    press_at_ = event->position().toPoint();
}

void Text_box::mouseMoveEvent(QMouseEvent* event) {
    // A hand that shakes during the click does not select anew; a drag does.
    if (keeping_selection_) {
        if ((event->position().toPoint() - press_at_).manhattanLength() < QApplication::startDragDistance()) return;
        keeping_selection_ = false;
    }
    QLineEdit::mouseMoveEvent(event);
}

void Text_box::mouseReleaseEvent(QMouseEvent* event) {
    keeping_selection_ = false;
    QLineEdit::mouseReleaseEvent(event);
}
