#pragma once
// Key and focus events of the input controls, delivered the way the program's
// handlers expect them:
//
// - KeyPress(key_ascii) runs before the control sees the key. Enter arrives as
//   13, Tab as 9, Backspace as 8, Escape as 27, any other typed character as
//   its code. A handler that sets key_ascii to 0 swallows the key; any other
//   value lets the original key through unchanged. Keys that type nothing
//   (arrows, F-keys) raise no KeyPress.
// - GotFocus / LostFocus run when the focus enters or leaves the control by
//   the keyboard, the mouse or code (setFocus). Focus that moves because a
//   window is activated or deactivated (a message box, another program) or a
//   popup menu opens is not "leaving the box" and raises nothing.
// - Focus events are queued and run right after Qt's own focus delivery has
//   finished, in the order they happened (LostFocus of the old control, then
//   GotFocus of the new one). So a handler may show a message box or move the
//   focus itself. A queued GotFocus whose control has lost the focus again
//   before it ran (for example because a LostFocus handler put the focus back
//   into its own box) is dropped, and so is that control's matching LostFocus.
//   Focus events never nest: one raised while a handler runs waits for it.
//   Pending focus events also run before the next mouse or key input is
//   delivered, so a click on a button follows the LostFocus of the box that
//   was left, as on the desktop the program was written for.
//
// Use: derive the control from Key_focus_events and call
// Focus_events::Watch(widget, events) once (Text_box and Option_button do it).

#include <cstdint>
#include <functional>

class QWidget;

struct Key_focus_events {
    std::function<void(int16_t& key_ascii)> KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
};

namespace Focus_events {

// Delivers the key and focus events of widget to *events, which must live
// as long as the widget is watched (usually it is the widget itself, which
// calls Unwatch in its destructor). One event filter on the application
// serves every watched widget.
void Watch(QWidget* widget, Key_focus_events* events);
// Removes the filter again; a watched widget calls it in its destructor.
void Unwatch(QWidget* widget);

// The program's "loading" flag. A focus event that happened while *flag was
// true runs with *flag raised again (and restored afterwards), so a handler
// that returns early while loading still does so although it runs later.
void Set_loading_flag(bool* flag);

// Runs the queued focus events now (they run by themselves at the next turn
// of the event loop). Tests call this after moving the focus.
void Flush();

// True while focus events wait to run.
bool Pending();

// Focus moves made while a Quiet object lives raise no GotFocus/LostFocus,
// for example when code hides or disables the control that has the focus
// and Qt moves the focus on by itself.
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
};

}  // namespace Focus_events
