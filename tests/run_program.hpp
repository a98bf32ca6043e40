// Runs the built program as a user or a script would, with chosen standard
// streams, and collects what it wrote and how it ended.
//
// By default the programs this build made are run. Another build's are run
// when ORVANTIDE_TARGET names its platform (windows, arm64, armhf, wasi),
// ORVANTIDE_PROGRAM_DIR its folder (one path, which may contain blanks) and
// ORVANTIDE_WRAPPER, if needed, a command to run them under, split on blanks:
// an emulator such as `wine` or `qemu-arm -L /usr/arm-linux-gnueabihf`. The
// program `orvantide` is then `orvantide.exe` (windows) or the launcher
// `orvantide-wasi` (wasi) in that folder.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace orvantide::testing {

enum class input_kind {
    bytes,                     // a file holding `input`
    directory,                 // a directory, which cannot be read
    closed,                    // no standard input at all
    slow_nonblocking_pipe,     // `input` a line at a time through a non-blocking pipe
    prompted_nonblocking_pipe, // a line of `input` each time `wait_for` is shown
};

enum class output_kind {
    capture,               // a pipe the runner reads
    drain,                 // a pipe the runner reads, counting but not keeping
    full_device,           // /dev/full: every write fails
    closed,                // no standard output at all
    slow_nonblocking_pipe, // a non-blocking pipe that the runner reads slowly
};

struct program_run {
    std::string input{};
    std::string program = "orvantide";
    input_kind stdin_kind = input_kind::bytes;
    output_kind stdout_kind = output_kind::capture;
    std::vector<std::string> arguments{}; // after the program's own command
    long stack_limit_bytes = 0;           // 0: the limit the tests run with
    std::string wait_for{};               // for prompted_nonblocking_pipe
    // Changes to the program's environment: "NAME=VALUE" sets a variable,
    // a bare "NAME" removes it.
    std::vector<std::string> environment{};
    // Native builds only: a fault the preloaded library puts into the
    // program's system calls (see faults.cpp), and whether it counts them.
    std::string fault{};
    bool count_calls = false;
    bool stderr_closed = false; // no standard error at all
    // The longest the program may take, when less than the runner's own
    // limit of a few minutes: a test that knows its run takes a moment fails
    // fast when the program hangs.
    std::chrono::milliseconds time_limit{0};
};

// The calls the program made on its standard streams, when counted.
struct call_counts {
    long reads = -1;  // of standard input
    long writes = -1; // to standard output
    long polls = -1;
};

struct program_result {
    int exit_status = -1; // -1 when ended by a signal or killed by the runner
    int signal = 0;
    std::string output;
    std::size_t output_size = 0; // all that was read of it, kept or not
    std::string errors;
    std::string runner_failure; // why the runner stopped the program, if it did
    call_counts calls{};
};

// Whether another platform's build is run: tests of the native POSIX
// program (non-blocking descriptors, stack limits, terminals, signals) are
// left out then.
bool is_wrapped();

// The platform whose build is run: "native", "windows", "arm64", "armhf" or
// "wasi".
std::string target_platform();

// The command that starts `program`: the wrapper's words, then the path.
std::vector<std::string> program_command(const std::string& program = "orvantide");

// Runs the program and waits for it, but never for more than a few minutes
// and never for more output than the largest test expects: a program that
// runs away is killed and the result says so in `runner_failure`.
program_result run_program(const program_run& run);

// Writes `contents` to the file `name` in the build tree's folder of test
// files, for a program to read, and returns its path.
std::string test_file(const std::string& name, const std::string& contents);

// A file for the fault library's counts, and the counts it holds (removing
// it). In a child process, `preload_faults` sets the program's environment
// for `fault` and for counting into `log`.
std::string call_log_file();
call_counts read_call_log(const std::string& log);
void preload_faults(const std::string& fault, const std::string& log);

// In a child process: replaces it with the command `words`, with the signal
// dispositions a shell gives the programs it starts.
[[noreturn]] void exec_program(std::vector<std::string> words);

// Starts the program on `input`, reads `keep` bytes of its output from a
// pipe and then closes the pipe, as `head` does. Returns how it ended.
program_result run_into_closed_pipe(const std::string& input, std::size_t keep);

} // namespace orvantide::testing

// Leaves a test of the native program out of a wrapped run, saying so.
#define ORVANTIDE_NATIVE_ONLY()                                                                    \
    do {                                                                                           \
        if (::orvantide::testing::is_wrapped()) {                                                  \
            GTEST_SKIP() << "a test of the native POSIX program only";                             \
        }                                                                                          \
    } while (false)
