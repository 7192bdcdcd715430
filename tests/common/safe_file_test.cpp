// The one way of writing a file: the old file stays byte for byte on any
// failure, no temporary file is left, and the result names the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/safe_file.h"
#include "tests/support/core/file_faults.h"
#include "tests/support/core/record_bytes.h"

namespace {

using file_faults::Failing_sink;
using file_faults::Listing;
using file_faults::Read_all;
using file_faults::Temporaries_of;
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

// ---- the spare: the swapped-out old file, written over by the next write ----

struct stat Stat_of(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) st.st_ino = 0;
    return st;
}

// Contents of every size one after the other, larger, equal, smaller and
// empty, with a change of the file's permissions between them: the target
// holds each whole with the permissions it had, the old file stays as the one
// spare, and the next write goes into it (the two files take turns).
TEST_F(Safe_file, RepeatedWritesThroughTheSpareKeepTheTargetWholeAndOneSpare) {
    struct Step {
        size_t size;
        mode_t chmod_before;  // 0: left as it is
    };
    const Step steps[] = {{5000, 0}, {5000, 0}, {70000, 0}, {100, 0600}, {0, 0}, {3000, 0640}, {3000, 0}};
    File_spare spare;
    Bytes previous;
    ino_t spare_inode = 0;
    unsigned char seed = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.size);
        const bool first = Stat_of(Target()).st_ino == 0;
        if (step.chmod_before != 0) {
            ASSERT_EQ(chmod(Target().c_str(), step.chmod_before), 0);
        }
        const mode_t mode = first ? 0 : Stat_of(Target()).st_mode & 0777;
        const Bytes content = Pattern(step.size, seed++);
        const File_write_result r = Write_file_whole(Target(), {content}, spare);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.written, step.size);
        EXPECT_EQ(Read_all(Target()), content);
        if (!first) {
            EXPECT_EQ(Stat_of(Target()).st_mode & 0777, mode);
        }
        if (spare_inode != 0) {
            EXPECT_EQ(Stat_of(Target()).st_ino, spare_inode) << "written over the spare";
        }
        // The first write finds no file to swap with, and keeps no spare.
        const std::vector<std::string> temporaries = Temporaries_of(folder.path, "target.dat");
        ASSERT_EQ(temporaries.size(), first ? 0u : 1u);
        ASSERT_EQ(spare.Held(), !first);
        if (!first) {
            EXPECT_EQ(spare.Path(), folder.File(temporaries[0].c_str()));
            EXPECT_EQ(Read_all(spare.Path()), previous);
            spare_inode = Stat_of(spare.Path()).st_ino;
        }
        previous = content;
    }
    spare.Drop();
    EXPECT_FALSE(spare.Held());
    EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
    EXPECT_EQ(Read_all(Target()), previous);
}

// The disk is full after N bytes written over the spare (which holds a
// larger, older content): the target stays byte for byte, the spare goes,
// and the next write makes a new temporary file.
TEST_F(Safe_file, ADiskFullAfterNBytesThroughTheSpareLeavesTheOldFileAndNoTemporaryFile) {
    const Bytes older = Pattern(7000, 6), old = Pattern(5066, 5);
    const Bytes head = Pattern(66, 2), tail = Pattern(5000, 4);
    Bytes whole = head;
    whole.insert(whole.end(), tail.begin(), tail.end());
    for (long n : {0L, 1L, 66L, 3000L, 5065L}) {
        SCOPED_TRACE(n);
        File_spare spare;
        ASSERT_TRUE(Write_file_whole(Target(), {older}, spare).ok());
        ASSERT_TRUE(Write_file_whole(Target(), {old}, spare).ok());
        ASSERT_TRUE(spare.Held());
        {
            Failing_sink sink(n);
            const File_write_result r = Write_file_whole(Target(), {head, tail}, spare);
            EXPECT_EQ(r.failed, Step::write);
            EXPECT_EQ(r.error, ENOSPC);
            EXPECT_EQ(r.written, static_cast<size_t>(n));
            EXPECT_EQ(sink.failures, 1);
        }
        EXPECT_FALSE(spare.Held());
        EXPECT_EQ(Read_all(Target()), old);
        EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});

        ASSERT_TRUE(Write_file_whole(Target(), {whole}, spare).ok());
        EXPECT_EQ(Read_all(Target()), whole);
        EXPECT_EQ(Temporaries_of(folder.path, "target.dat").size(), 1u);
    }
}

