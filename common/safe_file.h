#pragma once
// The one way the program writes a file. The bytes go into a temporary file
// in the folder of the file they replace, every byte is counted, and only a
// whole file is renamed over the old one. On any failure the temporary file
// is removed and the old file stays byte for byte; a kill leaves at most a
// temporary file beside it, which the next write of the same file removes.
// No file stays open between two writes.
//
// Only a regular file is read for its old bytes or replaced: what stands at
// the name is opened without waiting (a FIFO cannot block) and looked at
// through that descriptor; a device, a pipe or a socket is refused, and so
// is a file the user may not write, before a byte is written.
//
// The result says which step failed and why; the caller turns it into its
// message with File_write_failure_line.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <sys/stat.h>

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

// Who chose the file's name, and so how its writer takes what stands there.
// A file the user names (the project, the default data, the PDF) is written
// to the file a link there names, as the kernel follows it (the link stays a
// link), and reaches the disk before it replaces the old one. A record file,
// whose name the program chooses in whatever folder the project lies in,
// never follows a link (a link at its name is replaced by the file, and the
// file it named is never opened) and is swapped into place at once: a kill
// cannot lose it, and a keystroke must not wait for the disk.
enum class File_kind { named_by_user, record };

struct File_write_result {
    enum class Step { none, folder, create, not_regular, read, write, sync, check, rename };
    Step failed = Step::none;
    int error = 0;        // errno of the call that failed; 0 when it gave none
    size_t written = 0;   // bytes counted into the temporary file
    size_t expected = 0;  // bytes the file was to hold
    bool ok() const { return failed == Step::none; }
};

// Why a write or read failed, as a clause after a colon ("the disk is full").
std::string File_write_reason(const File_write_result& result, bool english);
// "The file <path> could not be written: <reason>." (or its Norwegian).
std::string File_write_failure_line(const File_write_result& result, const std::string& path, bool english);
// "The file <path> could not be read: <reason>." (or its Norwegian).
std::string File_read_failure_line(const File_write_result& result, const std::string& path, bool english);

// Creates folder and its parents when missing.
File_write_result Make_folder(const std::string& folder);

// The bytes of the file at path from offset on, at most `most` of them, as
// its writer of that kind would find the file: none when the file is
// shorter. Nothing there (nor, for a record file, a link there) gives
// Step::read with ENOENT; a device, a pipe or a socket is refused
// (Step::not_regular) without being waited on; a file that cannot be opened
// or read gives Step::read with its errno.
File_write_result Read_file_bytes(const std::string& path, File_kind kind, size_t offset, size_t most,
                                  std::vector<unsigned char>& bytes);

// A new content for target, written into a temporary file beside the file
// it replaces.
class File_replacement {
public:
    File_replacement(std::string target, File_kind kind);
    ~File_replacement();  // removes the temporary file unless it was renamed
    File_replacement(const File_replacement&) = delete;
    File_replacement& operator=(const File_replacement&) = delete;

    // The result so far: a refused target or a failed creation shows here at once.
    const File_write_result& Result() const { return result_; }
    const std::string& Temporary_path() const { return temp_path_; }

    // Appends bytes; false once a write has failed.
    bool Write(std::span<const unsigned char> bytes);
    // Renames the bytes written through Write over the old file.
    File_write_result Commit();
    // Renames a file that another writer filled at Temporary_path over the
    // old file, once whole() finds it complete.
    File_write_result Commit_written_by_other(const std::function<bool(const std::string& path)>& whole);

private:
    // What stands at the target's name, as the writer of its kind takes it.
    struct Found {
        int error = 0;             // the errno that refuses the write
        bool not_regular = false;  // a device, a pipe or a socket
        bool exists = false;       // a regular file to replace, of old's mode
        struct stat old {};
    };
    Found Look_at_record_name();
    Found Open_named_file();
    void Open();
    File_write_result Fail(File_write_result::Step step, int error);
    File_write_result Finish();

    std::string target_;    // the name given
    std::string replaced_;  // the file the new content replaces (a link's file)
    std::string temp_path_;
    File_kind kind_;
    int fd_ = -1;
    bool renamed_ = false;
    // The file a dangling link names, made empty by the open that found it:
    // removed again when the write fails.
    bool made_ = false;
    unsigned long long made_device_ = 0;
    unsigned long long made_inode_ = 0;
    File_write_result result_;
};

// Writes the pieces one after the other as the whole new content of target.
File_write_result Write_file_whole(const std::string& target,
                                   std::initializer_list<std::span<const unsigned char>> pieces, File_kind kind);
