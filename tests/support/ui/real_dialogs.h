#pragma once
// A message box, file dialog or printer dialog shown for real in a window
// test waits for a click that never comes: the suite would hang in its
// exec(). The tests capture those dialogs (platform/dialogs.h); one that is
// shown all the same, modal, fails the test that showed it, naming its title
// and text, and is closed at once, so the test runs on to its end.

// Installed once by the tests' main, after the QApplication.
void Fail_tests_on_real_dialogs();

// While one lives, a real dialog is no failure: for the tests that show one
// on purpose and close it themselves.
class Real_dialogs_expected {
public:
    Real_dialogs_expected();
    ~Real_dialogs_expected();
    Real_dialogs_expected(const Real_dialogs_expected&) = delete;
    Real_dialogs_expected& operator=(const Real_dialogs_expected&) = delete;
};
