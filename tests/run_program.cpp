#include "run_program.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvantide::testing {
namespace {

using clock = std::chrono::steady_clock;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}
using namespace std::chrono_literals;

// No test waits longer for the program, nor takes more of its output: the
// batch of every year is about 58 MB, and takes well under a minute even
// under an emulator.
constexpr auto PATIENCE = 120s;
constexpr std::size_t MOST_OUTPUT = 160u << 20;
constexpr std::size_t MOST_ERRORS = 64u << 10;

// The pace of the slow peers of the non-blocking tests.
constexpr auto SLOW_WRITER_PAUSE = 20ms;
constexpr auto SLOW_READER_START = 200ms;
constexpr auto SLOW_READER_PAUSE = 1ms;
// How long a prompted driver waits after each prompt before it answers: long
// enough that the program has surely tried to read and found the
// non-blocking input empty, so that it waits for it every time.
constexpr auto PROMPTED_DRIVER_PAUSE = 50ms;
constexpr std::size_t SLOW_READER_BLOCK = 4096;

// A file for the program's input, in the build tree's folder of test files.
// Its name is removed at once, so nothing is left behind even when the test
// is killed; the descriptor keeps the file for as long as it is needed.
int input_file(const std::string& data) {
    const std::string folder = ORVANTIDE_TEST_FILES;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error("cannot make the folder " + folder);
    }
    std::string name = folder + "/input-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        throw std::runtime_error("cannot make a file in " + folder);
    }
    ::unlink(name.c_str());
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) {
            throw std::runtime_error("cannot write the input file");
        }
        done += static_cast<std::size_t>(n);
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

struct pipe_ends {
    int read = -1;
    int write = -1;
};

pipe_ends make_pipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    return {ends[0], ends[1]};
}

void set_nonblocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

void close_fd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// In the child: put `fd` in place of standard stream `target`.
void place(int fd, int target) {
    if (fd == target) {
        ::fcntl(fd, F_SETFD, 0);
    } else {
        ::dup2(fd, target);
    }
}

void record_status(int status, program_result& result) {
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
}

// Reads what is there from `fd` into `text`, at most `most` bytes; closes it
// at its end.
void read_available(int& fd, std::string& text, std::size_t most) {
    char buffer[65536];
    const std::size_t room = std::min(sizeof buffer, most);
    const ssize_t n = ::read(fd, buffer, room);
    if (n > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        close_fd(fd);
    }
}

} // namespace

std::string test_file(const std::string& name, const std::string& contents) {
    const std::string folder = ORVANTIDE_TEST_FILES;
    ::mkdir(folder.c_str(), 0700);
    const std::string path = folder + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr ||
        std::fwrite(contents.data(), 1, contents.size(), file) != contents.size() ||
        std::fclose(file) != 0) {
        throw std::runtime_error("cannot write the file " + path);
    }
    return path;
}

std::string call_log_file() {
    const std::string folder = ORVANTIDE_TEST_FILES;
    ::mkdir(folder.c_str(), 0700);
    std::string name = folder + "/calls-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        throw std::runtime_error("cannot make a file in " + folder);
    }
    ::close(fd);
    return name;
}

call_counts read_call_log(const std::string& log) {
    call_counts counts;
    if (FILE* file = std::fopen(log.c_str(), "r")) {
        if (std::fscanf(file, "reads %ld writes %ld polls %ld", &counts.reads, &counts.writes,
                        &counts.polls) != 3) {
            counts = {};
        }
        std::fclose(file);
    }
    ::unlink(log.c_str());
    return counts;
}

