// The built program, run as a user or a script runs it: bytes in, exact bytes
// and exit status out, compared with the tests' own account of the dialogue.
#include "program_expectations.hpp"
#include "reference.hpp"
#include "run_program.hpp"
#include "text_difference.hpp"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace orvantide {
namespace {

using reference::GREETING;
using reference::PROMPT;
using reference::report;
using testing::as_written;
using testing::expect_failure;
using testing::gives_linux_reasons;
using testing::input_kind;
using testing::output_kind;
using testing::program_run;
using testing::run_program;
using testing::same_text;

// Runs the program on `input` and expects exit status 0, nothing on standard
// error and exactly `output` after the greeting.
void expect_dialogue(const std::string& input, const std::string& output, const char* what) {
    const auto result = run_program({.input = input});
    EXPECT_EQ(result.runner_failure, "") << what;
    EXPECT_EQ(result.exit_status, 0) << what;
    EXPECT_EQ(result.output, as_written(GREETING + output)) << what;
    EXPECT_EQ(result.errors, "") << what;
}

std::string bytes(const char* text, std::size_t size) {
    return {text, size};
}

struct dialogue_case {
    const char* what;
    std::string input;
    std::string output; // after the greeting
};

// The token rules and the dialogue as a user sees them.
TEST(ProgramDialogue, AnswersEachInputAsTheUserExpects) {
    const std::string rejection = "-5 is not a relevant year!\n";
    const std::string y2008 = PROMPT + report(2008);
    const std::string y2009 = PROMPT + report(2009);
    const std::string ends = PROMPT; // the prompt that the end answers
    const dialogue_case cases[] = {
        {"a zero ends at once", "0\n2008\n", ends},
        {"a negative year", "-5\n0\n", PROMPT + rejection + ends},
        {"letters", "abc\n2008\n", ends},
        {"a lone minus sign", "-\n2008\n", ends},
        {"a lone plus sign", "+\n2008\n", ends},
        {"a plus sign and a letter", "+x\n2008\n", ends},
        {"two signs", "+-5\n2008\n", ends},
        {"a minus sign and a zero", "-0\n2008\n", ends},
        {"six digits are two tokens", "123456\n0\n",
         PROMPT + report(12345) + PROMPT + report(6) + ends},
        {"five digits and a run of digits", "2008199920\n0\n",
         PROMPT + report(20081) + PROMPT + report(99920) + ends},
        {"letters after the year", "2008abc\n2009\n", y2008 + ends},
        {"a plus sign", "+7\n0\n", PROMPT + report(7) + ends},
        {"leading zeros", "007\n0\n", PROMPT + report(7) + ends},
        {"a year of two digits", "33\n0\n", PROMPT + report(33) + ends},
        {"the largest and smallest tokens", "99999 -9999 0",
         PROMPT + report(99999) + PROMPT + "-9999 is not a relevant year!\n" + ends},
        {"several years on a line", "2008 2009 0\n2010\n", y2008 + y2009 + ends},
        {"empty lines bring no prompt", "\n\n\n2008\n\n0\n", y2008 + ends},
        // Each white-space character before, between and after years.
        {"blanks", " 2008 2009 0", y2008 + y2009 + ends},
        {"tabs", "\t2008\t2009\t0", y2008 + y2009 + ends},
        {"line feeds", "\n2008\n2009\n0", y2008 + y2009 + ends},
        {"vertical tabs", "\v2008\v2009\v0", y2008 + y2009 + ends},
        {"form feeds", "\f2008\f2009\f0", y2008 + y2009 + ends},
        {"carriage returns", "\r2008\r2009\r0", y2008 + y2009 + ends},
        {"white space after the last year", "2008 \t\n\v\f\r", y2008 + ends},
        {"blank CRLF lines between years", "2008\r\n\r\n\r\n2009\r\n\r\n0\r\n",
         y2008 + y2009 + ends},
        {"CRLF line ends", "2008\r\n-5\r\n0\r\n", y2008 + PROMPT + rejection + ends},
        // Other control characters are not white space: part of a token.
        {"a backspace before a year", "\b2008\n", ends},
        {"a NUL ends the token and then the dialogue",
         bytes("2008\0"
               "2009\n",
               10),
         y2008 + ends},
        {"a NUL right after white space",
         bytes("2008 \0"
               "2009\n",
               11),
         y2008 + ends},
        {"a NUL first is an empty token",
         bytes("\0"
               "2008\n",
               6),
         ends},
        // 0x1A ends the input in a Windows text stream, but not here.
        {"a Control-Z byte is part of a token", "1999 2\x1a 2008\n0\n",
         PROMPT + report(1999) + PROMPT + report(2) + y2008 + ends},
        {"the input ends without a 0", "2008\n", y2008 + ends},
        {"a token cut short by the end of input, used once", "2008", y2008 + ends},
        {"five digits cut short by the end of input", "1999912345",
         PROMPT + report(19999) + PROMPT + report(12345) + ends},
        {"empty input", "", ends},
        {"only white space", " \t\n\r\n\v\f", ends},
    };
    for (const auto& c : cases) {
        expect_dialogue(c.input, c.output, c.what);
    }
}

TEST(ProgramDialogue, IgnoresCommandLineArguments) {
    const auto result = run_program({.input = "2008\n0\n", .arguments = {"--help", "1999"}});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, as_written(GREETING + PROMPT + report(2008) + PROMPT));
}

