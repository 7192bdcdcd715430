#pragma once
// The main window warns, and carries on, when the program names a control it
// does not have (frmMain's "has no control"): the analysis, the files, the
// load windows and the setup window reach its controls by name, so a
// misspelt name would only print a line. In the window tests that warning
// fails the test that raised it.

// Installed once by the tests' main, after the QApplication; every other
// message goes on to the handler that was there before.
void Fail_tests_on_unknown_controls();

// While one lives, the warning is counted instead of failing the test: for
// the tests that name an unknown control on purpose.
class Unknown_controls_expected {
public:
    Unknown_controls_expected();
    ~Unknown_controls_expected();
    Unknown_controls_expected(const Unknown_controls_expected&) = delete;
    Unknown_controls_expected& operator=(const Unknown_controls_expected&) = delete;
    // The warnings counted since this one was made.
    int Count() const;

private:
    int start_;
};
