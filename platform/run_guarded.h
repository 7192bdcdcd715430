#pragma once
// Event handlers run through Run_guarded: an exception that escapes a
// handler is reported in a message box instead of leaving Qt's event
// delivery (where it would end the program).

#include <functional>

void Run_guarded(const std::function<void()>& handler);
