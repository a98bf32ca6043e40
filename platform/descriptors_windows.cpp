#include "platform/descriptors.hpp"

#include <cerrno>
#include <climits>
#include <io.h>

// The C runtime opens the standard streams in text mode: a line feed written
// goes out as a carriage return and line feed, and the carriage return of a
// line end read is dropped, as Windows programs expect.

namespace orvantide::platform {
namespace {

unsigned chunk(std::ptrdiff_t size) noexcept {
    return static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
}

} // namespace

std::ptrdiff_t read_some(int fd, char* buffer, std::ptrdiff_t capacity) noexcept {
    const int count = ::_read(fd, buffer, chunk(capacity));
    return count >= 0 ? count : -errno;
}

std::ptrdiff_t write_some(int fd, const char* data, std::ptrdiff_t size) noexcept {
    const int count = ::_write(fd, data, chunk(size));
    // A text-mode write reports the bytes taken from `data`, before the
    // carriage returns are added.
    return count > 0 ? count : count == 0 ? -ENOSPC : -errno;
}

bool is_terminal(int fd) noexcept {
    return ::_isatty(fd) != 0;
}

} // namespace orvantide::platform
