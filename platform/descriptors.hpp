// The few operating-system calls the program makes, on the file descriptors
// of the standard streams. Each platform implements them in its own file.
#pragma once

#include <cstddef>

namespace orvantide::platform {

// Reads up to `capacity` bytes; returns how many, 0 at the end of the input,
// or -e for a failure with error number e. Retries when interrupted, and
// waits when the descriptor is non-blocking and has nothing yet.
std::ptrdiff_t read_some(int fd, char* buffer, std::ptrdiff_t capacity) noexcept;

// Writes some of the `size` bytes; returns how many, or -e for a failure with
// error number e. Retries when interrupted, and waits when the descriptor is
// non-blocking and full.
std::ptrdiff_t write_some(int fd, const char* data, std::ptrdiff_t size) noexcept;

// Closes the descriptor; returns 0 or the error number of the failure.
int close_descriptor(int fd) noexcept;

bool is_terminal(int fd) noexcept;

// Opens the file at `path` (UTF-8) for reading its bytes; returns its
// descriptor, or -e for a failure with error number e.
int open_file(const char* path) noexcept;

// Prepares standard input for reading, before its first read.
void prepare_standard_input() noexcept;

// Makes standard output take bytes as they are, with no line ends changed,
// before its first write.
void prepare_binary_output() noexcept;

} // namespace orvantide::platform
