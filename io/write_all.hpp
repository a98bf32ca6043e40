// Writing a whole block through a call that may take only part of it.
#pragma once

#include <cerrno>
#include <cstddef>

namespace orvantide::io {

// Writes some of `size` bytes (size >= 1) and returns how many it took, or -e
// for a failure with the system's error number e.
template <class State>
using write_some_function = std::ptrdiff_t (*)(State&, const char* data,
                                               std::ptrdiff_t size) noexcept;

// The error number of an output that takes nothing and reports no error:
// trying again could go on for ever.
inline constexpr int NOTHING_WRITTEN_ERROR = EIO;

// Hands `size` bytes from `data` to `write_some` until all are taken. Returns
// 0, or the error number of the first failed call; a call that takes no byte
// counts as a failure (NOTHING_WRITTEN_ERROR). Valid for any size >= 0.
template <class State>
int write_all(write_some_function<State> write_some, State& state, const char* data,
              std::ptrdiff_t size) noexcept {
    while (size > 0) {
        const std::ptrdiff_t count = write_some(state, data, size);
        if (count < 0) {
            return static_cast<int>(-count);
        }
        if (count == 0) {
            return NOTHING_WRITTEN_ERROR;
        }
        data += count;
        size -= count;
    }
    return 0;
}

} // namespace orvantide::io