// Every year the program answers, byte for byte, in one batch through its
// buffers.
TEST(ProgramDialogue, AnswersEveryYearInOneBatch) {
    std::string input;
    std::string expected = GREETING + PROMPT;
    for (int year = 1; year <= 99999; ++year) {
        input += std::to_string(year) + "\n";
        expected += report(year) + PROMPT;
    }
    const auto result = run_program({.input = input + "0\n"});
    EXPECT_EQ(result.runner_failure, "");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_PRED_FORMAT2(same_text, as_written(expected), result.output);
}

// A fixed xorshift sequence, so that every failure can be reproduced.
struct random_bytes {
    std::uint64_t state;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

// Long random dialogues: years with signs, leading zeros, letters after
// them and runs of more than five digits, between runs of every kind of white
// space, ending in one of the ways a dialogue can end.
std::string random_dialogue_input(random_bytes& random) {
    const auto pick = [&](std::string_view from) { return from[random.next() % from.size()]; };
    std::string input;
    for (int token = 0; token < 3000; ++token) {
        const auto kind = random.next() % 10;
        std::string word;
        if (kind == 0) {
            word += pick("+-");
        }
        const auto digits = 1 + random.next() % (kind == 1 ? 9 : 5);
        word += pick("123456789");
        while (word.size() < digits + (kind == 0 ? 1 : 0)) {
            word += pick("0123456789123456789");
        }
        // Past five characters the next token starts: keep it a year.
        for (std::size_t at = 5; at < word.size(); ++at) {
            word[at] = pick("123456789");
        }
        if (kind == 2 && word.size() < 5) {
            word += pick("xZ!#");
        }
        input += word;
        const auto blanks = 1 + random.next() % 3;
        for (std::size_t i = 0; i < blanks; ++i) {
            input += pick(" \t\n\v\f\r\n\n ");
        }
    }
    switch (random.next() % 5) {
    case 0:
        input += "0\n2008\n";
        break;
    case 1:
        input += bytes("\0"
                       "2008\n",
                       6);
        break;
    case 2:
        input += "abc 2008";
        break;
    case 3:
        input += "2008"; // cut short by the end of the input
        break;
    default:
        break; // the input just ends
    }
    return input;
}

TEST(ProgramDialogue, RandomDialoguesGoDeep) {
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U}) {
        random_bytes random{0x9e3779b97f4a7c15U * seed};
        const std::string input = random_dialogue_input(random);
        const std::string expected = reference::dialogue(input);
        const auto result = run_program({.input = input});
        EXPECT_EQ(result.exit_status, 0) << "seed " << seed;
        EXPECT_GT(expected.size(), 1000000U) << "seed " << seed << ": the dialogue ended early";
        EXPECT_PRED_FORMAT2(same_text, as_written(expected), result.output) << "seed " << seed;
    }
}

