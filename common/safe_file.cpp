#include "common/safe_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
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

// How each kind takes what stands at its name, and whether it waits for the disk.
struct Kind_rules {
    bool follows_links;
    bool syncs;
};
constexpr Kind_rules kind_rules[] = {
    {true, true},    // named_by_user
    {false, false},  // record
};
const Kind_rules& Rules(File_kind kind) { return kind_rules[static_cast<int>(kind)]; }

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

// What follows the prefix: the pid (at most 10 digits), "-" and six random
// characters.
constexpr size_t temporary_suffix_max = 10 + 1 + 6;

// "<folder>/.<name>.tmp-<pid>-": hidden, and telling which process wrote it.
// A name too long to take it is cut (at a whole character) and marked with a
// hash of the whole name, so that the prefix stays the same for every
// process and the next write still finds what a kill left.
std::string Temporary_prefix(const std::string& name) {
    const std::string plain = "." + name + ".tmp-";
    if (plain.size() + temporary_suffix_max <= NAME_MAX) return plain;
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char mark[18];
    std::snprintf(mark, sizeof mark, "~%016llx", static_cast<unsigned long long>(hash));
    size_t keep = NAME_MAX - temporary_suffix_max - (1 + 17 + 5);
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return "." + name.substr(0, keep) + mark + ".tmp-";
}

// Temporary files of this process that a failure could not remove (the
// folder turned unwritable at that moment): tried again at the next write of
// the same file.
std::set<std::string>& Own_leftovers() {
    static std::set<std::string> leftovers;
    return leftovers;
}

void Remove_temporary(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Own_leftovers().insert(path);
}

void Remove_own_leftovers(const std::string& start) {
    std::set<std::string>& leftovers = Own_leftovers();
    for (auto it = leftovers.lower_bound(start); it != leftovers.end() && it->compare(0, start.size(), start) == 0;)
        it = unlink(it->c_str()) == 0 || errno == ENOENT ? leftovers.erase(it) : std::next(it);
}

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

