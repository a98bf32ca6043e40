// The built program, run as a user or a script runs it: bytes in, exact bytes
// and exit status out.
//
// ORVANTIDE_PROGRAM names another command to test (such as the Windows build
// under an emulator) and ORVANTIDE_LINE_END=crlf expects a carriage return
// before every line feed, as a text stream writes it there.
#include "dialogue_text.hpp"
#include "run_program.hpp"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace orvantide {
namespace {

using testing::GREETING;
using testing::input_kind;
using testing::output_kind;
using testing::program_run;
using testing::PROMPT;
using testing::report_of;
using testing::run_program;

// What the program writes for `text` on this platform.
std::string as_written(const std::string& text) {
    const char* line_end = std::getenv("ORVANTIDE_LINE_END");
    return line_end != nullptr && std::string(line_end) == "crlf" ? testing::with_crlf(text) : text;
}

struct dialogue_case {
    const char* what;
    std::string input;
    std::string output; // after the greeting
};

// The dialogue as a user sees it; every case ends with exit status 0.
TEST(ProgramDialogue, AnswersEachInputAsTheUserExpects) {
    const std::string r2008 = report_of(2008);
    const dialogue_case cases[] = {
        {"a zero ends at once", "0\n2008\n", PROMPT},
        {"a negative year", "-5\n0\n", PROMPT + "-5 is not a relevant year!\n" + PROMPT},
        {"letters", "abc\n2008\n", PROMPT},
        {"a lone minus sign", "-\n2008\n", PROMPT},
        {"a plus sign and a letter", "+x\n2008\n", PROMPT},
        {"six digits are two tokens", "123456\n0\n",
         PROMPT + report_of(12345) + PROMPT + report_of(6) + PROMPT},
        {"letters after the year", "2008abc\n2009\n", PROMPT + r2008 + PROMPT},
        {"a plus sign", "+7\n0\n", PROMPT + report_of(7) + PROMPT},
        {"leading zeros", "007\n0\n", PROMPT + report_of(7) + PROMPT},
        {"a year of two digits", "33\n0\n", PROMPT + report_of(33) + PROMPT},
        {"several years on a line", "2008 2009 0\n2010\n",
         PROMPT + r2008 + PROMPT + report_of(2009) + PROMPT},
        {"empty lines bring no prompt", "\n\n\n2008\n\n0\n", PROMPT + r2008 + PROMPT},
        {"CRLF line ends", "2008\r\n-5\r\n0\r\n",
         PROMPT + r2008 + PROMPT + "-5 is not a relevant year!\n" + PROMPT},
        {"a NUL ends the token and then the dialogue",
         std::string("2008\0"
                     "2009\n",
                     10),
         PROMPT + r2008 + PROMPT},
        {"a NUL first is an empty token",
         std::string("\0"
                     "2008\n",
                     6),
         PROMPT},
        {"the input ends without a 0", "2008\n", PROMPT + r2008 + PROMPT},
        {"a token cut short by the end of input", "2008", PROMPT + r2008 + PROMPT},
        {"empty input", "", PROMPT},
        {"only white space", " \t\n\r\n\v\f", PROMPT},
    };
    for (const auto& c : cases) {
        const auto result = run_program({.input = c.input});
        EXPECT_EQ(result.exit_status, 0) << c.what;
        EXPECT_EQ(result.output, as_written(GREETING + c.output)) << c.what;
        EXPECT_EQ(result.errors, "") << c.what;
    }
}

TEST(ProgramDialogue, IgnoresCommandLineArguments) {
    const auto result = run_program({.input = "2008\n0\n", .arguments = {"--help", "1999"}});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, as_written(GREETING + PROMPT + report_of(2008) + PROMPT));
}

// Every year the program answers, in one batch through its buffers.
TEST(ProgramDialogue, AnswersEveryYearInOneBatch) {
    std::string input;
    std::string expected = GREETING + PROMPT;
    for (int year = 1; year <= 99999; ++year) {
        input += std::to_string(year) + "\n";
        expected += report_of(year) + PROMPT;
    }
    const auto result = run_program({.input = input + "0\n"});
    EXPECT_EQ(result.exit_status, 0);
    ASSERT_EQ(result.output.size(), as_written(expected).size());
    EXPECT_TRUE(result.output == as_written(expected));
}

// Hostile input: whatever arrives, the program ends with the right status.
TEST(ProgramHostileInput, RandomBytes) {
    std::uint64_t state = 0x9e3779b97f4a7c15U; // a fixed xorshift sequence
    std::string input(32 << 20, '\0');
    for (char& c : input) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        c = static_cast<char>(state >> 56);
    }
    const auto result = run_program({.input = input, .stdout_kind = output_kind::capture});
    EXPECT_EQ(result.exit_status, 0);
    const std::string start = as_written(GREETING + PROMPT);
    EXPECT_EQ(result.output.substr(0, start.size()), start);
    EXPECT_EQ(result.errors, "");
}

TEST(ProgramHostileInput, MegabytesOfDigitsWithoutASeparator) {
    // Read five digits at a time: 400,000 reports of five-digit years.
    std::string input;
    while (input.size() < (2 << 20)) {
        input += "123456789";
    }
    const auto result = run_program({.input = input, .stdout_kind = output_kind::discard});
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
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

// Failures of the streams: never reported as success.
TEST(ProgramFailures, UnreadableInputFailsWithAMessage) {
    struct case_t {
        input_kind kind;
        const char* message;
    };
    for (const auto [kind, message] :
         {case_t{input_kind::directory, "orvantide: cannot read standard input: Is a directory\n"},
          {input_kind::closed, "orvantide: cannot read standard input: Bad file descriptor\n"}}) {
        const auto result = run_program({.stdin_kind = kind});
        EXPECT_EQ(result.exit_status, 1) << message;
        EXPECT_EQ(result.output, GREETING + PROMPT) << message;
        EXPECT_EQ(result.errors, message);
    }
}

TEST(ProgramFailures, UnwritableOutputFailsWithAMessage) {
    struct case_t {
        output_kind kind;
        const char* message;
    };
    for (const auto [kind, message] :
         {case_t{output_kind::full_device,
                 "orvantide: cannot write standard output: No space left on device\n"},
          {output_kind::closed,
           "orvantide: cannot write standard output: Bad file descriptor\n"}}) {
        for (const char* input : {"0\n", "", "2008\n1999\n0\n"}) {
            const auto result = run_program({.input = input, .stdout_kind = kind});
            EXPECT_EQ(result.exit_status, 1) << message << input;
            EXPECT_EQ(result.errors, message) << input;
        }
    }
}

TEST(ProgramFailures, EndsWhenItsReaderGoesAway) {
    std::string input;
    for (int year = 1; year <= 99999; ++year) {
        input += std::to_string(year) + "\n";
    }
    const auto result = testing::run_into_closed_pipe(input, 10000);
    EXPECT_EQ(result.signal, SIGPIPE);
    EXPECT_EQ(result.output.substr(0, GREETING.size()), GREETING);
}

} // namespace
} // namespace orvantide