// Hostile input: whatever arrives, the program answers by the token rules.
TEST(ProgramHostileInput, RandomBytes) {
    random_bytes random{0x9e3779b97f4a7c15U};
    std::string input(32 << 20, '\0');
    for (char& c : input) {
        c = static_cast<char>(random.next() >> 56);
    }
    const auto result = run_program({.input = input});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_PRED_FORMAT2(same_text, as_written(reference::dialogue(input)), result.output);
    EXPECT_EQ(result.errors, "");
}

// More than one read buffer of digits without a separator, ending in a token
// cut short: read five digits at a time, the last token used once.
TEST(ProgramHostileInput, DigitsWithoutASeparatorAcrossReadBuffers) {
    std::string input;
    for (int i = 0; i < 20000; ++i) {
        input += std::to_string(10000 + i * 7 % 90000);
    }
    input += "12";
    const std::string expected = reference::dialogue(input);
    ASSERT_TRUE(expected.ends_with(PROMPT + report(12) + PROMPT));
    const auto result = run_program({.input = input});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_PRED_FORMAT2(same_text, as_written(expected), result.output);
}

TEST(ProgramHostileInput, MegabytesOfDigitsWithoutASeparator) {
    // Read five digits at a time: 400,000 reports of five-digit years.
    std::string input;
    while (input.size() < (2 << 20)) {
        input += "123456789";
    }
    const auto result = run_program({.input = input, .stdout_kind = output_kind::drain});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
    std::size_t expected = as_written(GREETING + PROMPT).size();
    for (std::size_t at = 0; at + 5 <= input.size(); at += 5) {
        expected += as_written(report(std::stoi(input.substr(at, 5))) + PROMPT).size();
    }
    const std::string rest = input.substr(input.size() / 5 * 5);
    if (!rest.empty()) {
        expected += as_written(report(std::stoi(rest)) + PROMPT).size();
    }
    EXPECT_EQ(result.output_size, expected);
}

TEST(ProgramHostileInput, MegabytesOfWhiteSpaceBeforeAZero) {
    std::string input;
    while (input.size() < (16 << 20)) {
        input += " \t\r\n\v\f\n\n";
    }
    const auto result = run_program({.input = input + "0\n2008\n"});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, as_written(GREETING + PROMPT));
}

// Descriptors that other programs left non-blocking: the program waits for
// them as for blocking ones, and the bytes are the same.
TEST(ProgramStreams, NonBlockingInputWithASlowWriter) {
    ORVANTIDE_NATIVE_ONLY();
    const std::string input = "2008\n-5\n\n1999 2000\n0\n";
    const auto result =
        run_program({.input = input, .stdin_kind = input_kind::slow_nonblocking_pipe});
    EXPECT_EQ(result.runner_failure, "");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.output, reference::dialogue(input));
}

TEST(ProgramStreams, NonBlockingOutputWithASlowReader) {
    ORVANTIDE_NATIVE_ONLY();
    std::string input;
    for (int year = 1; year <= 3000; ++year) {
        input += std::to_string(year) + "\n";
    }
    const auto result =
        run_program({.input = input, .stdout_kind = output_kind::slow_nonblocking_pipe});
    EXPECT_EQ(result.runner_failure, "");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_PRED_FORMAT2(same_text, reference::dialogue(input), result.output);
}

TEST(ProgramStreams, RunsInASmallStack) {
    ORVANTIDE_NATIVE_ONLY();
    const auto result = run_program({.input = "2008\n0\n", .stack_limit_bytes = 32 << 10});
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, GREETING + PROMPT + report(2008) + PROMPT);
}