std::string Fd_name(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The file an open descriptor stands for, as the kernel found it; the
// resolved name where /proc is not there.
std::string Path_of(int fd, const std::string& opened_as) {
    char buffer[PATH_MAX];
    const ssize_t n = readlink(Fd_name(fd).c_str(), buffer, sizeof buffer);
    if (n > 0 && static_cast<size_t>(n) < sizeof buffer && buffer[0] == '/') return std::string(buffer, n);
    char* resolved = realpath(opened_as.c_str(), nullptr);
    if (resolved == nullptr) return opened_as;
    std::string path = resolved;
    std::free(resolved);
    return path;
}

// Whether the effective user may write the open file (root may).
int Write_refusal(int fd, const std::string& path) {
    if (faccessat(AT_FDCWD, Fd_name(fd).c_str(), W_OK, AT_EACCESS) == 0) return 0;
    if (errno != ENOENT) return errno;
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Opens what stands at path without waiting on it: for reading, or only to
// look at (O_PATH, which never opens a device or a pipe itself). A record
// file's name is never followed.
int Open_without_waiting(const std::string& path, File_kind kind, bool read) {
    const int flags =
        (read ? O_RDONLY | O_NONBLOCK | O_NOCTTY : O_PATH) | O_CLOEXEC | (Rules(kind).follows_links ? 0 : O_NOFOLLOW);
    return open(path.c_str(), flags);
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
    {ELOOP, "its links lead round in a loop", "lenkene går i ring"},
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
    if (result.failed == Step::not_regular)
        return english ? "it is a device, a pipe or a socket, not a file"
                       : "det er en enhet, et rør eller en sokkel, ikke en fil";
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

std::string File_read_failure_line(const File_write_result& result, const std::string& path, bool english) {
    const std::string reason = File_write_reason(result, english);
    return english ? "The file " + path + " could not be read: " + reason + "."
                   : "Filen " + path + " kunne ikke leses: " + reason + ".";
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

File_write_result Read_file_bytes(const std::string& path, File_kind kind, size_t offset, size_t most,
                                  std::vector<unsigned char>& bytes) {
    File_write_result result;
    bytes.clear();
    const int fd = Open_without_waiting(path, kind, true);
    if (fd < 0) {
        // A socket cannot be opened at all; a link at a record file's name
        // is as if nothing stood there.
        if (errno == ENXIO) {
            result.failed = Step::not_regular;
        } else {
            result.failed = Step::read;
            result.error = errno == ELOOP && !Rules(kind).follows_links ? ENOENT : errno;
        }
        return result;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        result.failed = Step::read;
        result.error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        result.failed = Step::read;
        result.error = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        result.failed = Step::not_regular;
    } else if (static_cast<size_t>(st.st_size) > offset) {
        bytes.resize(std::min(static_cast<size_t>(st.st_size) - offset, most));
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.failed = Step::read;
                result.error = errno;
            }
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
    }
    close(fd);
    return result;
}

File_replacement::File_replacement(std::string target, File_kind kind) : target_(std::move(target)), kind_(kind) {
    Open();
}

// A record file's name is only looked at, never opened: the writer swaps
// names and never touches what stands there. A link there is replaced like
// a missing file.
File_replacement::Found File_replacement::Look_at_record_name() {
    Found found;
    if (lstat(target_.c_str(), &found.old) != 0) {
        if (errno != ENOENT) found.error = errno;
        return found;
    }
    found.exists = S_ISREG(found.old.st_mode);
    if (S_ISDIR(found.old.st_mode))
        found.error = EISDIR;
    else if (found.exists && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        found.error = errno;
    else if (!found.exists && !S_ISLNK(found.old.st_mode))
        found.not_regular = true;
    return found;
}

// A file the user names is opened as the kernel follows its links, and the
// file it opened is the one replaced.
File_replacement::Found File_replacement::Open_named_file() {
    Found found;
    const int at = Open_without_waiting(target_, kind_, false);
    if (at < 0) {
        struct stat named {};
        if (errno != ENOENT) {
            // A link loop, a path through a file, a folder that may not be searched.
            found.error = errno;
        } else if (lstat(target_.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) {
            // A link to nothing: the kernel's own open makes the file it names
            // (and refuses where its rules for links in shared folders say so).
            // A name that is no link stays untouched until the rename.
            const int made =
                open(target_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, Mode_for(nullptr));
            if (made < 0) {
                found.error = errno;
                return found;
            }
            struct stat st {};
            fstat(made, &st);
            made_ = true;
            made_device_ = static_cast<unsigned long long>(st.st_dev);
            made_inode_ = static_cast<unsigned long long>(st.st_ino);
            replaced_ = Path_of(made, target_);
            close(made);
        }
        return found;
    }
    if (fstat(at, &found.old) != 0) {
        found.error = errno;
    } else {
        replaced_ = Path_of(at, target_);
        found.exists = S_ISREG(found.old.st_mode);
        if (S_ISDIR(found.old.st_mode))
            // A folder would take the rename.
            found.error = EISDIR;
        else if (!found.exists)
            found.not_regular = true;
        else
            found.error = Write_refusal(at, replaced_);
    }
    close(at);
    return found;
}

void File_replacement::Open() {
    replaced_ = target_;
    const Found found = Rules(kind_).follows_links ? Open_named_file() : Look_at_record_name();
    if (found.not_regular) {
        Fail(Step::not_regular, 0);
        return;
    }
    if (found.error != 0) {
        Fail(Step::create, found.error);
        return;
    }
    const std::string folder = Folder_of(replaced_);
    const std::string prefix = Temporary_prefix(Name_of(replaced_));
    Remove_stale_temporaries(folder, prefix);
    std::string pattern = folder + "/" + prefix + std::to_string(getpid()) + "-";
    Remove_own_leftovers(pattern);
    pattern += "XXXXXX";
    fd_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail(Step::create, errno);
        return;
    }
    temp_path_ = pattern;
    if (fchmod(fd_, Mode_for(found.exists ? &found.old : nullptr)) != 0) Fail(Step::create, errno);
}

File_replacement::~File_replacement() {
    if (fd_ >= 0) close(fd_);
    if (!renamed_ && !temp_path_.empty()) Remove_temporary(temp_path_);
    if (!renamed_ && made_) {
        // Only the empty file the open made: what someone put there since stays.
        struct stat named {};
        if (lstat(replaced_.c_str(), &named) == 0 && static_cast<unsigned long long>(named.st_dev) == made_device_ &&
            static_cast<unsigned long long>(named.st_ino) == made_inode_ && named.st_size == 0)
            unlink(replaced_.c_str());
    }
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
        Remove_temporary(temp_path_);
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
    const bool syncs = Rules(kind_).syncs;
    if (syncs && file_sink->Sync(fd_) != 0) return Fail(Step::sync, errno);
    const int fd = fd_;
    fd_ = -1;
    // A network disk may report a failed write only here.
    if (close(fd) != 0) return Fail(Step::write, errno);
    if (!syncs) {
        // ext4 starts writing a file out when it is renamed over another
        // one, which costs a millisecond an analysis: the two are swapped
        // instead (as atomic as the rename: the name holds the old file or
        // the new one), then the old one goes. A link at the name is what
        // goes then; the file it names is never touched.
        if (renameat2(AT_FDCWD, temp_path_.c_str(), AT_FDCWD, replaced_.c_str(), RENAME_EXCHANGE) == 0) {
            renamed_ = true;
            Remove_temporary(temp_path_);
            return result_;
        }
        // Nothing to swap with, or a file system without the swap: renamed.
    }
    if (std::rename(temp_path_.c_str(), replaced_.c_str()) != 0) return Fail(Step::rename, errno);
    renamed_ = true;
    if (syncs) {
        // The rename itself reaches the disk with the folder.
        const int dir = open(Folder_of(replaced_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
                                   std::initializer_list<std::span<const unsigned char>> pieces, File_kind kind) {
    File_replacement file(target, kind);
    for (const auto& piece : pieces)
        if (!file.Write(piece)) break;
    return file.Commit();
}
