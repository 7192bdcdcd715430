// The one way of writing a file: the old file stays byte for byte on any
// failure, no temporary file is left, and the result names the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/safe_file.h"
#include "tests/support/core/file_faults.h"
#include "tests/support/core/other_user.h"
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
    for (File_kind kind : {File_kind::named_by_user, File_kind::record}) {
        const File_write_result r = Write_file_whole(Target(), {head, tail}, kind);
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
    const File_write_result r = Write_file_whole(Target(), {Pattern(10, 0)}, File_kind::record);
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
    for (File_kind kind : {File_kind::named_by_user, File_kind::record})
        for (long n : {0L, 1L, 65L, 66L, 3000L, 5065L}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " " + std::to_string(n));
            ASSERT_TRUE(Write_all(Target(), old));
            Failing_sink sink(n);
            const File_write_result r = Write_file_whole(Target(), {head, tail}, kind);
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
        const File_write_result r = Write_file_whole(Target(), {Pattern(200, 2)}, File_kind::named_by_user);
        EXPECT_EQ(r.failed, Step::sync);
        EXPECT_EQ(r.error, EIO);
        // The record files do not wait for the disk.
        EXPECT_TRUE(Write_file_whole(folder.File("records"), {Pattern(200, 2)}, File_kind::record).ok());
    }
    EXPECT_EQ(Read_all(Target()), old);
    EXPECT_EQ(Listing(folder.path), (std::vector<std::string>{"records", "target.dat"}));
}

TEST_F(Safe_file, AFolderInPlaceOfTheFileOrNoFolderAtAllIsRefusedBeforeWriting) {
    ASSERT_EQ(mkdir(Target().c_str(), 0755), 0);
    File_write_result r = Write_file_whole(Target(), {Pattern(10, 0)}, File_kind::record);
    EXPECT_EQ(r.failed, Step::create);
    EXPECT_EQ(r.error, EISDIR);
    EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});

    r = Write_file_whole(folder.File("missing/target.dat"), {Pattern(10, 0)}, File_kind::record);
    EXPECT_EQ(r.failed, Step::create);
    EXPECT_EQ(r.error, ENOENT);
}

TEST_F(Safe_file, ALeftoverOfAKilledWriterGoesWithTheNextWriteOfTheSameFile) {
    // No process has pid 2^22 + 1 (beyond the kernel's largest); pid 1 is alive.
    const std::string dead = folder.File(".target.dat.tmp-4194305-Ab12Cd");
    const std::string alive = folder.File(".target.dat.tmp-1-Ef34Gh");
    const std::string other = folder.File(".other.dat.tmp-4194305-Ij56Kl");
    for (const std::string& p : {dead, alive, other}) ASSERT_TRUE(Write_all(p, Pattern(10, 0)));
    ASSERT_TRUE(Write_file_whole(Target(), {Pattern(10, 0)}, File_kind::record).ok());
    EXPECT_EQ(Listing(folder.path),
              (std::vector<std::string>{".other.dat.tmp-4194305-Ij56Kl", ".target.dat.tmp-1-Ef34Gh", "target.dat"}));
}

TEST_F(Safe_file, AFileFilledByAnotherWriterIsRenamedOnlyWhenWhole) {
    const Bytes old = Pattern(300, 1);
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        ASSERT_TRUE(Write_all(Target(), old));
        File_replacement file(Target(), File_kind::named_by_user);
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
    File_replacement file(Target(), File_kind::record);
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
    const File_write_result r = Write_file_whole(target, {Pattern(64 * 1024, 1)}, File_kind::named_by_user);
    EXPECT_EQ(r.failed, Step::write);
    EXPECT_EQ(r.error, ENOSPC);
    EXPECT_EQ(Read_all(target), old);
    EXPECT_EQ(Listing(disk.path), std::vector<std::string>{"target.dat"});
}

// ---- what stands at the name -------------------------------------------------------

struct stat Lstat_of(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) st.st_ino = 0;
    return st;
}

std::string Link_of(const std::string& path) {
    std::error_code ec;
    return std::filesystem::read_symlink(path, ec).string();
}

