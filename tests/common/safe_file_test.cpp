// The one way of writing a file: the old file stays byte for byte on any
// failure, no temporary file is left, and the result names the reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/safe_file.h"
#include "tests/support/core/file_faults.h"
#include "tests/support/core/record_bytes.h"

namespace {

using file_faults::Failing_sink;
using file_faults::Listing;
using file_faults::Read_all;
using file_faults::Write_all;
using Bytes = std::vector<unsigned char>;
using Step = File_write_result::Step;

Bytes Pattern(size_t size, unsigned char seed) {
    Bytes b(size);
    for (size_t i = 0; i < size; ++i) b[i] = static_cast<unsigned char>(seed + i * 7);
    return b;
}

class Safe_file : public ::testing::Test {
protected:
    test_records::Temp_folder folder;
    std::string Target() const { return folder.File("target.dat"); }
};

TEST_F(Safe_file, ReplacesTheOldFileWithTheWholeNewOneAndKeepsItsPermissions) {
    ASSERT_TRUE(Write_all(Target(), Pattern(5000, 1)));
    ASSERT_EQ(chmod(Target().c_str(), 0640), 0);
    const Bytes head = Pattern(66, 9), tail = Pattern(5000, 3);
    for (Disk_sync sync : {Disk_sync::before_rename, Disk_sync::none}) {
        const File_write_result r = Write_file_whole(Target(), {head, tail}, sync);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.written, 5066u);
        Bytes expected = head;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(Read_all(Target()), expected);
        EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
        struct stat st {};
        ASSERT_EQ(stat(Target().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);
    }
}

TEST_F(Safe_file, ANewFileGetsThePermissionsOfTheUmask) {
    const mode_t mask = umask(022);
    const File_write_result r = Write_file_whole(Target(), {Pattern(10, 0)}, Disk_sync::none);
    umask(mask);
    ASSERT_TRUE(r.ok());
    struct stat st {};
    ASSERT_EQ(stat(Target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// The disk is full after N bytes: at the start, inside the first piece, at
// its end, inside the second, one byte short of the whole.
TEST_F(Safe_file, ADiskFullAfterNBytesLeavesTheOldFileAndNoTemporaryFile) {
    const Bytes old = Pattern(5066, 5);
    const Bytes head = Pattern(66, 2), tail = Pattern(5000, 4);
    for (long n : {0L, 1L, 65L, 66L, 3000L, 5065L}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Write_all(Target(), old));
        Failing_sink sink(n);
        const File_write_result r = Write_file_whole(Target(), {head, tail}, Disk_sync::before_rename);
        EXPECT_EQ(r.failed, Step::write);
        EXPECT_EQ(r.error, ENOSPC);
        EXPECT_EQ(r.written, static_cast<size_t>(n));
        EXPECT_EQ(sink.failures, 1);
        EXPECT_EQ(Read_all(Target()), old);
        EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
    }
}

struct Failing_sync : File_sink {
    File_sink* saved = file_sink;
    Failing_sync() { file_sink = this; }
    ~Failing_sync() override { file_sink = saved; }
    int Sync(int) override {
        errno = EIO;
        return -1;
    }
};

TEST_F(Safe_file, AFailedFlushToTheDiskLeavesTheOldFile) {
    const Bytes old = Pattern(100, 1);
    ASSERT_TRUE(Write_all(Target(), old));
    {
        Failing_sync sync;
        const File_write_result r = Write_file_whole(Target(), {Pattern(200, 2)}, Disk_sync::before_rename);
        EXPECT_EQ(r.failed, Step::sync);
        EXPECT_EQ(r.error, EIO);
        // The record files do not wait for the disk.
        EXPECT_TRUE(Write_file_whole(folder.File("records"), {Pattern(200, 2)}, Disk_sync::none).ok());
    }
    EXPECT_EQ(Read_all(Target()), old);
    EXPECT_EQ(Listing(folder.path), (std::vector<std::string>{"records", "target.dat"}));
}

TEST_F(Safe_file, AFolderInPlaceOfTheFileOrNoFolderAtAllIsRefusedBeforeWriting) {
    ASSERT_EQ(mkdir(Target().c_str(), 0755), 0);
    File_write_result r = Write_file_whole(Target(), {Pattern(10, 0)}, Disk_sync::none);
    EXPECT_EQ(r.failed, Step::create);
    EXPECT_EQ(r.error, EISDIR);
    EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});

    r = Write_file_whole(folder.File("missing/target.dat"), {Pattern(10, 0)}, Disk_sync::none);
    EXPECT_EQ(r.failed, Step::create);
    EXPECT_EQ(r.error, ENOENT);
}

TEST_F(Safe_file, ALeftoverOfAKilledWriterGoesWithTheNextWriteOfTheSameFile) {
    // No process has pid 2^22 + 1 (beyond the kernel's largest); pid 1 is alive.
    const std::string dead = folder.File(".target.dat.tmp-4194305-Ab12Cd");
    const std::string alive = folder.File(".target.dat.tmp-1-Ef34Gh");
    const std::string other = folder.File(".other.dat.tmp-4194305-Ij56Kl");
    for (const std::string& p : {dead, alive, other}) ASSERT_TRUE(Write_all(p, Pattern(10, 0)));
    ASSERT_TRUE(Write_file_whole(Target(), {Pattern(10, 0)}, Disk_sync::none).ok());
    EXPECT_EQ(Listing(folder.path),
              (std::vector<std::string>{".other.dat.tmp-4194305-Ij56Kl", ".target.dat.tmp-1-Ef34Gh", "target.dat"}));
}

TEST_F(Safe_file, AFileFilledByAnotherWriterIsRenamedOnlyWhenWhole) {
    const Bytes old = Pattern(300, 1);
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        ASSERT_TRUE(Write_all(Target(), old));
        File_replacement file(Target(), Disk_sync::before_rename);
        ASSERT_TRUE(file.Result().ok());
        ASSERT_TRUE(Write_all(file.Temporary_path(), Pattern(400, 7)));
        const File_write_result r = file.Commit_written_by_other([&](const std::string&) { return whole; });
        EXPECT_EQ(r.ok(), whole);
        EXPECT_EQ(Read_all(Target()), whole ? Pattern(400, 7) : old);
        EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
        if (!whole) {
            EXPECT_EQ(r.failed, Step::check);
        }
    }
}

