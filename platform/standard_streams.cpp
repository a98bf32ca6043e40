#include "platform/standard_streams.hpp"

#include "platform/descriptors.hpp"

#include <cstdint>

namespace orvantide {
namespace {

constexpr int STANDARD_INPUT = 0;
constexpr int STANDARD_OUTPUT = 1;
constexpr int STANDARD_ERROR = 2;

// The file descriptor travels in the context pointer's value.
int descriptor(void* context) noexcept {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(context));
}

void* context_of(int fd) noexcept {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(fd));
}

std::ptrdiff_t read_descriptor(void* context, char* buffer, std::ptrdiff_t capacity) noexcept {
    return platform::read_some(descriptor(context), buffer, capacity);
}

int write_descriptor(void* context, const char* data, std::ptrdiff_t size) noexcept {
    while (size > 0) {
        const std::ptrdiff_t count = platform::write_some(descriptor(context), data, size);
        if (count < 0) {
            return static_cast<int>(-count);
        }
        data += count;
        size -= count;
    }
    return 0;
}

} // namespace

byte_source standard_input() noexcept {
    return {context_of(STANDARD_INPUT), read_descriptor, "standard input"};
}

byte_sink standard_output() noexcept {
    return {context_of(STANDARD_OUTPUT), write_descriptor, "standard output",
            platform::is_terminal(STANDARD_OUTPUT)};
}

byte_sink standard_error() noexcept {
    return {context_of(STANDARD_ERROR), write_descriptor, "standard error", true};
}

} // namespace orvantide
