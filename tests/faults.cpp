// Preloaded into the native program by the end-to-end tests (LD_PRELOAD), in
// front of the C library: makes the calls on the standard streams fail as
// the operating system can make them fail, and counts them, without a change
// to the program. ORVANTIDE_FAULT names the fault:
//   close          closing standard output fails with EIO (a delayed write
//                  error, as network file systems report it)
//   close-interrupted  closing standard output closes it, then reports EINTR
//                  (as Linux may: the descriptor is gone all the same)
//   poll           every poll fails with ENOMEM
//   poll-again     every poll first fails once with EAGAIN (as some systems
//                  report a lack of resources for a moment)
//   interrupt      every read of standard input, write of standard output
//                  and poll is first interrupted once (EINTR)
//   write-nothing  every write to standard output takes no byte
// ORVANTIDE_FAULT_LOG names a file that gets, at exit, the counts of calls
// "reads R writes W polls P": reads of standard input, writes to standard
// output, polls.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

enum class fault { none, close, close_interrupted, poll, poll_again, interrupt, write_nothing };

fault wanted() {
    const char* name = std::getenv("ORVANTIDE_FAULT");
    if (name == nullptr) {
        return fault::none;
    }
    const struct {
        const char* name;
        fault kind;
    } names[] = {{"close", fault::close},         {"close-interrupted", fault::close_interrupted},
                 {"poll", fault::poll},           {"poll-again", fault::poll_again},
                 {"interrupt", fault::interrupt}, {"write-nothing", fault::write_nothing}};
    for (const auto& n : names) {
        if (std::strcmp(name, n.name) == 0) {
            return n.kind;
        }
    }
    return fault::none;
}

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

struct counts {
    long reads = 0;
    long writes = 0;
    long polls = 0;
    bool interrupted_read = false;
    bool interrupted_write = false;
    bool interrupted_poll = false;
    bool refused_poll = false;
};
counts calls;

// Fails every other call of a kind while `kind` is the fault wanted: the
// first attempt fails, the retry goes through.
bool fail_now(bool& failed, fault kind) {
    if (wanted() != kind) {
        return false;
    }
    failed = !failed;
    return failed;
}

bool interrupt_now(bool& interrupted) {
    return fail_now(interrupted, fault::interrupt);
}

struct log_at_exit {
    ~log_at_exit() {
        const char* path = std::getenv("ORVANTIDE_FAULT_LOG");
        if (path == nullptr) {
            return;
        }
        char line[128];
        const int size = std::snprintf(line, sizeof line, "reads %ld writes %ld polls %ld\n",
                                       calls.reads, calls.writes, calls.polls);
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            next<ssize_t(int, const void*, size_t)>("write")(fd, line, static_cast<size_t>(size));
            next<int(int)>("close")(fd);
        }
    }
};
log_at_exit logger;

} // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t size) {
    if (fd == 0) {
        ++calls.reads;
        if (interrupt_now(calls.interrupted_read)) {
            errno = EINTR;
            return -1;
        }
    }
    return next<ssize_t(int, void*, size_t)>("read")(fd, buffer, size);
}

ssize_t write(int fd, const void* data, size_t size) {
    if (fd == 1) {
        ++calls.writes;
        if (interrupt_now(calls.interrupted_write)) {
            errno = EINTR;
            return -1;
        }
        if (wanted() == fault::write_nothing) {
            return 0;
        }
    }
    return next<ssize_t(int, const void*, size_t)>("write")(fd, data, size);
}

int poll(pollfd* fds, nfds_t count, int timeout) {
    ++calls.polls;
    if (wanted() == fault::poll) {
        errno = ENOMEM;
        return -1;
    }
    if (interrupt_now(calls.interrupted_poll)) {
        errno = EINTR;
        return -1;
    }
    if (fail_now(calls.refused_poll, fault::poll_again)) {
        errno = EAGAIN;
        return -1;
    }
    return next<int(pollfd*, nfds_t, int)>("poll")(fds, count, timeout);
}

int close(int fd) {
    const int result = next<int(int)>("close")(fd);
    if (fd == 1 && result == 0 && wanted() == fault::close) {
        errno = EIO;
        return -1;
    }
    if (fd == 1 && result == 0 && wanted() == fault::close_interrupted) {
        errno = EINTR;
        return -1;
    }
    return result;
}

} // extern "C"