// Failures of the streams: never reported as success, on every platform.
const std::string READ_FAILURE = "orvantide: cannot read standard input: ";
const std::string WRITE_FAILURE = "orvantide: cannot write standard output: ";

TEST(ProgramFailures, UnreadableInputFailsWithAMessage) {
    struct case_t {
        input_kind kind;
        const char* reason;
    };
    for (const auto [kind, reason] : {case_t{input_kind::directory, "Is a directory"},
                                      {input_kind::closed, "Bad file descriptor"}}) {
        const auto result = run_program({.stdin_kind = kind});
        expect_failure(result, READ_FAILURE, reason, reason);
        EXPECT_EQ(result.output, as_written(GREETING + PROMPT)) << reason;
    }
}

TEST(ProgramFailures, UnwritableOutputFailsWithAMessage) {
    struct case_t {
        output_kind kind;
        const char* reason;
    };
    for (const auto [kind, reason] : {case_t{output_kind::full_device, "No space left on device"},
                                      {output_kind::closed, "Bad file descriptor"}}) {
        for (const char* input : {"0\n", "", "2008\n1999\n0\n"}) {
            expect_failure(run_program({.input = input, .stdout_kind = kind}), WRITE_FAILURE,
                           reason, std::string(reason) + ", input " + input);
        }
    }
}

// Two and three standard streams closed at once, on every platform and
// launcher: output lost is a failure, never a success, even where no stream
// is left to say so.
TEST(ProgramFailures, TwoAndThreeClosedStreamsAreFailures) {
    for (const bool stderr_closed : {false, true}) {
        const auto result = run_program({.stdin_kind = input_kind::closed,
                                         .stdout_kind = output_kind::closed,
                                         .stderr_closed = stderr_closed});
        EXPECT_EQ(result.runner_failure, "") << stderr_closed;
        EXPECT_EQ(result.exit_status, 1) << stderr_closed;
        if (!stderr_closed) {
            EXPECT_TRUE(result.errors.starts_with(WRITE_FAILURE)) << result.errors;
        }
        const auto calendar = run_program({.program = "orvantide-ics",
                                           .stdout_kind = output_kind::closed,
                                           .arguments = {"2027"},
                                           .stderr_closed = stderr_closed});
        EXPECT_EQ(calendar.exit_status, 1) << "orvantide-ics, " << stderr_closed;
    }
}

// A reader that goes away, as `head` does: the Linux programs die of SIGPIPE
// as the shell expects; elsewhere the write fails and the program says so.
TEST(ProgramFailures, EndsWhenItsReaderGoesAway) {
    std::string input;
    for (int year = 1; year <= 99999; ++year) {
        input += std::to_string(year) + "\n";
    }
    const auto result = testing::run_into_closed_pipe(input, 10000);
    EXPECT_EQ(result.runner_failure, "");
    EXPECT_EQ(result.output.substr(0, GREETING.size()),
              as_written(GREETING).substr(0, GREETING.size()));
    if (gives_linux_reasons()) {
        EXPECT_EQ(result.signal, SIGPIPE);
    } else {
        expect_failure(result, WRITE_FAILURE, "", "a closed pipe");
    }
}

// The operating system's calls failing as they can, put into the native
// program by the tests' preloaded fault library.
TEST(ProgramSystemCalls, FailuresOnlyTheCallsRevealAreReported) {
    ORVANTIDE_NATIVE_ONLY();
    struct case_t {
        const char* fault;
        input_kind input;
        const std::string& prefix;
        const char* reason;
    };
    for (const auto& c : {// A delayed write error that only the close of the output reveals.
                          case_t{"close", input_kind::bytes, WRITE_FAILURE, "Input/output error"},
                          // An output that takes nothing and says no more: trying again
                          // would go on for ever.
                          {"write-nothing", input_kind::bytes, WRITE_FAILURE, "Input/output error"},
                          // The wait for a non-blocking input that has nothing yet: the
                          // driver waits for a prompt it never gets, so the program has to
                          // wait, however slowly it starts.
                          {"poll", input_kind::prompted_nonblocking_pipe, READ_FAILURE,
                           "Cannot allocate memory"}}) {
        const auto result = run_program({.input = "2008\n0\n",
                                         .stdin_kind = c.input,
                                         .wait_for = "(a prompt never shown)",
                                         .fault = c.fault});
        expect_failure(result, c.prefix, c.reason, c.fault);
    }
}

