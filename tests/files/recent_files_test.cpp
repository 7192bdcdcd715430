// The recent-file list: the four paths in the settings store and how the
// File menu shows them.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <array>
#include <memory>

#include "files/project_form.h"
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
        if (i > 0) {
            EXPECT_EQ(Entry(i)->text(), QStringLiteral("design %1").arg(i));
        }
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

// Keeping the list: the store before, the operation, the store after.
struct List_case {
    const char* name;
    std::array<const char*, 4> before;
    void (*change)();
    std::array<const char*, 4> after;
};

class Recent_file_list : public ::testing::TestWithParam<List_case> {
protected:
    void SetUp() override {
        saved_form_ = project_form;
        project_form = &form_;
        for (int n = 1; n <= 4; ++n) Delete_setting(app, section, QStringLiteral("RecentFile%1").arg(n));
    }
    void TearDown() override {
        project_form = saved_form_;
        for (int n = 1; n <= 4; ++n) Delete_setting(app, section, QStringLiteral("RecentFile%1").arg(n));
    }
    Memory_project_form form_;
    Project_form* saved_form_ = nullptr;
};

TEST_P(Recent_file_list, ChangesTheStoreAsTheMenuShowsIt) {
    const List_case& c = GetParam();
    for (int n = 1; n <= 4; ++n)
        if (*c.before[static_cast<size_t>(n - 1)]) Set_recent_file(n, c.before[static_cast<size_t>(n - 1)]);
    Show_recent_files();  // the menu shows the store
    c.change();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Recent_file(n), c.after[static_cast<size_t>(n - 1)]) << n;
    Show_recent_files();
    EXPECT_TRUE(form_.recent_visible[0]);
    EXPECT_EQ(form_.Recent_entry_path(1), c.after[0]);
}

INSTANTIATE_TEST_SUITE_P(Lists, Recent_file_list,
                         ::testing::Values(List_case{"first_open",
                                                     {"", "", "", ""},
                                                     [] { Add_recent_file("/p/a.vxc"); },
                                                     {"/p/a.vxc", "", "", ""}},
                                           List_case{"open_of_entry_3_promotes_it",
                                                     {"/p/a", "/p/b", "/p/c", "/p/d"},
                                                     [] { Add_recent_file("/p/c"); },
                                                     {"/p/c", "/p/a", "/p/b", "/p/d"}},
                                           List_case{"open_of_entry_1_keeps_the_order",
                                                     {"/p/a", "/p/b", "", ""},
                                                     [] { Add_recent_file("/p/a"); },
                                                     {"/p/a", "/p/b", "", ""}},
                                           List_case{"a_new_file_pushes_the_fourth_out",
                                                     {"/p/a", "/p/b", "/p/c", "/p/d"},
                                                     [] { Add_recent_file("/p/e"); },
                                                     {"/p/e", "/p/a", "/p/b", "/p/c"}},
                                           List_case{"comparison_is_exact",
                                                     {"/p/A.vxc", "", "", ""},
                                                     [] { Add_recent_file("/p/a.vxc"); },
                                                     {"/p/a.vxc", "/p/A.vxc", "", ""}},
                                           List_case{"push_lists_a_path_again",
                                                     {"/p/a", "/p/b", "", ""},
                                                     [] { Push_recent_file("/p/b"); },
                                                     {"/p/b", "/p/a", "/p/b", ""}},
                                           List_case{"promote_entry_4",
                                                     {"/p/a", "/p/b", "/p/c", "/p/d"},
                                                     [] { Promote_recent_file("/p/d", 4); },
                                                     {"/p/d", "/p/a", "/p/b", "/p/c"}},
                                           List_case{"promote_outside_the_list_sets_only_the_first",
                                                     {"/p/a", "/p/b", "", ""},
                                                     [] { Promote_recent_file("/p/x", 7); },
                                                     {"/p/x", "/p/b", "", ""}}),
                         [](const auto& info) { return std::string(info.param.name); });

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
