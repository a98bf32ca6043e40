// The console dialogue: greeting, then prompt, year and report until 0.
#pragma once

#include "feast_report/console_streams.hpp"

#include <string_view>

namespace orvantide {

// A year is typed as one token of at most this many characters.
inline constexpr int MAX_TOKEN_SIZE = 5;

// The year a token stands for: an optional sign, then the decimal digits up
// to the first other character. A token with no digit right after its
// optional sign stands for 0. For tokens of up to MAX_TOKEN_SIZE characters
// the result lies in -9999..99999.
int token_to_year(std::string_view token) noexcept;

// Runs the dialogue: reads years from `input` and writes their reports to
// `output`, until a 0 is entered or the input ends. Returns the process exit
// status: 0, or 1 after a failure to read or write, which is then told in one
// line on `diagnostics`.
int run_dialogue(byte_source input, byte_sink output, byte_sink diagnostics) noexcept;

} // namespace orvantide
