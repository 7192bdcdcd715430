#pragma once
// Stand-ins for the disk under the writers of common/safe_file.h: a disk that
// is full after N bytes, a file cut short after its writer finished, a folder
// that refuses new entries, and a small real file system where the machine
// allows one (root with tmpfs).

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/safe_file.h"

namespace file_faults {

// The path of an open file descriptor.
inline std::string Path_of(int fd) {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

// Installed for its lifetime. Every write to a file whose path contains
// `only` (all files when empty) takes bytes until `room` bytes have gone in,
// then fails with ENOSPC; `failures` counts the writes it failed. With `cut` set,
// a file another writer filled is cut to `cut` bytes (a negative count: that
// many bytes short of its end) before it is checked.
struct Failing_sink : File_sink {
    long room = 0;
    bool filling = true;  // whether writes fail once room is used up
    std::string only;
    long cut = 0;
    bool cutting = false;
    int failures = 0;
    std::vector<std::string> cut_files;

    explicit Failing_sink(long bytes, std::string file_part = {}) : room(bytes), only(std::move(file_part)) {
        saved_ = file_sink;
        file_sink = this;
    }
    ~Failing_sink() override { file_sink = saved_; }
    Failing_sink(const Failing_sink&) = delete;
    Failing_sink& operator=(const Failing_sink&) = delete;

    // Writes go through; a file another writer filled is cut.
    struct Cut {
        long keep;
    };
    explicit Failing_sink(Cut c) : Failing_sink(0) {
        filling = false;
        cut = c.keep;
        cutting = true;
    }

    long Write(int fd, const unsigned char* data, size_t size) override {
        if (!filling || (!only.empty() && Path_of(fd).find(only) == std::string::npos))
            return File_sink::Write(fd, data, size);
        if (room <= 0) {
            ++failures;
            errno = ENOSPC;
            return -1;
        }
        const size_t take = std::min(size, static_cast<size_t>(room));
        const long n = File_sink::Write(fd, data, take);
        if (n > 0) room -= n;
        return n;
    }
    void Written_by_other(const std::string& path) override {
        if (!cutting) return;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) return;
        const long keep = cut < 0 ? static_cast<long>(st.st_size) + cut : cut;
        if (truncate(path.c_str(), keep < 0 ? 0 : keep) == 0) cut_files.push_back(path);
    }

private:
    File_sink* saved_ = nullptr;
};

// Makes a folder refuse new entries (lock) or take them again: read-only
// permissions for a user; for root, which passes them by, the immutable
// attribute. false when neither can be set on this system.
inline bool Lock_folder(const std::string& folder, bool lock) {
    if (geteuid() != 0) return chmod(folder.c_str(), lock ? 0555 : 0755) == 0;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = lock ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

// A tmpfs of `kib` KiB mounted on a new folder for its lifetime; mounted()
// is false where the machine does not allow it (not root, no tmpfs).
struct Small_disk {
    std::string path;
    bool is_mounted = false;

    explicit Small_disk(int kib) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo_small_disk_XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path = pattern;
        const std::string options = "size=" + std::to_string(kib) + "k";
        is_mounted = geteuid() == 0 && mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~Small_disk() {
        if (is_mounted) umount2(path.c_str(), MNT_DETACH);
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    Small_disk(const Small_disk&) = delete;
    Small_disk& operator=(const Small_disk&) = delete;
    bool mounted() const { return is_mounted; }

    // Turns the mounted disk read-only.
    bool Make_read_only() const {
        return is_mounted && mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Fills what room is left with a file of its own, so that the next write
    // finds the disk full; the bytes written.
    long Fill(const std::string& name = "filler") const {
        std::FILE* f = std::fopen((path + "/" + name).c_str(), "wb");
        if (!f) return 0;
        std::setvbuf(f, nullptr, _IONBF, 0);
        const std::vector<char> block(512, 'f');
        long total = 0;
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) total += 512;
        // The last partial block.
        for (char c = 'f'; std::fwrite(&c, 1, 1, f) == 1;) ++total;
        std::fclose(f);
        return total;
    }
};

// The names in a folder, hidden ones too, sorted.
inline std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<unsigned char> Read_all(const std::string& path) {
    std::vector<unsigned char> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    unsigned char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

inline bool Write_all(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace file_faults
