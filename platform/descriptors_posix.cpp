#include "platform/descriptors.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace orvantide::platform {
namespace {

// A descriptor left non-blocking by another program (a terminal after a
// crashed full-screen program, a pipe shared with an event loop) says "try
// again" instead of waiting: wait for it here, as a blocking one would.
// Returns false when even the wait failed, with errno telling why.
bool wait_until_ready(int fd, short events) noexcept {
    pollfd ready{fd, events, 0};
    for (;;) {
        if (::poll(&ready, 1, -1) >= 0) {
            return true; // ready, or an error condition the next call reports
        }
        if (errno != EINTR && errno != EAGAIN) {
            return false;
        }
    }
}

bool try_again(int fd, short events) noexcept {
    if (errno == EINTR) {
        return true;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
        return wait_until_ready(fd, events);
    }
    return false;
}

} // namespace

std::ptrdiff_t read_some(int fd, char* buffer, std::ptrdiff_t capacity) noexcept {
    for (;;) {
        const ssize_t count = ::read(fd, buffer, static_cast<size_t>(capacity));
        if (count >= 0) {
            return count;
        }
        if (!try_again(fd, POLLIN)) {
            return -errno;
        }
    }
}

std::ptrdiff_t write_some(int fd, const char* data, std::ptrdiff_t size) noexcept {
    for (;;) {
        const ssize_t count = ::write(fd, data, static_cast<size_t>(size));
        if (count >= 0) {
            return count;
        }
        if (!try_again(fd, POLLOUT)) {
            return -errno;
        }
    }
}

int close_descriptor(int fd) noexcept {
    // After an interrupted close the descriptor is gone all the same (Linux):
    // closing it again could close another one.
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

int open_file(const char* path) noexcept {
#if defined(__wasi__)
    // WASI starts every module in "/": a relative name is found from the
    // folder the launcher says the command was started in.
    if (const char* folder = std::getenv("PWD"); folder != nullptr && path[0] != '/') {
        static_cast<void>(::chdir(folder));
    }
#endif
    int fd = -1;
    do {
        fd = ::open(path, O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd >= 0 ? fd : -errno;
}

bool is_terminal(int fd) noexcept {
    return ::isatty(fd) == 1;
}

void prepare_standard_input() noexcept {}

// POSIX streams never change line ends.
void prepare_binary_output() noexcept {}

} // namespace orvantide::platform
