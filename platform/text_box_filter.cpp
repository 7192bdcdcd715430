#include "platform/text_box_filter.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <set>
#include <unordered_map>

#include "platform/dialogs.h"
#include "platform/run_guarded.h"

namespace {

struct Queued_focus {
    QPointer<QWidget> widget;
    bool got = false;      // GotFocus, else LostFocus
    bool loading = false;  // the loading flag was raised when it happened
};

class Filter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

std::unordered_map<const QObject*, Key_focus_events*> watched_controls;
std::deque<Queued_focus> queue;
std::set<const QWidget*> skipped;  // GotFocus dropped, so its LostFocus is too
// Per window, the widget that had its focus when it was last deactivated
// (the window kept too: a window made later may take a gone one's address).
struct Focus_left {
    QPointer<QWidget> window;
    QPointer<QWidget> focus;
};
std::unordered_map<const QWidget*, Focus_left> focus_at_deactivation;
bool* loading_flag = nullptr;
bool dispatching = false;
bool scheduled = false;
int quiet_depth = 0;
QPointer<Filter> filter;

Filter* The_filter() {
    if (!filter) filter = new Filter(QCoreApplication::instance());
    return filter;
}

Key_focus_events* Events_of(const QObject* object) {
    const auto it = watched_controls.find(object);
    return it == watched_controls.end() ? nullptr : it->second;
}

void Dispatch() {
    if (dispatching) return;  // the running dispatch takes the new events in turn
    dispatching = true;
    while (!queue.empty()) {
        const Queued_focus item = queue.front();
        queue.pop_front();
        QWidget* widget = item.widget.data();
        Key_focus_events* events = widget ? Events_of(widget) : nullptr;
        if (!events) continue;
        std::function<void()> handler;
        if (item.got) {
            // Whether the focus is still here, within its window: while a
            // message box is up, or after it until the desktop activates the
            // window again, no widget of the window "has" the focus.
            if (widget->window()->focusWidget() != widget) {
                skipped.insert(widget);
                continue;
            }
            skipped.erase(widget);
            handler = events->GotFocus;
        } else {
            if (skipped.erase(widget) > 0) continue;
            handler = events->LostFocus;
        }
        if (!handler) continue;
        if (item.loading && loading_flag) {
            const bool was = *loading_flag;
            *loading_flag = true;
            Run_guarded(handler);
            *loading_flag = was;
        } else {
            Run_guarded(handler);
        }
    }
    dispatching = false;
}

void Schedule() {
    if (scheduled) return;
    scheduled = true;
    QMetaObject::invokeMethod(
        The_filter(),
        [] {
            scheduled = false;
            Dispatch();
        },
        Qt::QueuedConnection);
}

// The key code a key press hands to KeyPress, or -1 for a key that types nothing.
int Key_code(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier ? 9 : -1;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return -1;
    default: break;
    }
    const QString text = key.text();
    if (text.isEmpty()) return -1;
    const char16_t c = text.at(0).unicode();
    if (c == 127 || c > 0x7FFF) return -1;
    return c;
}

// Whether the focus of the widget's window is in the widget or in one of the
// widgets that hold it (a list box holds its viewport).
bool Holds_focus(const QWidget* widget) {
    if (!widget) return false;
    const QWidget* focus = widget->window()->focusWidget();
    return focus && (focus == widget || focus->isAncestorOf(widget));
}

bool Leaves_the_box(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return false;
    default: return true;
    }
}

bool Filter::eventFilter(QObject* object, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click that a focus handler answered with a message box, or by
        // putting the focus back into the box it left, is caught there: the
        // pressed control never sees it (a button would stay drawn pressed,
        // its release having gone to the message box).
        if (!queue.empty()) {
            auto* target = qobject_cast<QWidget*>(object);
            const bool focused = Holds_focus(target);
            const int shown = Message_boxes_shown();
            Dispatch();
            if (Message_boxes_shown() != shown || (focused && !Holds_focus(target))) return true;
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        // Input that follows a focus change sees its events done first,
        // even when the window system hands over press and release at once.
        if (!queue.empty()) Dispatch();
        break;
    case QEvent::KeyPress: {
        if (!queue.empty()) Dispatch();
        Key_focus_events* events = Events_of(object);
        if (!events || !events->KeyPress) break;
        const int code = Key_code(*static_cast<QKeyEvent*>(event));
        if (code < 0) break;
        int16_t key = static_cast<int16_t>(code);
        const auto handler = events->KeyPress;
        Run_guarded([&] { handler(key); });
        if (key == 0) return true;
        break;
    }
    case QEvent::WindowDeactivate: {
        auto* window = static_cast<QWidget*>(object);
        if (window->isWindow()) focus_at_deactivation[window] = {window, window->focusWidget()};
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        if (quiet_depth > 0 || !Events_of(object)) break;
        auto* widget = static_cast<QWidget*>(object);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (event->type() == QEvent::FocusIn && reason == Qt::ActiveWindowFocusReason) {
            // The window comes back with the focus in another widget than it
            // had when it went: the program moved the focus meanwhile (a
            // refused box after its message). That is a focus change as any.
            const auto it = focus_at_deactivation.find(widget->window());
            if (it == focus_at_deactivation.end()) break;
            const Focus_left left = it->second;
            focus_at_deactivation.erase(it);
            if (left.window != widget->window() || left.focus == widget) break;
            const QPointer<QWidget> before = left.focus;
            if (before) queue.push_back({before, false, loading_flag && *loading_flag});
            queue.push_back({widget, true, loading_flag && *loading_flag});
            Schedule();
            break;
        }
        if (!Leaves_the_box(reason)) break;
        queue.push_back({widget, event->type() == QEvent::FocusIn, loading_flag && *loading_flag});
        Schedule();
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace

namespace Focus_events {

void Watch(QWidget* widget, Key_focus_events* events) {
    if (!widget || !events) return;
    if (!filter) QCoreApplication::instance()->installEventFilter(The_filter());
    const bool known = watched_controls.count(widget) > 0;
    watched_controls[widget] = events;
    if (!known) QObject::connect(widget, &QObject::destroyed, The_filter(), [widget] { Unwatch(widget); });
}

void Unwatch(QWidget* widget) {
    if (!widget) return;
    watched_controls.erase(widget);
    skipped.erase(widget);
}

void Set_loading_flag(bool* flag) { loading_flag = flag; }

void Flush() { Dispatch(); }

bool Pending() { return !queue.empty(); }

Quiet::Quiet() { ++quiet_depth; }
Quiet::~Quiet() { --quiet_depth; }

}  // namespace Focus_events
