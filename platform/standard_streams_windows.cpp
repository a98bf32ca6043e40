#include "platform/standard_streams.hpp"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <io.h>

// The C runtime opens the standard streams in text mode: a line feed written
// goes out as a carriage return and line feed, and a carriage return before a
// line feed read is dropped, as Windows programs expect.

namespace orvantide {
namespace {

int descriptor(void* context) noexcept {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(context));
}

void* context_of(int fd) noexcept {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(fd));
}

unsigned chunk(std::ptrdiff_t size) noexcept {
    return static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
}

std::ptrdiff_t read_descriptor(void* context, char* buffer, std::ptrdiff_t capacity) noexcept {
    const int count = ::_read(descriptor(context), buffer, chunk(capacity));
    return count >= 0 ? count : -errno;
}

int write_descriptor(void* context, const char* data, std::ptrdiff_t size) noexcept {
    while (size > 0) {
        const int count = ::_write(descriptor(context), data, chunk(size));
        if (count < 0) {
            return errno;
        }
        data += count;
        size -= count;
    }
    return 0;
}

} // namespace

byte_source standard_input() noexcept {
    return {context_of(0), read_descriptor, "standard input"};
}

byte_sink standard_output() noexcept {
    return {context_of(1), write_descriptor, "standard output", ::_isatty(1) != 0};
}

byte_sink standard_error() noexcept {
    return {context_of(2), write_descriptor, "standard error", true};
}

} // namespace orvantide
