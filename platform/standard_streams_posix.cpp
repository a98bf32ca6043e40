/*
 * Builds the standard source and sinks directly on POSIX read and write. Each callback unpacks its
 * descriptor from the context pointer, so there is no stream object to keep alive. Calls
 * interrupted by a signal are repeated, and other errors go back as errno values.
 */
#include "platform/standard_streams.hpp"

#include <cerrno>
#include <cstdint>
#include <unistd.h>

namespace orvantide {
namespace {

// The file descriptor travels in the context pointer's value.
int descriptor(void* context) noexcept {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(context));
}

void* context_of(int fd) noexcept {
    // Descriptor 0 gives a zero pointer value, which here means standard input and not a missing
    // context.
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(fd));
}

std::ptrdiff_t read_descriptor(void* context, char* buffer, std::ptrdiff_t capacity) noexcept {
    for (;;) {
        const ssize_t count = ::read(descriptor(context), buffer, static_cast<size_t>(capacity));
        if (count >= 0) {
            return count;
        }
        if (errno != EINTR) {
            // Negative, to stay apart from a byte count; write_descriptor returns its errno
            // positive.
            return -errno;
        }
    }
}

int write_descriptor(void* context, const char* data, std::ptrdiff_t size) noexcept {
    while (size > 0) {
        const ssize_t count = ::write(descriptor(context), data, static_cast<size_t>(size));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A short write goes on from where it stopped: 4 of 10 bytes taken leaves 6.
        data += count;
        size -= count;
    }
    return 0;
}

} // namespace

byte_source standard_input() noexcept {
    return {context_of(STDIN_FILENO), read_descriptor, "standard input"};
}

byte_sink standard_output() noexcept {
    return {context_of(STDOUT_FILENO), write_descriptor, "standard output",
            ::isatty(STDOUT_FILENO) == 1};
}

byte_sink standard_error() noexcept {
    return {context_of(STDERR_FILENO), write_descriptor, "standard error", true};
}

} // namespace orvantide
