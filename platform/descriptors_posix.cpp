#include "platform/descriptors.hpp"

#include <cerrno>
#include <unistd.h>

namespace orvantide::platform {

std::ptrdiff_t read_some(int fd, char* buffer, std::ptrdiff_t capacity) noexcept {
    for (;;) {
        const ssize_t count = ::read(fd, buffer, static_cast<size_t>(capacity));
        if (count >= 0) {
            return count;
        }
        if (errno != EINTR) {
            return -errno;
        }
    }
}

std::ptrdiff_t write_some(int fd, const char* data, std::ptrdiff_t size) noexcept {
    for (;;) {
        const ssize_t count = ::write(fd, data, static_cast<size_t>(size));
        if (count > 0) {
            return count;
        }
        if (count == 0) {
            return -EIO; // nothing taken: retrying could spin for ever
        }
        if (errno != EINTR) {
            return -errno;
        }
    }
}

bool is_terminal(int fd) noexcept {
    return ::isatty(fd) == 1;
}

} // namespace orvantide::platform
