#include "run_program.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace orvantide::testing {
namespace {

// A temporary file that is removed again when it goes out of scope.
struct temporary_file {
    std::string path;
    int fd = -1;

    temporary_file() {
        char name[] = "/tmp/orvantide-test-XXXXXX";
        fd = ::mkstemp(name);
        if (fd < 0) {
            throw std::runtime_error("mkstemp failed");
        }
        path = name;
    }
    ~temporary_file() {
        ::close(fd);
        ::unlink(path.c_str());
    }
    temporary_file(const temporary_file&) = delete;
    temporary_file& operator=(const temporary_file&) = delete;

    void write_all(const std::string& data) const {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
            if (n <= 0) {
                throw std::runtime_error("write to temporary file failed");
            }
            done += static_cast<std::size_t>(n);
        }
        ::lseek(fd, 0, SEEK_SET);
    }

    std::string read_all() const {
        std::string data;
        char buffer[65536];
        ::lseek(fd, 0, SEEK_SET);
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            data.append(buffer, static_cast<std::size_t>(n));
        }
        return data;
    }
};

std::vector<char*> argv_of(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return argv;
}

void wait_for(pid_t pid, program_result& result) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
}

// In the child: put `fd` in place of standard stream `target`.
void place(int fd, int target) {
    if (fd != target) {
        ::dup2(fd, target);
    }
}

} // namespace

std::vector<std::string> program_command() {
    std::vector<std::string> words;
    const char* configured = std::getenv("ORVANTIDE_PROGRAM");
    std::istringstream in(configured != nullptr && *configured != '\0' ? configured
                                                                       : ORVANTIDE_PROGRAM_PATH);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

void exec_program(std::vector<std::string> words) {
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    auto argv = argv_of(words);
    ::execvp(argv[0], argv.data());
    std::perror("exec");
    ::_exit(127);
}

program_result run_program(const program_run& run) {
    temporary_file input;
    temporary_file output;
    temporary_file errors;
    input.write_all(run.input);
    std::vector<std::string> words = program_command();
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());

    const pid_t pid = ::fork();
    if (pid == 0) {
        switch (run.stdin_kind) {
        case input_kind::bytes:
            place(input.fd, STDIN_FILENO);
            break;
        case input_kind::directory:
            place(::open("/", O_RDONLY | O_DIRECTORY), STDIN_FILENO);
            break;
        case input_kind::closed:
            ::close(STDIN_FILENO);
            break;
        }
        switch (run.stdout_kind) {
        case output_kind::capture:
            place(output.fd, STDOUT_FILENO);
            break;
        case output_kind::discard:
            place(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
            break;
        case output_kind::full_device:
            place(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
            break;
        case output_kind::closed:
            ::close(STDOUT_FILENO);
            break;
        }
        place(errors.fd, STDERR_FILENO);
        exec_program(words);
    }
    program_result result;
    wait_for(pid, result);
    result.output = output.read_all();
    result.errors = errors.read_all();
    return result;
}

program_result run_into_closed_pipe(const std::string& input, std::size_t keep) {
    temporary_file in;
    temporary_file errors;
    in.write_all(input);
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_ends[0]);
        place(in.fd, STDIN_FILENO);
        place(pipe_ends[1], STDOUT_FILENO);
        place(errors.fd, STDERR_FILENO);
        exec_program(program_command());
    }
    ::close(pipe_ends[1]);
    program_result result;
    char buffer[4096];
    while (result.output.size() < keep) {
        const ssize_t n = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_ends[0]);
    wait_for(pid, result);
    result.errors = errors.read_all();
    return result;
}

} // namespace orvantide::testing
