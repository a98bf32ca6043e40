// Runs the built program as a user or a script would, with chosen standard
// streams, and collects what it wrote and how it ended.
//
// ORVANTIDE_PROGRAM names the program to run (one path, which may contain
// blanks) instead of the one this build made, and ORVANTIDE_WRAPPER a command
// to run it under, split on blanks: an emulator or runtime such as `wine`,
// `qemu-arm -L /usr/arm-linux-gnueabihf` or `node launcher.mjs`.
#pragma once

#include <string>
#include <vector>

namespace orvantide::testing {

enum class input_kind {
    bytes,                 // a file holding `input`
    directory,             // a directory, which cannot be read
    closed,                // no standard input at all
    slow_nonblocking_pipe, // `input` a line at a time through a non-blocking pipe
};

enum class output_kind {
    capture,               // a pipe the runner reads
    discard,               // /dev/null
    full_device,           // /dev/full: every write fails
    closed,                // no standard output at all
    slow_nonblocking_pipe, // a non-blocking pipe that the runner reads slowly
};

struct program_run {
    std::string input{};
    input_kind stdin_kind = input_kind::bytes;
    output_kind stdout_kind = output_kind::capture;
    std::vector<std::string> arguments{}; // after the program's own command
    long stack_limit_bytes = 0;           // 0: the limit the tests run with
};

struct program_result {
    int exit_status = -1; // -1 when ended by a signal or killed by the runner
    int signal = 0;
    std::string output;
    std::string errors;
    std::string runner_failure; // why the runner stopped the program, if it did
};

// Whether the program runs under a wrapper: tests of the native POSIX
// program (non-blocking descriptors, stack limits, terminals, devices,
// signals) are left out then.
bool is_wrapped();

// The command that starts the program: the wrapper's words, then the path.
std::vector<std::string> program_command();

// Runs the program and waits for it, but never for more than a few minutes
// and never for more output than the largest test expects: a program that
// runs away is killed and the result says so in `runner_failure`.
program_result run_program(const program_run& run);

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