TEST_F(Safe_file, TheSinkCutsAFileFilledByAnotherWriterBeforeTheCheck) {
    File_replacement file(Target(), Disk_sync::none);
    ASSERT_TRUE(Write_all(file.Temporary_path(), Pattern(400, 7)));
    Failing_sink sink(Failing_sink::Cut{-7});
    size_t seen = 0;
    EXPECT_TRUE(file.Commit_written_by_other([&](const std::string& p) {
                        seen = Read_all(p).size();
                        return true;
                    })
                    .ok());
    EXPECT_EQ(seen, 393u);
    EXPECT_EQ(sink.cut_files.size(), 1u);
}

TEST(Safe_file_reason, NamesTheFileAndTheReasonInBothLanguages) {
    struct Case {
        File_write_result result;
        const char* english;
        const char* norwegian;
    };
    const Case cases[] = {
        {{Step::write, ENOSPC, 10, 66},
         "The file /d/f could not be written: the disk is full.",
         "Filen /d/f kunne ikke skrives: disken er full."},
        {{Step::write, 0, 10, 66},
         "The file /d/f could not be written: only 10 of 66 bytes could be written.",
         "Filen /d/f kunne ikke skrives: bare 10 av 66 byte kunne skrives."},
        {{Step::create, EROFS, 0, 0},
         "The file /d/f could not be written: the file system is read-only.",
         "Filen /d/f kunne ikke skrives: filsystemet er skrivebeskyttet."},
        {{Step::create, EPERM, 0, 0},
         "The file /d/f could not be written: writing there is not permitted.",
         "Filen /d/f kunne ikke skrives: det er ikke tillatt å skrive der."},
        {{Step::create, EISDIR, 0, 0},
         "The file /d/f could not be written: a folder has the file's name.",
         "Filen /d/f kunne ikke skrives: en mappe har filens navn."},
        {{Step::check, 0, 5, 5},
         "The file /d/f could not be written: the written file is incomplete.",
         "Filen /d/f kunne ikke skrives: den skrevne filen er ufullstendig."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(File_write_failure_line(c.result, "/d/f", true), c.english);
        EXPECT_EQ(File_write_failure_line(c.result, "/d/f", false), c.norwegian);
    }
}

TEST_F(Safe_file, AFolderIsMadeWithItsParentsOrTheReasonIsGiven) {
    EXPECT_TRUE(Make_folder(folder.File("a/b/c")).ok());
    ASSERT_TRUE(Write_all(folder.File("plain"), Pattern(1, 0)));
    const File_write_result r = Make_folder(folder.File("plain/sub"));
    EXPECT_EQ(r.failed, Step::folder);
    EXPECT_NE(r.error, 0);
}

// A real full disk, where the machine allows mounting one.
TEST_F(Safe_file, ARealFullDiskLeavesTheOldFile) {
    file_faults::Small_disk disk(16);
    if (!disk.mounted()) GTEST_SKIP() << "a small tmpfs needs root";
    const std::string target = disk.path + "/target.dat";
    const Bytes old = Pattern(5066, 3);
    ASSERT_TRUE(Write_all(target, old));
    const File_write_result r = Write_file_whole(target, {Pattern(64 * 1024, 1)}, Disk_sync::before_rename);
    EXPECT_EQ(r.failed, Step::write);
    EXPECT_EQ(r.error, ENOSPC);
    EXPECT_EQ(Read_all(target), old);
    EXPECT_EQ(Listing(disk.path), std::vector<std::string>{"target.dat"});
}

}  // namespace