TEST(ProgramSystemCalls, InterruptedCallsAreRetried) {
    ORVANTIDE_NATIVE_ONLY();
    const std::string input = "2008\n-5\n\n1999 2000\n0\n";
    for (const auto stdin_kind : {input_kind::bytes, input_kind::slow_nonblocking_pipe}) {
        for (const auto stdout_kind : {output_kind::capture, output_kind::slow_nonblocking_pipe}) {
            const auto result = run_program({.input = input,
                                             .stdin_kind = stdin_kind,
                                             .stdout_kind = stdout_kind,
                                             .fault = "interrupt"});
            EXPECT_EQ(result.exit_status, 0);
            EXPECT_EQ(result.errors, "");
            EXPECT_EQ(result.output, reference::dialogue(input));
        }
    }
}

// The calls that may fail for a moment and then succeed: a close reported
// interrupted (the descriptor is closed all the same), and the wait for a
// non-blocking input interrupted or refused for a moment (EAGAIN). The slow
// writer pauses between lines, so that the program waits for them.
TEST(ProgramSystemCalls, MomentaryFailuresAreNotFailures) {
    ORVANTIDE_NATIVE_ONLY();
    const std::string input = "2008\n-5\n1999\n0\n";
    struct case_t {
        const char* fault;
        input_kind stdin_kind;
        long least_polls;
    };
    for (const auto& c : {case_t{"close-interrupted", input_kind::bytes, 0},
                          {"interrupt", input_kind::slow_nonblocking_pipe, 2},
                          {"poll-again", input_kind::slow_nonblocking_pipe, 2}}) {
        const auto result = run_program(
            {.input = input, .stdin_kind = c.stdin_kind, .fault = c.fault, .count_calls = true});
        EXPECT_EQ(result.runner_failure, "") << c.fault;
        EXPECT_EQ(result.exit_status, 0) << c.fault;
        EXPECT_EQ(result.errors, "") << c.fault;
        EXPECT_EQ(result.output, reference::dialogue(input)) << c.fault;
        // A wait failed once and was tried again.
        EXPECT_GE(result.calls.polls, c.least_polls) << c.fault;
    }
}

// The Windows descriptors' failures, through the test build whose C runtime
// calls fail on demand: a close that fails, a read that fails, and calls
// that succeed with errno left set, which must count for nothing.
TEST(WindowsDescriptors, FailuresAndStaleErrnoAsTheyMean) {
    if (testing::target_platform() != "windows") {
        GTEST_SKIP() << "a test of the Windows build";
    }
    // No 0: the dialogue reads on to the end of the input.
    const std::string input = "2008\n1999\n";
    const auto run_with = [&](const char* fault) {
        return run_program({.input = input,
                            .program = "orvantide-faults",
                            .environment = {std::string("ORVANTIDE_FAULT=") + fault}});
    };
    expect_failure(run_with("close"), WRITE_FAILURE, "", "a failed close");
    expect_failure(run_with("read"), READ_FAILURE, "", "a failed read");
    for (const char* fault : {"stale-errno", "none"}) {
        const auto result = run_with(fault);
        EXPECT_EQ(result.runner_failure, "") << fault;
        EXPECT_EQ(result.exit_status, 0) << fault;
        EXPECT_EQ(result.errors, "") << fault;
        EXPECT_EQ(result.output, as_written(reference::dialogue(input))) << fault;
    }
}

