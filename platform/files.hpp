// The files a command reads besides its streams, named on its command line.
#pragma once

#include <cstddef>

namespace orvantide::platform {

// Reads the file at `path` (UTF-8): up to `capacity` bytes into `buffer`.
// Returns how many it read (`capacity` for a file of that size or more), or
// -e for a failure with error number e.
std::ptrdiff_t read_file(const char* path, char* buffer, std::ptrdiff_t capacity) noexcept;

} // namespace orvantide::platform
