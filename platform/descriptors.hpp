// The few operating-system calls the program makes, on file descriptors 0, 1
// and 2. Each platform implements them in its own file.
#pragma once

#include <cstddef>

namespace orvantide::platform {

// Reads up to `capacity` bytes; returns how many, 0 at the end of the input,
// or -e for a failure with error number e. Retries when interrupted.
std::ptrdiff_t read_some(int fd, char* buffer, std::ptrdiff_t capacity) noexcept;

// Writes some of the `size` bytes; returns how many (at least one), or -e
// for a failure with error number e. Retries when interrupted.
std::ptrdiff_t write_some(int fd, const char* data, std::ptrdiff_t size) noexcept;

bool is_terminal(int fd) noexcept;

} // namespace orvantide::platform