void preload_faults(const std::string& fault, const std::string& log) {
    // LD_PRELOAD splits on blanks, and the build folder may hold some: the
    // library is named alone and found through LD_LIBRARY_PATH, which does
    // not split there.
    const std::string library = ORVANTIDE_FAULTS_LIBRARY;
    const auto slash = library.rfind('/');
    const std::string paths = environment("LD_LIBRARY_PATH");
    ::setenv("LD_LIBRARY_PATH",
             (library.substr(0, slash) + (paths.empty() ? "" : ":") + paths).c_str(), 1);
    ::setenv("LD_PRELOAD", library.substr(slash + 1).c_str(), 1);
    // A program built with AddressSanitizer wants its run-time first.
    const std::string asan = environment("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS",
             (asan + (asan.empty() ? "" : ":") + "verify_asan_link_order=0").c_str(), 1);
    if (!fault.empty()) {
        ::setenv("ORVANTIDE_FAULT", fault.c_str(), 1);
    }
    if (!log.empty()) {
        ::setenv("ORVANTIDE_FAULT_LOG", log.c_str(), 1);
    }
}

std::string target_platform() {
    const std::string target = environment("ORVANTIDE_TARGET");
    return target.empty() ? "native" : target;
}

bool is_wrapped() {
    return target_platform() != "native";
}

std::vector<std::string> program_command(const std::string& program) {
    std::vector<std::string> words;
    std::istringstream in(environment("ORVANTIDE_WRAPPER"));
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    const std::string folder = environment("ORVANTIDE_PROGRAM_DIR");
    const std::string target = target_platform();
    // Windows and WebAssembly builds run through their launchers.
    const std::string suffix = target == "windows" ? "-wine" : target == "wasi" ? "-wasi" : "";
    words.push_back((folder.empty() ? ORVANTIDE_BUILD_DIR : folder) + "/" + program + suffix);
    return words;
}

void exec_program(std::vector<std::string> words) {
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    std::perror("exec");
    ::_exit(127);
}

