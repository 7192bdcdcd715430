#pragma once
// For the tests of what a writer refuses: running a piece of the test as a
// user without root's rights (the suite runs as root), and the things that
// can stand at a file's name instead of a file.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace other_user {

// "nobody" on Debian.
inline constexpr uid_t nobody = 65534;

// Runs body in a forked child as nobody (or as the user running the test
// where that is not root) and gives the number it exits with; -1 when no
// child could be started or it could not change its user. Nothing the child
// does to memory reaches the caller: it says what it saw through the number.
inline int Run_as_nobody(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(255);
        _exit(body() & 0xFF);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return WEXITSTATUS(status);
}

// A FIFO at path that no one writes to.
inline bool Make_fifo(const std::string& path) { return mkfifo(path.c_str(), 0666) == 0; }

// A socket bound at path (the descriptor, to close afterwards; -1 when none).
inline int Make_socket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        close(fd);
        return -1;
    }
    path.copy(address.sun_path, path.size());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace other_user
