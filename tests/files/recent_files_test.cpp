// The recent-file list: the four paths in the settings store and how the
// File menu shows them.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <array>
#include <memory>

#include "files/recent_files.h"
#include "platform/settings_store.h"

namespace {

const QString app = QStringLiteral("VEXO-VORN ");
const QString section = QStringLiteral("Recent Files");

class Recent_file_menu : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= 6; ++n) Delete_setting(app, section, QStringLiteral("RecentFile%1").arg(n));
        menu_ = std::make_unique<QMenu>();
        for (int i = 0; i < 5; ++i) {
            entries_[static_cast<size_t>(i)] = menu_->addAction(QStringLiteral("design %1").arg(i));
            entries_[static_cast<size_t>(i)]->setVisible(false);
        }
        entries_[0]->setSeparator(true);
    }
    void TearDown() override {
        for (int n = 1; n <= 6; ++n) Delete_setting(app, section, QStringLiteral("RecentFile%1").arg(n));
    }

    void Store(int n, const QString& path) { Save_setting(app, section, QStringLiteral("RecentFile%1").arg(n), path); }
    QAction* Entry(int i) const { return entries_[static_cast<size_t>(i)]; }

    std::unique_ptr<QMenu> menu_;
    std::array<QAction*, 5> entries_{};
};

TEST_F(Recent_file_menu, AnEmptyStoreLeavesEveryEntryHiddenWithItsDesignCaption) {
    Show_recent_files(entries_);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FALSE(Entry(i)->isVisible()) << i;
        if (i > 0) { EXPECT_EQ(Entry(i)->text(), QStringLiteral("design %1").arg(i)); }
    }
}

TEST_F(Recent_file_menu, StoredPathsShowNewestFirstWithTheirNumbers) {
    Store(1, "/home/u/beam b.vxc");
    Store(2, "/home/u/a.vxc");
    Show_recent_files(entries_);
    EXPECT_TRUE(Entry(0)->isVisible());
    EXPECT_TRUE(Entry(1)->isVisible());
    EXPECT_EQ(Entry(1)->text(), "1. /home/u/beam b.vxc");
    EXPECT_EQ(Recent_entry_path(Entry(1)), "/home/u/beam b.vxc");
    EXPECT_TRUE(Entry(2)->isVisible());
    EXPECT_EQ(Entry(2)->text(), "2. /home/u/a.vxc");
    EXPECT_FALSE(Entry(3)->isVisible());
    EXPECT_FALSE(Entry(4)->isVisible());
    EXPECT_EQ(Recent_entry_path(Entry(3)), "");
}

TEST_F(Recent_file_menu, AnEmptyFirstValueChangesNothing) {
    Store(1, "");
    Store(2, "/p/two.vxc");
    Show_recent_files(entries_);
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(Entry(i)->isVisible()) << i;
}

TEST_F(Recent_file_menu, OnlyTheFourKeysAreRead) {
    for (int n = 1; n <= 6; ++n) Store(n, QStringLiteral("/p/%1.vxc").arg(n));
    Show_recent_files(entries_);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Entry(i)->text(), QStringLiteral("%1. /p/%1.vxc").arg(i));
}

TEST_F(Recent_file_menu, AGapKeepsEachEntryOnItsOwnKey) {
    Store(1, "/p/one.vxc");
    Store(3, "/p/three.vxc");
    Entry(2)->setVisible(false);
    Show_recent_files(entries_);
    EXPECT_FALSE(Entry(2)->isVisible());
    EXPECT_EQ(Entry(3)->text(), "3. /p/three.vxc");
    EXPECT_TRUE(Entry(3)->isVisible());
}

TEST_F(Recent_file_menu, AnAmpersandInAPathIsShownAsItIs) {
    Store(1, "/p/R&D beam.vxc");
    Show_recent_files(entries_);
    // A menu caption doubles "&" to show one.
    EXPECT_EQ(Entry(1)->text(), "1. /p/R&&D beam.vxc");
    EXPECT_EQ(Recent_entry_path(Entry(1)), "/p/R&D beam.vxc");
}

TEST_F(Recent_file_menu, ShowingAgainAfterAChangeUpdatesTheCaptions) {
    Store(1, "/p/old.vxc");
    Show_recent_files(entries_);
    Set_recent_file(2, Recent_file(1));
    Set_recent_file(1, "/p/new.vxc");
    Show_recent_files(entries_);
    EXPECT_EQ(Entry(1)->text(), "1. /p/new.vxc");
    EXPECT_EQ(Entry(2)->text(), "2. /p/old.vxc");
}

TEST(Recent_file_store, LivesUnderTheTestFoldersNotTheRealHome) {
    Set_recent_file(4, "/p/x.vxc");
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmarok 2020"), app);
    // The test main moves HOME into a temporary folder and turns on the
    // test mode of the standard folders.
    EXPECT_TRUE(store.fileName().startsWith(QDir::homePath() + "/")) << store.fileName().toStdString();
    EXPECT_TRUE(QDir::homePath().startsWith(QDir::tempPath())) << QDir::homePath().toStdString();
    EXPECT_EQ(Recent_file(4), "/p/x.vxc");
    Delete_setting(app, section, "RecentFile4");
}

}  // namespace
