#include "feast_report/dialogue.hpp"
#include "memory_streams.hpp"
#include "reference.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvantide {
namespace {

using reference::GREETING;
using reference::PROMPT;
using testing::memory_sink;
using testing::memory_source;

struct outcome {
    int status;
    std::string output;
    std::string diagnostics;
};

outcome converse(memory_source& input, memory_sink& output, bool interactive = false) {
    static dialogue_buffers buffers;
    memory_sink diagnostics;
    const int status =
        run_dialogue(input.source(), output.sink(interactive), diagnostics.sink(), buffers);
    return {status, output.output, diagnostics.output};
}

outcome converse(const std::string& text, std::ptrdiff_t chunk = 1 << 30, bool vary = false) {
    memory_source input{text, chunk};
    input.vary = vary;
    memory_sink output;
    return converse(input, output);
}

TEST(TokenToYear, SignDigitsAndTheRestIgnored) {
    for (const auto& [token, year] : {std::pair{"2008", 2008},
                                      {"007", 7},
                                      {"+7", 7},
                                      {"-5", -5},
                                      {"-9999", -9999},
                                      {"99999", 99999},
                                      {"2008a", 2008},
                                      {"12x34", 12},
                                      // The characters just past either end of the digits.
                                      {"2008:", 2008},
                                      {"2008/", 2008},
                                      {":2008", 0},
                                      {"/2008", 0},
                                      {"abc", 0},
                                      {"-", 0},
                                      {"+x", 0},
                                      {"", 0},
                                      {"--5", 0},
                                      {"+-5", 0},
                                      {"-0", 0},
                                      {"00000", 0}}) {
        EXPECT_EQ(token_to_year(token), year) << '"' << token << '"';
    }
}

// The years the dialogue answers for a typed line, as the reference's
// dialogue answers them: each report's heading, each refusal's year.
std::vector<int> years_the_reference_answers(const std::string& typed) {
    std::vector<int> years;
    const std::string out = reference::dialogue(typed);
    for (std::size_t at = out.find(PROMPT); at != std::string::npos;
         at = out.find(PROMPT, at + 1)) {
        const std::string after = out.substr(at + PROMPT.size());
        int year = 0;
        if (std::sscanf(after.c_str(), "\n\nMovable Feasts for %d", &year) == 1 ||
            std::sscanf(after.c_str(), "%d is not a relevant year!", &year) == 1) {
            years.push_back(year);
        }
    }
    return years;
}

TEST(YearsAnswered, AsTheDialogueReadsTheLine) {
    for (const std::string& typed :
         std::vector<std::string>{"2008", "2024 2025 0 2026", "2008abc", "-5 +7 007", "123456", "",
                                  "   ", "abc", "2024\t2025\n2026", std::string("2008\0 2009", 10),
                                  "99999 100000", "1 2 3 4 5 6 7 8 9"}) {
        int years[64];
        const int count = years_answered(typed, years, 64);
        EXPECT_EQ(std::vector<int>(years, years + count), years_the_reference_answers(typed))
            << ::testing::PrintToString(typed);
    }
    // More than there is room for: counted, and the first ones kept.
    int two[2];
    EXPECT_EQ(years_answered("1 2 3", two, 2), 3);
    EXPECT_EQ(two[1], 2);
}

TEST(Dialogue, GreetsPromptsAndEndsOnZero) {
    const outcome result = converse("0\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output,
              "\nOrvantide calculates and displays several movable feast days of the given year.\n"
              "It is tweaked for use particularly in the United States.\n\n"
              "Enter the year you want (0 to exit): ");
    EXPECT_EQ(result.diagnostics, "");
}

TEST(Dialogue, RejectsAYearBelowOneAndAsksAgain) {
    EXPECT_EQ(converse("-5\n-9999 0").output, GREETING + PROMPT + "-5 is not a relevant year!\n" +
                                                  PROMPT + "-9999 is not a relevant year!\n" +
                                                  PROMPT);
}

TEST(Dialogue, EndOfInputEndsLikeZero) {
    for (const std::string input : {"", "  \n\t\r\n"}) {
        const outcome result = converse(input);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, GREETING + PROMPT);
    }
}

// Long and short reads, down to single bytes, must not change anything the
// user sees: tokens and white space may be split anywhere between reads.
TEST(Dialogue, OutputDoesNotDependOnHowTheInputArrives) {
    const std::string input = "2008 -5\r\n123456\n\n  33\t+7 2008abc 1999";
    const std::string expected = GREETING + PROMPT + reference::report(2008) + PROMPT +
                                 "-5 is not a relevant year!\n" + PROMPT +
                                 reference::report(12345) + PROMPT + reference::report(6) + PROMPT +
                                 reference::report(33) + PROMPT + reference::report(7) + PROMPT +
                                 reference::report(2008) + PROMPT;
    EXPECT_EQ(converse(input).output, expected);
    for (const std::ptrdiff_t chunk : {1, 2, 3, 5, 7}) {
        EXPECT_EQ(converse(input, chunk).output, expected) << chunk;
        EXPECT_EQ(converse(input, chunk, true).output, expected) << "1.." << chunk;
    }
}