// Contents of every size one after the other, larger, equal, smaller and
// empty, with a change of the file's permissions between them: the target
// holds each whole with the permissions it had, and nothing else stands
// beside it after any write, of either kind.
TEST_F(Safe_file, RepeatedWritesKeepTheTargetWholeAndNothingBesideIt) {
    const std::pair<size_t, mode_t> steps[] = {{5000, 0}, {5000, 0}, {70000, 0}, {100, 0600}, {0, 0}, {3000, 0640}};
    for (File_kind kind : {File_kind::named_by_user, File_kind::record}) {
        unsigned char seed = 1;
        for (const auto& [size, chmod_before] : steps) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " " + std::to_string(size));
            if (chmod_before != 0) {
                ASSERT_EQ(chmod(Target().c_str(), chmod_before), 0);
            }
            const mode_t mode = Lstat_of(Target()).st_mode & 0777;
            const Bytes content = Pattern(size, seed++);
            ASSERT_TRUE(Write_file_whole(Target(), {content}, kind).ok());
            EXPECT_EQ(Read_all(Target()), content);
            if (mode != 0) {
                EXPECT_EQ(Lstat_of(Target()).st_mode & 0777, mode);
            }
            EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
        }
    }
}

// A file the user names, behind a link: a link into another folder (the
// relative link resolved from its own folder), a link to a link, a link to
// nothing (the file it names is made), and a loop of links (refused with its
// reason). The link stays a link, the file it names takes the new bytes and
// keeps its mode, and the temporary file went into that file's folder.
TEST_F(Safe_file, AFileTheUserNamesIsWrittenThroughALink) {
    test_records::Temp_folder real;
    ASSERT_EQ(mkdir((real.path + "/sub").c_str(), 0755), 0);
    const std::string file = real.path + "/sub/real.dat";
    const std::string relative = "../" + real.path.substr(real.path.rfind('/') + 1) + "/sub/real.dat";
    const Bytes old = Pattern(7000, 1), content = Pattern(300, 2);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // name, what it names
        bool file_there;
    };
    const Case cases[] = {
        {"link into another folder", {{"target.dat", file}}, true},
        {"relative link", {{"target.dat", relative}}, true},
        {"link to a link", {{"target.dat", folder.File("hop")}, {"hop", file}}, true},
        {"link to nothing", {{"target.dat", file}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (c.file_there) {
            ASSERT_TRUE(Write_all(file, old));
            ASSERT_EQ(chmod(file.c_str(), 0604), 0);
        }
        std::vector<std::string> names;
        for (const auto& [name, to] : c.links) {
            std::filesystem::remove(folder.File(name.c_str()), ec);
            ASSERT_EQ(symlink(to.c_str(), folder.File(name.c_str()).c_str()), 0);
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        ASSERT_TRUE(Write_file_whole(Target(), {content}, File_kind::named_by_user).ok());
        EXPECT_EQ(Read_all(file), content);
        EXPECT_EQ(Link_of(Target()), c.links[0].second) << "the link stays as it was";
        EXPECT_EQ(Lstat_of(file).st_mode & 0777, c.file_there ? 0604u : Lstat_of(file).st_mode & 0777);
        EXPECT_EQ(Listing(folder.path), names);
        EXPECT_EQ(Listing(real.path + "/sub"), std::vector<std::string>{"real.dat"});
        for (const auto& link : c.links) std::filesystem::remove(folder.File(link.first.c_str()), ec);
    }

    // A loop of links: refused with its reason, nothing made.
    ASSERT_EQ(symlink("loop_b", Target().c_str()), 0);
    ASSERT_EQ(symlink("target.dat", folder.File("loop_b").c_str()), 0);
    const File_write_result r = Write_file_whole(Target(), {content}, File_kind::named_by_user);
    EXPECT_EQ(r.failed, Step::create);
    EXPECT_EQ(File_write_failure_line(r, "/d/f", true),
              "The file /d/f could not be written: its links lead round in a loop.");
    EXPECT_EQ(File_write_failure_line(r, "/d/f", false), "Filen /d/f kunne ikke skrives: lenkene går i ring.");
    EXPECT_EQ(Listing(folder.path), (std::vector<std::string>{"loop_b", "target.dat"}));
    Bytes bytes;
    EXPECT_EQ(Read_file_bytes(Target(), File_kind::named_by_user, 0, 10, bytes).error, ELOOP);
}

// A record file's name is never followed: a link there to a longer file with
// its own mode is replaced by the file, and the linked file is not read
// (no old bytes), not written and gives the new file nothing of its mode.
TEST_F(Safe_file, ALinkAtARecordFilesNameIsReplacedAndTheLinkedFileNeverOpened) {
    test_records::Temp_folder elsewhere;
    const std::string linked = elsewhere.File("linked.dat");
    const Bytes linked_bytes = Pattern(640000, 9);
    ASSERT_TRUE(Write_all(linked, linked_bytes));
    ASSERT_EQ(chmod(linked.c_str(), 0604), 0);
    ASSERT_EQ(symlink(linked.c_str(), Target().c_str()), 0);
    const struct stat before = Lstat_of(linked);

    Bytes old;
    EXPECT_EQ(Read_file_bytes(Target(), File_kind::record, 0, SIZE_MAX, old).error, ENOENT);
    EXPECT_TRUE(old.empty());
    const mode_t mask = umask(022);
    const File_write_result r = Write_file_whole(Target(), {Pattern(100, 3)}, File_kind::record);
    umask(mask);
    ASSERT_TRUE(r.ok());
    const struct stat now = Lstat_of(Target());
    EXPECT_TRUE(S_ISREG(now.st_mode));
    EXPECT_EQ(now.st_mode & 0777, 0644u);
    EXPECT_EQ(Read_all(Target()), Pattern(100, 3));
    EXPECT_EQ(Read_all(linked), linked_bytes);
    const struct stat after = Lstat_of(linked);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
}

// A FIFO no one writes to, a socket, or (behind a link the user named) a
// device in the file's place: refused at once, read or written, of either
// kind, and left as it is. The calls return: nothing waits on the FIFO.
TEST_F(Safe_file, AFifoASocketOrADeviceIsRefusedAtOnce) {
    ASSERT_TRUE(other_user::Make_fifo(folder.File("fifo")));
    const int socket_fd = other_user::Make_socket(folder.File("socket"));
    ASSERT_GE(socket_fd, 0);
    ASSERT_EQ(symlink("/dev/null", folder.File("device").c_str()), 0);
    struct Case {
        const char* name;
        File_kind kind;
    };
    const Case cases[] = {
        {"fifo", File_kind::named_by_user}, {"fifo", File_kind::record},          {"socket", File_kind::named_by_user},
        {"socket", File_kind::record},      {"device", File_kind::named_by_user},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.kind)));
        const std::string path = folder.File(c.name);
        const mode_t type = Lstat_of(path).st_mode & S_IFMT;
        const File_write_result r = Write_file_whole(path, {Pattern(100, 1)}, c.kind);
        EXPECT_EQ(r.failed, Step::not_regular);
        EXPECT_EQ(r.written, 0u);
        EXPECT_EQ(File_write_failure_line(r, "/d/f", true),
                  "The file /d/f could not be written: it is a device, a pipe or a socket, not a file.");
        EXPECT_EQ(File_read_failure_line(r, "/d/f", false),
                  "Filen /d/f kunne ikke leses: det er en enhet, et rør eller en sokkel, ikke en fil.");
        Bytes bytes;
        EXPECT_EQ(Read_file_bytes(path, c.kind, 0, SIZE_MAX, bytes).failed, Step::not_regular);
        EXPECT_EQ(Lstat_of(path).st_mode & S_IFMT, type);
        EXPECT_EQ(Listing(folder.path), (std::vector<std::string>{"device", "fifo", "socket"}));
    }
    close(socket_fd);
}

