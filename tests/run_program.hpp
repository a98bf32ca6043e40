// Runs the built program as a user or a script would, with chosen standard
// streams, and collects what it wrote and how it ended.
#pragma once

#include <string>
#include <vector>

namespace orvantide::testing {

enum class input_kind { bytes, directory, closed };
enum class output_kind { capture, discard, full_device, closed };

struct program_run {
    std::string input{};
    input_kind stdin_kind = input_kind::bytes;
    output_kind stdout_kind = output_kind::capture;
    std::vector<std::string> arguments{}; // after the program's own command
};

struct program_result {
    int exit_status = -1; // -1 when ended by a signal
    int signal = 0;
    std::string output;
    std::string errors;
};

// The command that starts the program: ORVANTIDE_PROGRAM from the
// environment (words separated by blanks, such as an emulator and the
// program), or else the program this build made.
std::vector<std::string> program_command();

program_result run_program(const program_run& run);

// In a child process: replaces it with the command `words`, with the signal
// dispositions a shell gives the programs it starts.
[[noreturn]] void exec_program(std::vector<std::string> words);

// Starts the program on `input`, reads `keep` bytes of its output from a
// pipe and then closes the pipe, as `head` does. Returns how it ended.
program_result run_into_closed_pipe(const std::string& input, std::size_t keep);

} // namespace orvantide::testing