// Under Wine from a Unix terminal the console is that terminal, which stays
// open when the program ends: no program waits for Enter there, with its
// output on the terminal or in a file (script gives them a pseudo-terminal;
// the dialogue reads an empty file, the others have the terminal as input).
TEST(WindowsConsole, AUnixTerminalUnderWineIsNotAWindow) {
    if (testing::target_platform() != "windows") {
        GTEST_SKIP() << "a test of the Windows build";
    }
    const auto quoted = [](const std::string& word) {
        std::string text = "'";
        for (const char c : word) {
            text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        return text + "'";
    };
    const std::string file = testing::call_log_file() + ".out";
    struct case_t {
        std::string program;
        std::string arguments;
        std::string typed;
    };
    for (const auto& [program, arguments, typed] :
         {case_t{"orvantide", " < /dev/null", ""}, case_t{"orvantide-ics", " 2027", ""},
          case_t{"orvantide-day", " 2027-03-07", ""}}) {
        std::string launcher;
        for (const std::string& word : testing::program_command(program)) {
            launcher += (launcher.empty() ? "" : " ") + quoted(word);
        }
        for (const std::string& redirect : std::vector<std::string>{"", " > " + quoted(file)}) {
            const std::string inner = launcher + arguments + redirect;
            const std::string command = "printf " + quoted(typed) + " | timeout 60 script -qec " +
                                        quoted(inner) + " /dev/null 2>&1";
            FILE* run = ::popen(command.c_str(), "r");
            ASSERT_NE(run, nullptr);
            std::string shown;
            char buffer[4096];
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, run)) > 0;) {
                shown.append(buffer, got);
            }
            const int status = ::pclose(run);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << program << redirect << ": " << status << "\n"
                << shown;
            EXPECT_EQ(shown.find("Press Enter"), std::string::npos) << program << redirect;
        }
    }
    std::remove(file.c_str());
}

// An argument reaches the program as it was given: no wildcard is expanded
// on the way (Windows' C runtime would, beside a file that matches it), so
// '2*' beside a file named 2027 is refused as it is on Linux.
TEST(ProgramArguments, AWildcardIsNotExpanded) {
    const std::string folder = testing::call_log_file() + ".folder";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "' && : > '" + folder + "/2027'").c_str()), 0);
    std::string launcher;
    for (const std::string& word : testing::program_command("orvantide-ics")) {
        launcher += " '" + word + "'";
    }
    const std::string command = "cd '" + folder + "' &&" + launcher + " '2*' 2>&1";
    FILE* run = ::popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string shown;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, run)) > 0;) {
        shown.append(buffer, got);
    }
    const int status = ::pclose(run);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << ": " << shown;
    EXPECT_EQ(shown, as_written("orvantide-ics: '2*' is not a year or a range of years "
                                "(see orvantide-ics --help)\n"));
    EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
}

// A driver that sends each answer only once it sees the prompt, over a
// non-blocking pipe: every answer comes, and while the program waits it
// sleeps in the system instead of asking again and again.
TEST(ProgramSystemCalls, WaitsForAPromptedDriverWithoutSpinning) {
    ORVANTIDE_NATIVE_ONLY();
    const std::string input = "2008\n-5\n1999\n0\n";
    // The driver answers each prompt only once the program has met the empty
    // input, so that it waits every time; a wait for the wrong event would
    // never end, which the time limit turns into a failure within seconds.
    const auto result = run_program({.input = input,
                                     .stdin_kind = input_kind::prompted_nonblocking_pipe,
                                     .wait_for = PROMPT,
                                     .count_calls = true,
                                     .time_limit = std::chrono::seconds(10)});
    EXPECT_EQ(result.runner_failure, "");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, reference::dialogue(input));
    // Per line: a read that finds nothing yet, a wait, and the read of it.
    EXPECT_GE(result.calls.reads, 4);
    EXPECT_LE(result.calls.reads, 3 * 4);
}

} // namespace
} // namespace orvantide
