#include "platform/descriptors.hpp"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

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
    return count >= 0 ? count : -errno;
}

int close_descriptor(int fd) noexcept {
    return ::_close(fd) == 0 ? 0 : errno;
}

int open_file(const char* path) noexcept {
    // The path is UTF-8, which the ANSI functions would misread: opened by
    // its UTF-16 name.
    wchar_t name[MAX_PATH * 4];
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, name,
                              static_cast<int>(sizeof name / sizeof name[0])) == 0) {
        return -ENOENT;
    }
    const int fd = ::_wopen(name, _O_RDONLY | _O_BINARY);
    return fd >= 0 ? fd : -errno;
}

bool is_terminal(int fd) noexcept {
    return ::_isatty(fd) != 0;
}

void prepare_standard_input() noexcept {
    // The C runtime opens the standard streams in text mode. Input is read as
    // bytes: in text mode a Control-Z byte would end it, and a token ends only
    // at white space, a NUL or the real end of the input (the carriage return
    // of a line end is white space anyway). A Control-Z typed at the start of
    // a console line still ends the dialogue: the console then ends the input,
    // or hands over the byte as a token without digits, which ends like 0.
    // Output stays a text stream, so each line feed goes out as CR LF.
    ::_setmode(0, _O_BINARY);
}

void prepare_binary_output() noexcept {
    // A file format with its own line ends (CR LF in iCalendar) must not get
    // a second carriage return before each line feed.
    ::_setmode(1, _O_BINARY);
}

} // namespace orvantide::platform
