// The C runtime's descriptor calls of a test build of the Windows program,
// failing as ORVANTIDE_FAULT says:
//   close        closing standard output fails with EIO after closing it
//   read         every read of standard input fails with EIO
//   stale-errno  every call leaves errno set (EBADF) even when it succeeds,
//                as a C runtime may: only a failed call's errno may count
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <io.h>

namespace {

bool wanted(const char* fault) {
    const char* name = std::getenv("ORVANTIDE_FAULT");
    return name != nullptr && std::strcmp(name, fault) == 0;
}

int leave_stale(int result) {
    if (result >= 0 && wanted("stale-errno")) {
        errno = EBADF;
    }
    return result;
}

} // namespace

int fault_read(int fd, void* buffer, unsigned size) {
    if (fd == 0 && wanted("read")) {
        errno = EIO;
        return -1;
    }
    return leave_stale(::_read(fd, buffer, size));
}

int fault_write(int fd, const void* data, unsigned size) {
    return leave_stale(::_write(fd, data, size));
}

int fault_close(int fd) {
    const int result = ::_close(fd);
    if (fd == 1 && result == 0 && wanted("close")) {
        errno = EIO;
        return -1;
    }
    return leave_stale(result);
}
