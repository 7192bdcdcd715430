#pragma once
// The one way the program writes a file. The bytes go into a temporary file
// in the target's own folder, every byte is counted, and only a whole file is
// renamed over the target. On any failure the temporary file is removed and
// the old file stays byte for byte; a kill leaves at most a temporary file
// beside it, which the next write of the same file removes.
//
// The result says which step failed and why; the caller turns it into its
// message with File_write_failure_line.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

// Where the bytes go: the system, unless a test installs a stand-in (a disk
// that is full after N bytes, a file cut short after its writer finished).
struct File_sink {
    virtual ~File_sink() = default;
    // Writes up to size bytes to fd: the count written, or -1 with errno set.
    virtual long Write(int fd, const unsigned char* data, size_t size);
    // Flushes fd to the disk: 0, or -1 with errno set.
    virtual int Sync(int fd);
    // Called with the temporary file that another writer filled (the PDF
    // engine), after that writer finished and before the file is checked.
    virtual void Written_by_other(const std::string& path) { (void)path; }
};
inline File_sink system_file_sink;
inline File_sink* file_sink = &system_file_sink;

// Whether the file reaches the disk before it replaces the old one. Files the
// user saves do; the record files, rewritten after every analysis, are
// renamed at once (a kill cannot lose them, and a keystroke must not wait for
// the disk).
enum class Disk_sync { before_rename, none };

struct File_write_result {
    enum class Step { none, folder, create, write, sync, check, rename };
    Step failed = Step::none;
    int error = 0;        // errno of the call that failed; 0 when it gave none
    size_t written = 0;   // bytes counted into the temporary file
    size_t expected = 0;  // bytes the file was to hold
    bool ok() const { return failed == Step::none; }
};

// Why a write failed, as a clause after a colon ("the disk is full").
std::string File_write_reason(const File_write_result& result, bool english);
// "The file <path> could not be written: <reason>." (or its Norwegian).
std::string File_write_failure_line(const File_write_result& result, const std::string& path, bool english);

// Creates folder and its parents when missing.
File_write_result Make_folder(const std::string& folder);

// A new content for target, written into a temporary file beside it.
class File_replacement {
public:
    File_replacement(std::string target, Disk_sync sync);
    ~File_replacement();  // removes the temporary file unless it was renamed
    File_replacement(const File_replacement&) = delete;
    File_replacement& operator=(const File_replacement&) = delete;

    // The result so far: a failed creation shows here at once.
    const File_write_result& Result() const { return result_; }
    const std::string& Temporary_path() const { return temp_path_; }

    // Appends bytes; false once a write has failed.
    bool Write(std::span<const unsigned char> bytes);
    // Renames the bytes written through Write over the target.
    File_write_result Commit();
    // Renames a file that another writer filled at Temporary_path over the
    // target, once whole() finds it complete.
    File_write_result Commit_written_by_other(const std::function<bool(const std::string& path)>& whole);

private:
    File_write_result Fail(File_write_result::Step step, int error);
    File_write_result Finish();

    std::string target_;
    std::string temp_path_;
    Disk_sync sync_;
    int fd_ = -1;
    bool renamed_ = false;
    File_write_result result_;
};

// Writes the pieces one after the other as the whole new content of target.
File_write_result Write_file_whole(const std::string& target,
                                   std::initializer_list<std::span<const unsigned char>> pieces, Disk_sync sync);
