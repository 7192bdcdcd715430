// The first folder of the project-file dialogs: the documents folder, or
// the home folder (the test's own) while there is none.

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "platform/user_folders.h"

namespace {

TEST(Documents_folder, IsTheDocumentsFolderOrTheHomeFolderWithoutOne) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    ASSERT_TRUE(documents.startsWith(QDir::homePath())) << documents.toStdString();  // never the real home
    const bool existed = QDir(documents).exists();
    if (existed) {
        ASSERT_TRUE(QDir().rmdir(documents));
    }
    EXPECT_EQ(Documents_folder(), QDir::homePath().toStdString());
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(Documents_folder(), documents.toStdString());
    if (!existed) QDir().rmdir(documents);
}

}  // namespace
