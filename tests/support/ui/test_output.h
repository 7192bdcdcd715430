#pragma once
// The folder the window tests write their pictures and printed pages into:
// VEXO_TEST_OUTPUT when it is set, else test-output beside the test binary.

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <cstdlib>

inline QString Output_folder() {
    const char* folder = std::getenv("VEXO_TEST_OUTPUT");
    const QString path =
        folder && *folder ? QString::fromLocal8Bit(folder) : QCoreApplication::applicationDirPath() + "/test-output";
    QDir().mkpath(path);
    return path;
}
