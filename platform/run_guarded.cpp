/*
 * Calls a handler and turns whatever it throws into a critical message box; an empty handler is
 * skipped, so callers need not test theirs.
 */
#include "platform/run_guarded.h"

#include <exception>

#include "platform/dialogs.h"

void Run_guarded(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        Message_box(QString::fromUtf8(error.what()), QString(), msgbox::critical);
    } catch (...) {
        Message_box(QStringLiteral("Unexpected error"), QString(), msgbox::critical);
    }
}
