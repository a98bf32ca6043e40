/*
 * Fills the caller's buffer from one file, opened and closed here, through repeated partial reads.
 */
#include "platform/files.hpp"

#include "platform/descriptors.hpp"

namespace orvantide::platform {

std::ptrdiff_t read_file(const char* path, char* buffer, std::ptrdiff_t capacity) noexcept {
    const int fd = open_file(path);
    if (fd < 0) {
        return fd;
    }
    std::ptrdiff_t size = 0;
    // A read may give fewer bytes than asked, so only 0 means the end.
    while (size < capacity) {
        const std::ptrdiff_t count = read_some(fd, buffer + size, capacity - size);
        if (count < 0) {
            // The error is already in `count`, so this close cannot overwrite it.
            static_cast<void>(close_descriptor(fd));
            return count;
        }
        if (count == 0) {
            break;
        }
        size += count;
    }
    static_cast<void>(close_descriptor(fd)); // read only: a close loses nothing
    return size;
}

} // namespace orvantide::platform
