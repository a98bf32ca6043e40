// The console dialogue: greeting, then prompt, year and report until 0.
#pragma once

#include "feast_report/feast_report.hpp"
#include "io/byte_streams.hpp"

#include <array>
#include <string_view>

namespace orvantide {

// A year is typed as one token of at most this many characters: exactly as
// many as the last feast year's digits, so that every year the dialogue
// reads is one the feasts are computed for, and none is cut.
inline constexpr int MAX_TOKEN_SIZE = 5;
static_assert([] {
    long long largest = 1;
    for (int digit = 0; digit < MAX_TOKEN_SIZE; ++digit) {
        largest *= 10;
    }
    return largest - 1 == LAST_FEAST_YEAR;
}());

// The dialogue's buffers, owned by whoever runs it (the program's entry keeps
// them in static storage, off the stack). The output goes in blocks of what a
// pipe holds (64 KiB on Linux): a larger write would stall until the reader
// has drained the pipe, instead of letting the next block be computed
// meanwhile. The input is read in blocks big enough that a batch of years
// costs few system calls.
struct dialogue_buffers {
    std::array<char, 16 * 1024> input;
    std::array<char, 64 * 1024> output;
};
static_assert(MAX_REPORT_SIZE <= std::tuple_size_v<decltype(dialogue_buffers::output)>);

// The year a token stands for: an optional sign, then the decimal digits up
// to the first other character. A token with no digit right after its
// optional sign stands for 0. For tokens of up to MAX_TOKEN_SIZE characters
// the result lies in -9999..99999.
[[nodiscard]] int token_to_year(std::string_view token) noexcept;

// The years the dialogue answers when `typed` is entered, in the order it
// reads them: each token's year until a token that stands for 0, or the end
// of `typed`. Stores up to `capacity` of them at `years` and returns how many
// there are. A year below 1 is among them: the dialogue answers that it is
// not relevant.
[[nodiscard]] int years_answered(std::string_view typed, int* years, int capacity) noexcept;

// Runs the dialogue: reads years from `input` and writes their reports to
// `output`, until a 0 is entered or the input ends, then closes `output`.
// Returns the process exit status: 0, or 1 after a failure to read, write or
// close, which is then told in one line on `diagnostics`. The buffers are
// cleared first, so that the memory in use is the same whatever the input.
[[nodiscard]] int run_dialogue(io::byte_source input, io::byte_sink output,
                               io::byte_sink diagnostics, dialogue_buffers& buffers) noexcept;

} // namespace orvantide