// A file the effective user may not write is refused before a byte is
// written, of either kind, with the reason that exists for it; root keeps
// root's rights (the file written, its mode kept).
TEST_F(Safe_file, AWriteProtectedFileIsRefusedForAUserAndWrittenForRoot) {
    const Bytes old = Pattern(500, 4);
    ASSERT_EQ(chmod(folder.path.c_str(), 0777), 0);
    for (File_kind kind : {File_kind::named_by_user, File_kind::record}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_TRUE(Write_all(Target(), old));
        ASSERT_EQ(chmod(Target().c_str(), 0444), 0);
        const int seen = other_user::Run_as_nobody([&] {
            Failing_sink counting(1 << 20);
            const File_write_result r = Write_file_whole(Target(), {Pattern(100, 5)}, kind);
            const bool refused = r.failed == Step::create && r.error == EACCES && counting.room == (1 << 20) &&
                                 File_write_reason(r, true) == "writing there is not permitted";
            return refused ? 0 : 1;
        });
        if (seen < 0) GTEST_SKIP() << "no other user to write as";
        EXPECT_EQ(seen, 0);
        EXPECT_EQ(Read_all(Target()), old);
        EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
        if (geteuid() == 0) {
            ASSERT_TRUE(Write_file_whole(Target(), {Pattern(100, 5)}, kind).ok());
            EXPECT_EQ(Read_all(Target()), Pattern(100, 5));
            EXPECT_EQ(Lstat_of(Target()).st_mode & 0777, 0444u);
        }
    }
}

