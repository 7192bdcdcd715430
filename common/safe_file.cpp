#include "common/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Step = File_write_result::Step;

std::string Folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Name_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "<folder>/.<name>.tmp-<pid>-": hidden, and telling which process wrote it.
std::string Temporary_prefix(const std::string& target) { return "." + Name_of(target) + ".tmp-"; }

// A kill leaves its temporary file behind; the first write of the same file
// by the next process removes those whose process is gone (a live one may be
// another copy of the program writing right now). Once per file and process:
// the record files are written after every analysis.
void Remove_stale_temporaries(const std::string& folder, const std::string& prefix) {
    static std::set<std::string> looked_at;
    if (!looked_at.insert(folder + "/" + prefix).second) return;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* after = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &after, 10);
        if (pid <= 0 || after == nullptr || *after != '-') continue;
        if (pid != getpid() && kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) unlink(it->path().c_str());
    }
}

// What a new file gets: the old file's permissions, or those the user's
// umask gives a new file (a temporary file starts private).
mode_t Mode_for(const struct stat* old) {
    if (old != nullptr && S_ISREG(old->st_mode)) return old->st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

struct Reason_text {
    int error;
    const char* english;
    const char* norwegian;
};

constexpr Reason_text reason_texts[] = {
    {ENOSPC, "the disk is full", "disken er full"},
    {EDQUOT, "the disk quota is used up", "diskkvoten er brukt opp"},
    {EFBIG, "the file is too large", "filen er for stor"},
    {EACCES, "writing there is not permitted", "det er ikke tillatt å skrive der"},
    {EPERM, "writing there is not permitted", "det er ikke tillatt å skrive der"},
    {EROFS, "the file system is read-only", "filsystemet er skrivebeskyttet"},
    {EISDIR, "a folder has the file's name", "en mappe har filens navn"},
    {ENOENT, "the folder does not exist", "mappen finnes ikke"},
    {ENOTDIR, "a file stands where a folder of the path should be", "en fil står der en mappe i banen skulle være"},
    {EEXIST, "a file stands where a folder of the path should be", "en fil står der en mappe i banen skulle være"},
    {ENAMETOOLONG, "the name is too long", "navnet er for langt"},
    {EIO, "the disk reported a read or write error", "disken meldte en lese- eller skrivefeil"},
    {EMFILE, "too many files are open", "for mange filer er åpne"},
    {ENFILE, "too many files are open", "for mange filer er åpne"},
};

}  // namespace

long File_sink::Write(int fd, const unsigned char* data, size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

int File_sink::Sync(int fd) { return ::fsync(fd); }

std::string File_write_reason(const File_write_result& result, bool english) {
    if (result.failed == Step::check)
        return english ? "the written file is incomplete" : "den skrevne filen er ufullstendig";
    if (result.error == 0) {
        const std::string got = std::to_string(result.written);
        const std::string of = std::to_string(result.expected);
        return english ? "only " + got + " of " + of + " bytes could be written"
                       : "bare " + got + " av " + of + " byte kunne skrives";
    }
    for (const Reason_text& r : reason_texts)
        if (r.error == result.error) return english ? r.english : r.norwegian;
    return (english ? "the system reports: " : "systemet melder: ") + std::string(std::strerror(result.error));
}

std::string File_write_failure_line(const File_write_result& result, const std::string& path, bool english) {
    const std::string reason = File_write_reason(result, english);
    return english ? "The file " + path + " could not be written: " + reason + "."
                   : "Filen " + path + " kunne ikke skrives: " + reason + ".";
}

File_write_result Make_folder(const std::string& folder) {
    File_write_result result;
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return result;
    fs::create_directories(folder, ec);
    if (ec) {
        result.failed = Step::folder;
        result.error = ec.value();
    }
    return result;
}

File_replacement::File_replacement(std::string target, Disk_sync sync) : target_(std::move(target)), sync_(sync) {
    struct stat old {};
    const bool exists = stat(target_.c_str(), &old) == 0;
    // A folder in the file's place would take the rename: refuse before any
    // byte is written.
    if (exists && S_ISDIR(old.st_mode)) {
        Fail(Step::create, EISDIR);
        return;
    }
    const std::string folder = Folder_of(target_);
    const std::string prefix = Temporary_prefix(target_);
    Remove_stale_temporaries(folder, prefix);
    std::string pattern = folder + "/" + prefix + std::to_string(getpid()) + "-XXXXXX";
    fd_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail(Step::create, errno);
        return;
    }
    temp_path_ = pattern;
    if (fchmod(fd_, Mode_for(exists ? &old : nullptr)) != 0) Fail(Step::create, errno);
}

File_replacement::~File_replacement() {
    if (fd_ >= 0) close(fd_);
    if (!renamed_ && !temp_path_.empty()) unlink(temp_path_.c_str());
}

File_write_result File_replacement::Fail(Step step, int error) {
    if (result_.ok()) {
        result_.failed = step;
        result_.error = error;
    }
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temp_path_.empty()) {
        unlink(temp_path_.c_str());
        temp_path_.clear();
    }
    return result_;
}

bool File_replacement::Write(std::span<const unsigned char> bytes) {
    if (!result_.ok()) return false;
    result_.expected += bytes.size();
    const unsigned char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        errno = 0;
        const long n = file_sink->Write(fd_, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail(Step::write, n < 0 ? errno : 0);
            return false;
        }
        result_.written += static_cast<size_t>(n);
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

File_write_result File_replacement::Finish() {
    if (sync_ == Disk_sync::before_rename && file_sink->Sync(fd_) != 0) return Fail(Step::sync, errno);
    const int fd = fd_;
    fd_ = -1;
    // A network disk may report a failed write only here.
    if (close(fd) != 0) return Fail(Step::write, errno);
    if (sync_ == Disk_sync::none) {
        // ext4 starts writing a file out when it is renamed over another
        // one, which costs a millisecond an analysis: the two are swapped
        // instead (as atomic as the rename: the name holds the old file or
        // the new one), then the old one goes.
        if (renameat2(AT_FDCWD, temp_path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
            renamed_ = true;
            unlink(temp_path_.c_str());
            return result_;
        }
    }
    if (std::rename(temp_path_.c_str(), target_.c_str()) != 0) return Fail(Step::rename, errno);
    renamed_ = true;
    if (sync_ == Disk_sync::before_rename) {
        // The rename itself reaches the disk with the folder.
        const int dir = open(Folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            fsync(dir);
            close(dir);
        }
    }
    return result_;
}

File_write_result File_replacement::Commit() {
    if (!result_.ok()) return result_;
    if (result_.written != result_.expected) return Fail(Step::write, 0);
    return Finish();
}

File_write_result File_replacement::Commit_written_by_other(const std::function<bool(const std::string& path)>& whole) {
    if (!result_.ok()) return result_;
    close(fd_);
    fd_ = -1;
    file_sink->Written_by_other(temp_path_);
    struct stat st {};
    if (stat(temp_path_.c_str(), &st) == 0) result_.written = result_.expected = static_cast<size_t>(st.st_size);
    if (!whole(temp_path_)) return Fail(Step::check, 0);
    fd_ = open(temp_path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return Fail(Step::check, errno);
    return Finish();
}

File_write_result Write_file_whole(const std::string& target,
                                   std::initializer_list<std::span<const unsigned char>> pieces, Disk_sync sync) {
    File_replacement file(target, sync);
    for (const auto& piece : pieces)
        if (!file.Write(piece)) break;
    return file.Commit();
}
