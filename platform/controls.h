#pragma once
// The input controls of the windows, wrapped so that they behave like the
// controls the program's handlers were written for:
//
// - A value written by code raises the control's event exactly as a user's
//   change does, synchronously, inside the write (Set_value, Set_text,
//   Set_tab, Set_list_index; the plain Qt setters setChecked, setText,
//   setCurrentIndex, setCurrentRow do the same).
// - Writing the value a control already has raises nothing.
// - Each event is a std::function member named after it; an empty one means
//   "no handler". Handlers are plain lambdas:
//
//       auto* o = new Option_button(frame, "Opt_steel");
//       o->Click = [] { Opt_steel_Click(); };
//       o->Set_value(true);   // runs Opt_steel_Click once, if o was not selected
//
// - Control arrays are std::array<T*, N>, indexed as the program indexes them
//   (element 0 is index 0). On_each() binds a handler to every element and
//   hands it the index:
//
//       std::array<Text_box*, 5> Txtfelt;
//       On_each(Txtfelt, [](Text_box& box, int16_t index) {
//           box.LostFocus = [index] { Txtfelt_LostFocus(index); };
//       });
//
// Text boxes and option buttons also raise KeyPress, GotFocus and LostFocus
// (see text_box_filter.h for when and how).

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/text_box_filter.h"

// An option (radio) button. Options with the same parent form one exclusive
// group, as Qt's auto-exclusive radio buttons do.
class Option_button : public QRadioButton, public Key_focus_events {
    Q_OBJECT
public:
    explicit Option_button(QWidget* parent = nullptr, const QString& name = {});
    ~Option_button() override;

    bool Value() const { return isChecked(); }
    // true on an unselected option selects it, unselects the others of its
    // group and raises Click once; true on a selected option raises nothing.
    // false unselects the option even in an exclusive group (so that no
    // option of the group is selected) and raises nothing.
    void Set_value(bool value);

    // The option became selected, by the user or by code. A click on the
    // option that is already selected raises nothing.
    std::function<void()> Click;
};

// A check box with two states.
class Check_box : public QCheckBox {
    Q_OBJECT
public:
    explicit Check_box(QWidget* parent = nullptr, const QString& name = {});

    bool Value() const { return isChecked(); }
    void Set_value(bool value);  // raises Click when the value changes

    // The value changed, by the user or by code; read Value() in the handler.
    std::function<void()> Click;
};

// The tab row of a tabbed panel. Only the tabs: the pages are ordinary
// widgets whose visibility the program sets itself.
class Tab_bar : public QTabBar {
    Q_OBJECT
public:
    explicit Tab_bar(QWidget* parent = nullptr, const QString& name = {});

    // Adds a tab without raising Click (the first tab added becomes current).
    int Add_tab(const QString& caption);

    int Tab() const { return currentIndex(); }
    void Set_tab(int index);  // raises Click when the current tab changes

    // The current tab changed, by the user or by code; the argument is the
    // tab that was current before.
    std::function<void(int previous_tab)> Click;

private:
    int previous_ = -1;
};

// A list of text items with at most one selected (List_index -1: none).
class List_box : public QListWidget {
    Q_OBJECT
public:
    explicit List_box(QWidget* parent = nullptr, const QString& name = {});

    // Filling and emptying the list raise nothing and leave no item selected.
    void Add_item(const QString& text);
    void Clear();

    int List_count() const { return count(); }
    QString List(int index) const;

    int List_index() const { return currentRow(); }
    void Set_list_index(int index);  // raises Click when the selection changes

    // The selected item changed, by the user or by code; a user's click on
    // the item that is already selected raises it too (it is a choice).
    std::function<void()> Click;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool quiet_ = false;
};

// A one-line text box.
class Text_box : public QLineEdit, public Key_focus_events {
    Q_OBJECT
public:
    explicit Text_box(QWidget* parent = nullptr, const QString& name = {});
    ~Text_box() override;

    QString Text() const { return text(); }
    void Set_text(const QString& text);  // raises Change when the text differs

    // The text changed, by typing or by code.
    std::function<void()> Change;

    // Background colour of the editing area.
    void Set_back_colour(const QColor& colour);
    QColor Back_colour() const;

    void Select_all() { selectAll(); }

    // A check that refuses the text puts the focus back into the box, so
    // that the correction is typed there: after Tab or a click its GotFocus
    // then selects the text.
    void Focus_back();
    // Takes over the text as if the box had been left, while the focus stays
    // (a file or print command chosen while typing): runs LostFocus. True
    // when its check refused the text (put the focus back into a box); the
    // refused box then keeps the focus with its whole text selected, as after
    // Tab or a click, so that typing the correction replaces it.
    bool Take_over();

protected:
    // A click that gives the box the focus keeps the selection its GotFocus
    // made, so that typing replaces the text as after Tab or Enter; a click
    // into a box that has the focus places the cursor as usual.
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool focus_by_click_ = false;     // the focus came with a mouse press
    bool back_colour_set_ = false;    // Set_back_colour gave the box its background
    bool keeping_selection_ = false;  // from that press to its release
    QPoint press_at_;
};

// Binds a handler to every element of a control array: bind(control, index)
// runs once for each element that is not null.
template <class T, std::size_t N, class F>
void On_each(const std::array<T*, N>& controls, F&& bind) {
    for (std::size_t i = 0; i < N; ++i)
        if (controls[i]) bind(*controls[i], static_cast<int16_t>(i));
}
