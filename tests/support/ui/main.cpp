// Entry point of the window tests: one QApplication on the offscreen platform,
// with the data and settings folders moved into a temporary folder so that no
// test ever touches the real home folder, a control name the main window
// does not have failing the test, and so does a real message box, file or
// printer dialog, closed at once instead of waiting for a click.
#include <gtest/gtest.h>
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "tests/support/ui/real_dialogs.h"
#include "tests/support/ui/unknown_controls.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir home;
    const QByteArray base = home.path().toLocal8Bit();
    setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
    setenv("XDG_CACHE_HOME", (base + "/cache").constData(), 1);
    setenv("HOME", base.constData(), 1);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    Fail_tests_on_unknown_controls();
    Fail_tests_on_real_dialogs();
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