// A pipe-driving program sees each prompt before the dialogue waits for the
// answer: whatever was written is flushed before every read.
TEST(Dialogue, FlushesEverythingBeforeEachRead) {
    struct watched_output {
        memory_sink sink;
        std::vector<std::string> seen_at_reads;
    } watched;
    memory_source input{"2008\n-5\n0\n", 5};
    input.observer = &watched;
    input.on_read = [](memory_source& self) {
        auto& w = *static_cast<watched_output*>(self.observer);
        w.seen_at_reads.push_back(w.sink.output);
    };
    const outcome result = converse(input, watched.sink);
    EXPECT_EQ(result.status, 0);
    // Each read, of five bytes, came after everything answered before it.
    const std::vector<std::string> expected{
        GREETING + PROMPT,
        GREETING + PROMPT + reference::report(2008) + PROMPT,
    };
    EXPECT_EQ(watched.seen_at_reads, expected);
    EXPECT_EQ(result.output, expected.back() + "-5 is not a relevant year!\n" + PROMPT);
}

// To a file or pipe the output goes in few, large writes; to a terminal every
// text goes out as soon as it is complete.
TEST(Dialogue, BuffersOutputUnlessATerminalWatches) {
    // As many years as one output buffer holds reports of, typed in less
    // than one input buffer (at most six bytes a year).
    constexpr std::size_t output_capacity = std::tuple_size_v<decltype(dialogue_buffers::output)>;
    constexpr std::size_t input_capacity = std::tuple_size_v<decltype(dialogue_buffers::input)>;
    const std::size_t count =
        std::min(output_capacity / MAX_REPORT_SIZE - 1, input_capacity / 6 - 1);
    ASSERT_GT(count, 10U);
    std::string years;
    for (std::size_t year = 1; year <= count; ++year) {
        years += std::to_string(year) + "\n";
    }
    memory_source batch_input{years + "0\n"};
    memory_sink batch_output;
    converse(batch_input, batch_output, false);
    // Greeting and prompt before the only read, then all the rest at the end.
    EXPECT_EQ(batch_output.writes, 2);

    memory_source typed_input{"2008 2009\n0\n"};
    memory_sink terminal;
    converse(typed_input, terminal, true);
    // Greeting, prompt, report, prompt, report, prompt.
    EXPECT_EQ(terminal.writes, 6);
    EXPECT_EQ(terminal.output, converse("2008 2009\n0\n").output);
}

TEST(Dialogue, ReadFailureIsReportedAndFails) {
    memory_source input{"2008\n", 1 << 30, EIO};
    memory_sink output;
    const outcome result = converse(input, output);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.diagnostics,
              std::string("orvantide: cannot read the input: ") + std::strerror(EIO) + "\n");
    // The year before the failure was answered.
    EXPECT_EQ(result.output, GREETING + PROMPT + reference::report(2008) + PROMPT);
}

TEST(Dialogue, TokenCutShortByAFailureIsNotUsed) {
    memory_source input{"2008", 1 << 30, EIO};
    memory_sink output;
    const outcome result = converse(input, output);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, GREETING + PROMPT);
}

TEST(Dialogue, WriteFailureIsReportedAndStopsTheDialogue) {
    std::string years;
    for (int year = 1; year <= 5000; ++year) {
        years += std::to_string(year) + " ";
    }
    struct case_t {
        std::size_t limit; // bytes written before the failure
        int reads;
        int writes;
    };
    // The greeting and first prompt fail to go out before the first read; or
    // the first full buffer fails, in the middle of the first block of years.
    for (const auto [limit, reads, writes] : {case_t{0, 0, 1}, {200, 1, 2}}) {
        memory_source input{years, 4096};
        memory_sink output;
        output.limit = limit;
        output.error = ENOSPC;
        const outcome result = converse(input, output);
        EXPECT_EQ(result.status, 1) << limit;
        EXPECT_EQ(result.diagnostics, std::string("orvantide: cannot write the output: ") +
                                          std::strerror(ENOSPC) + "\n");
        // It gives up at once instead of reading or writing on.
        EXPECT_EQ(input.reads, reads) << limit;
        EXPECT_EQ(output.writes, writes) << limit;
        EXPECT_EQ(output.closes, 1) << limit;
    }
}

// The output is closed at the end, and an error that only the close reveals
// (a delayed write error of a file system, say) fails the program like any
// other write error.
TEST(Dialogue, ClosesTheOutputAndReportsAFailingClose) {
    for (const int close_error : {0, EIO}) {
        memory_source input{"2008\n0\n"};
        memory_sink output;
        output.close_error = close_error;
        const outcome result = converse(input, output);
        EXPECT_EQ(output.closes, 1);
        EXPECT_EQ(result.output, GREETING + PROMPT + reference::report(2008) + PROMPT);
        EXPECT_EQ(result.status, close_error == 0 ? 0 : 1);
        EXPECT_EQ(result.diagnostics, close_error == 0
                                          ? std::string()
                                          : std::string("orvantide: cannot write the output: ") +
                                                std::strerror(EIO) + "\n");
    }
}

} // namespace
} // namespace orvantide