// Someone removed the spare, put another file under its name, or gave it a
// second name: it is not written over (what stands there keeps its bytes),
// and a new temporary file takes the content.
TEST_F(Safe_file, ASpareRemovedOrReplacedBehindTheWritersBackIsNotUsed) {
    enum class Meddling { removed, replaced, linked };
    for (Meddling meddling : {Meddling::removed, Meddling::replaced, Meddling::linked}) {
        SCOPED_TRACE(static_cast<int>(meddling));
        test_records::Temp_folder here;
        const std::string target = here.File("target.dat");
        const std::string other = here.File("other.dat");
        File_spare spare;
        ASSERT_TRUE(Write_file_whole(target, {Pattern(4000, 1)}, spare).ok());
        ASSERT_TRUE(Write_file_whole(target, {Pattern(4000, 2)}, spare).ok());
        const std::string kept = spare.Path();
        ASSERT_FALSE(kept.empty());
        switch (meddling) {
        case Meddling::removed: ASSERT_EQ(unlink(kept.c_str()), 0); break;
        case Meddling::replaced:
            ASSERT_EQ(unlink(kept.c_str()), 0);
            ASSERT_TRUE(Write_all(kept, Pattern(10, 9)));
            break;
        case Meddling::linked: ASSERT_EQ(link(kept.c_str(), other.c_str()), 0); break;
        }
        const Bytes content = Pattern(3000, 3);
        ASSERT_TRUE(Write_file_whole(target, {content}, spare).ok());
        EXPECT_EQ(Read_all(target), content);
        ASSERT_TRUE(spare.Held());
        ASSERT_NE(spare.Path(), kept);
        const std::string new_spare = spare.Path().substr(here.path.size() + 1);
        const std::string kept_name = kept.substr(here.path.size() + 1);
        std::vector<std::string> expected = {new_spare, "target.dat"};
        if (meddling == Meddling::replaced) {
            EXPECT_EQ(Read_all(kept), Pattern(10, 9));
            expected.push_back(kept_name);
        }
        if (meddling == Meddling::linked) {
            EXPECT_EQ(Read_all(other), Pattern(4000, 1));
            expected.push_back("other.dat");
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Listing(here.path), expected);
    }
}

// The spare goes when it serves another target (another folder), when it is
// dropped or destroyed (the program's end); a forked child that drops its
// copy leaves its parent's spare alone.
TEST_F(Safe_file, AnotherTargetOrTheEndRemovesTheSpare) {
    test_records::Temp_folder other;
    const std::string moved = other.File("target.dat");
    ASSERT_TRUE(Write_all(moved, Pattern(10, 0)));
    {
        File_spare spare;
        ASSERT_TRUE(Write_file_whole(Target(), {Pattern(20, 1)}, spare).ok());
        ASSERT_TRUE(Write_file_whole(Target(), {Pattern(30, 2)}, spare).ok());
        ASSERT_EQ(Temporaries_of(folder.path, "target.dat").size(), 1u);

        ASSERT_TRUE(Write_file_whole(moved, {Pattern(40, 3)}, spare).ok());
        EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
        EXPECT_EQ(Read_all(Target()), Pattern(30, 2));
        ASSERT_EQ(Temporaries_of(other.path, "target.dat").size(), 1u);

        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            spare.Drop();
            _exit(spare.Held() ? 1 : 0);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(Temporaries_of(other.path, "target.dat").size(), 1u) << "the child left it";

        spare.Drop();
        EXPECT_FALSE(spare.Held());
        EXPECT_EQ(Listing(other.path), std::vector<std::string>{"target.dat"});
        EXPECT_EQ(Read_all(moved), Pattern(40, 3));

        ASSERT_TRUE(Write_file_whole(moved, {Pattern(50, 4)}, spare).ok());
        ASSERT_EQ(Temporaries_of(other.path, "target.dat").size(), 1u);
    }
    EXPECT_EQ(Listing(other.path), std::vector<std::string>{"target.dat"});
    EXPECT_EQ(Read_all(moved), Pattern(50, 4));
}

// A process killed while it kept a spare leaves it beside the file, whole
// target and all; the first write of that file by the next process removes it.
TEST_F(Safe_file, TheSpareOfAKilledProcessGoesWithTheNextWriteOfTheSameFile) {
    ASSERT_TRUE(Write_all(Target(), Pattern(100, 1)));
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        File_spare spare;
        if (Write_file_whole(Target(), {Pattern(200, 2)}, spare).ok() && spare.Held()) raise(SIGKILL);
        _exit(1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::vector<std::string> left = Temporaries_of(folder.path, "target.dat");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].find("-" + std::to_string(child) + "-"), std::string::npos);
    EXPECT_EQ(Read_all(Target()), Pattern(200, 2));

    File_spare spare;
    ASSERT_TRUE(Write_file_whole(Target(), {Pattern(300, 3)}, spare).ok());
    const std::vector<std::string> now = Temporaries_of(folder.path, "target.dat");
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(folder.File(now[0].c_str()), spare.Path()) << "only this process's own spare";
    EXPECT_EQ(Read_all(Target()), Pattern(300, 3));
}

// The files the user saves keep no spare: the old file goes after the rename.
TEST_F(Safe_file, AFileThatWaitsForTheDiskKeepsNoSpare) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            Write_file_whole(Target(), {Pattern(100, static_cast<unsigned char>(i))}, Disk_sync::before_rename).ok());
        EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
    }
}

}  // namespace