namespace {

// The runner's ends of the program's standard streams, and where the
// program's ends come from; -1 where there is none.
struct streams {
    int input_file = -1;
    pipe_ends input_pipe;
    pipe_ends output_pipe;
    pipe_ends error_pipe;
};

bool captures_output(output_kind kind) {
    return kind == output_kind::capture || kind == output_kind::drain ||
           kind == output_kind::slow_nonblocking_pipe;
}

// The files and pipes the run asks for.
streams open_streams(const program_run& run) {
    streams opened;
    opened.error_pipe = make_pipe();
    if (run.stdin_kind == input_kind::bytes) {
        opened.input_file = input_file(run.input);
    } else if (run.stdin_kind == input_kind::slow_nonblocking_pipe ||
               run.stdin_kind == input_kind::prompted_nonblocking_pipe) {
        opened.input_pipe = make_pipe();
        set_nonblocking(opened.input_pipe.read);
    }
    if (captures_output(run.stdout_kind)) {
        opened.output_pipe = make_pipe();
        if (run.stdout_kind == output_kind::slow_nonblocking_pipe) {
            set_nonblocking(opened.output_pipe.write);
        }
    }
    return opened;
}

// In the child: its standard streams, environment and stack as the run asks,
// then the program.
[[noreturn]] void start_program(const program_run& run, const streams& opened,
                                std::vector<std::string> words, const std::string& log) {
    ::setpgid(0, 0); // so that a runaway is killed with all it started
    switch (run.stdin_kind) {
    case input_kind::bytes:
        place(opened.input_file, STDIN_FILENO);
        break;
    case input_kind::directory:
        place(::open("/", O_RDONLY | O_DIRECTORY), STDIN_FILENO);
        break;
    case input_kind::closed:
        ::close(STDIN_FILENO);
        break;
    case input_kind::slow_nonblocking_pipe:
    case input_kind::prompted_nonblocking_pipe:
        place(opened.input_pipe.read, STDIN_FILENO);
        break;
    }
    if (!run.fault.empty() || run.count_calls) {
        preload_faults(run.fault, log);
    }
    for (const std::string& change : run.environment) {
        const auto equals = change.find('=');
        if (equals == std::string::npos) {
            ::unsetenv(change.c_str());
        } else {
            ::setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
        }
    }
    switch (run.stdout_kind) {
    case output_kind::capture:
    case output_kind::drain:
    case output_kind::slow_nonblocking_pipe:
        place(opened.output_pipe.write, STDOUT_FILENO);
        break;
    case output_kind::full_device:
        place(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
        break;
    case output_kind::closed:
        ::close(STDOUT_FILENO);
        break;
    }
    if (run.stderr_closed) {
        ::close(STDERR_FILENO);
    } else {
        place(opened.error_pipe.write, STDERR_FILENO);
    }
    if (run.stack_limit_bytes > 0) {
        const rlimit limit{static_cast<rlim_t>(run.stack_limit_bytes),
                           static_cast<rlim_t>(run.stack_limit_bytes)};
        ::setrlimit(RLIMIT_STACK, &limit);
    }
    exec_program(std::move(words));
}

// The runner's side of a running program: what it still feeds and reads.
struct session {
    const program_run& run;
    pid_t pid;
    int stdin_end;
    int stdout_end;
    int stderr_end;
    program_result result;
    clock::time_point start = clock::now();
    clock::time_point next_write = start;
    clock::time_point next_read =
        start + (run.stdout_kind == output_kind::slow_nonblocking_pipe ? SLOW_READER_START : 0ms);
    std::size_t written = 0;
    std::size_t lines_sent = 0;
    std::size_t prompts_seen = 0;
    clock::time_point prompt_seen_at = start;
    bool exited = false;
    clock::time_point exited_at = start;
};

// The parent's ends, the child's closed.
session watch(const program_run& run, pid_t pid, streams& opened) {
    close_fd(opened.input_file);
    close_fd(opened.input_pipe.read);
    close_fd(opened.output_pipe.write);
    close_fd(opened.error_pipe.write);
    return {run, pid, opened.input_pipe.write, opened.output_pipe.read, opened.error_pipe.read, {}};
}

// Notes the program's end once it has come.
void note_exit(session& s, clock::time_point now) {
    int status = 0;
    if (!s.exited && ::waitpid(s.pid, &status, WNOHANG) == s.pid) {
        record_status(status, s.result);
        s.exited = true;
        s.exited_at = now;
    }
}

// Kills a program that runs too long or writes too much, saying why.
// Returns whether it did.
bool stopped_runaway(session& s, clock::time_point now) {
    const bool too_long = now - s.start > (s.run.time_limit > 0ms ? s.run.time_limit : PATIENCE);
    if (!too_long && s.result.output.size() < MOST_OUTPUT && s.result.errors.size() < MOST_ERRORS) {
        return false;
    }
    s.result.runner_failure = too_long ? "the program ran too long" : "the program wrote too much";
    ::kill(-s.pid, SIGKILL);
    ::kill(s.pid, SIGKILL);
    if (!s.exited) {
        ::waitpid(s.pid, nullptr, 0);
    }
    s.result.exit_status = -1;
    return true;
}

// Writes the next line of the input; closes the input after the last.
void send_line(session& s) {
    const std::string& input = s.run.input;
    const auto line_end = input.find('\n', s.written);
    const std::size_t size =
        (line_end == std::string::npos ? input.size() : line_end + 1) - s.written;
    if (size > 0 && ::write(s.stdin_end, input.data() + s.written, size) > 0) {
        s.written += size;
    }
    if (s.written >= input.size()) {
        close_fd(s.stdin_end);
    }
}

// Feeds a piped input: a line whenever the program has shown one more
// prompt, as a driver that waits for each prompt sends it, or a line at a
// time with pauses, as a slow writer sends it.
void feed_input(session& s, clock::time_point now) {
    if (s.stdin_end < 0) {
        return;
    }
    if (s.run.stdin_kind == input_kind::prompted_nonblocking_pipe) {
        std::size_t asked = 0;
        for (auto at = s.result.output.find(s.run.wait_for); at != std::string::npos;
             at = s.result.output.find(s.run.wait_for, at + 1)) {
            ++asked;
        }
        if (asked > s.prompts_seen) {
            s.prompts_seen = asked;
            s.prompt_seen_at = now;
        }
        if (asked > s.lines_sent && now - s.prompt_seen_at >= PROMPTED_DRIVER_PAUSE) {
            send_line(s);
            ++s.lines_sent;
        }
    } else if (now >= s.next_write) {
        send_line(s);
        s.next_write = now + SLOW_WRITER_PAUSE;
    }
}

// Reads what the program wrote, waiting at most a millisecond for it; a slow
// reader takes a small block at a time, with pauses.
void collect_output(session& s, clock::time_point now) {
    pollfd ready[2];
    int count = 0;
    if (s.stdout_end >= 0 && now >= s.next_read) {
        ready[count++] = {s.stdout_end, POLLIN, 0};
    }
    if (s.stderr_end >= 0) {
        ready[count++] = {s.stderr_end, POLLIN, 0};
    }
    ::poll(ready, static_cast<nfds_t>(count), 1);
    for (int i = 0; i < count; ++i) {
        if ((ready[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        program_result& result = s.result;
        if (ready[i].fd == s.stdout_end) {
            const bool slow = s.run.stdout_kind == output_kind::slow_nonblocking_pipe;
            const std::size_t before = result.output.size();
            read_available(s.stdout_end, result.output,
                           slow ? SLOW_READER_BLOCK : MOST_OUTPUT - result.output.size());
            result.output_size += result.output.size() - before;
            if (s.run.stdout_kind == output_kind::drain) {
                result.output.clear();
            }
            if (slow) {
                s.next_read = clock::now() + SLOW_READER_PAUSE;
            }
        } else {
            read_available(s.stderr_end, result.errors, MOST_ERRORS - result.errors.size());
        }
    }
}

} // namespace

program_result run_program(const program_run& run) {
    streams opened = open_streams(run);
    std::vector<std::string> words = program_command(run.program);
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());
    const std::string log = run.count_calls ? call_log_file() : "";
    const pid_t pid = ::fork();
    if (pid == 0) {
        start_program(run, opened, std::move(words), log);
    }
    session s = watch(run, pid, opened);
    for (;;) {
        const auto now = clock::now();
        note_exit(s, now);
        // Done once the program has ended and its streams are drained; what
        // it started may keep a copy of them open, so do not wait for that.
        if (s.exited && ((s.stdout_end < 0 && s.stderr_end < 0) || now - s.exited_at > 500ms)) {
            break;
        }
        if (stopped_runaway(s, now)) {
            break;
        }
        feed_input(s, now);
        collect_output(s, now);
    }
    close_fd(s.stdin_end);
    close_fd(s.stdout_end);
    close_fd(s.stderr_end);
    if (run.count_calls) {
        s.result.calls = read_call_log(log);
    }
    return s.result;
}

program_result run_into_closed_pipe(const std::string& input, std::size_t keep) {
    int in = input_file(input);
    const pipe_ends output = make_pipe();
    pipe_ends errors = make_pipe();
    const pid_t pid = ::fork();
    if (pid == 0) {
        place(in, STDIN_FILENO);
        place(output.write, STDOUT_FILENO);
        place(errors.write, STDERR_FILENO);
        exec_program(program_command());
    }
    close_fd(in);
    ::close(output.write);
    close_fd(errors.write);
    program_result result;
    char buffer[4096];
    while (result.output.size() < keep) {
        pollfd ready{output.read, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(PATIENCE / 1ms)) <= 0) {
            result.runner_failure = "the program wrote nothing for too long";
            ::kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = ::read(output.read, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(output.read);
    // Nobody reads any more: the program must end by itself, and soon.
    const auto start = clock::now();
    for (int status = 0;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            record_status(status, result);
            break;
        }
        if (clock::now() - start > PATIENCE) {
            result.runner_failure = "the program did not end";
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    // What it said fits the pipe: read it once it has ended.
    set_nonblocking(errors.read);
    while (errors.read >= 0 && result.errors.size() < MOST_ERRORS) {
        read_available(errors.read, result.errors, MOST_ERRORS - result.errors.size());
        if (errors.read >= 0 &&
            ::poll(std::array{pollfd{errors.read, POLLIN, 0}}.data(), 1, 0) <= 0) {
            break;
        }
    }
    close_fd(errors.read);
    return result;
}

} // namespace orvantide::testing