// A name the folder takes (255 bytes) can be written although its temporary
// name would be longer: a shorter one is used, and what a killed writer left
// under it goes with the next write of that file.
TEST_F(Safe_file, ANameOfTheLongestTheFolderTakesIsWrittenAndItsLeftoverRemoved) {
    std::string long_name;
    while (long_name.size() < 254) long_name += "\xc3\xb8";  // "ø", two bytes
    long_name += "x";
    ASSERT_EQ(long_name.size(), 255u);
    for (const std::string& name : {long_name.substr(0, 250), long_name}) {
        SCOPED_TRACE(name.size());
        const std::string target = folder.path + "/" + name;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (!Write_file_whole(target, {Pattern(50, 1)}, File_kind::named_by_user).ok()) _exit(1);
            File_replacement file(target, File_kind::record);
            if (file.Result().ok() && file.Write(Pattern(50, 2))) raise(SIGKILL);
            _exit(1);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(Read_all(target), Pattern(50, 1));
        EXPECT_EQ(Listing(folder.path).size(), 2u) << "the killed writer's temporary file";
        for (File_kind kind : {File_kind::named_by_user, File_kind::record}) {
            ASSERT_TRUE(Write_file_whole(target, {Pattern(50, 3)}, kind).ok());
            EXPECT_EQ(Listing(folder.path), std::vector<std::string>{name});
            EXPECT_EQ(Read_all(target), Pattern(50, 3));
        }
        ASSERT_EQ(unlink(target.c_str()), 0);
    }
}

// A temporary file that could not be removed after a failure (the folder
// turned unwritable just then) goes with the next write of the same file in
// the same process.
TEST_F(Safe_file, ATemporaryFileThatCouldNotBeRemovedGoesWithTheNextWrite) {
    struct Locking_sink : Failing_sink {
        std::string folder;
        bool locked = false;
        explicit Locking_sink(std::string f) : Failing_sink(0), folder(std::move(f)) {}
        long Write(int fd, const unsigned char* data, size_t size) override {
            locked = file_faults::Lock_folder(folder, true);
            return Failing_sink::Write(fd, data, size);
        }
    };
    ASSERT_TRUE(Write_all(Target(), Pattern(10, 1)));
    bool locked = false;
    {
        Locking_sink sink(folder.path);
        EXPECT_EQ(Write_file_whole(Target(), {Pattern(20, 2)}, File_kind::record).failed, Step::write);
        locked = sink.locked;
    }
    file_faults::Lock_folder(folder.path, false);
    if (!locked) GTEST_SKIP() << "the folder cannot be made unwritable here";
    EXPECT_EQ(Temporaries_of(folder.path, "target.dat").size(), 1u) << "left by the failure";
    EXPECT_EQ(Read_all(Target()), Pattern(10, 1));
    ASSERT_TRUE(Write_file_whole(Target(), {Pattern(30, 3)}, File_kind::record).ok());
    EXPECT_EQ(Listing(folder.path), std::vector<std::string>{"target.dat"});
}

}  // namespace
