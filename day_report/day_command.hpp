// The command orvantide-day: the liturgical day of each date, or of each day
// of each year, given on its command line (today when none is), as text or
// as JSON lines on its output.
#pragma once

#include "io/byte_streams.hpp"
#include "io/proper_file.hpp"
#include "orvantide/calendar/civil_calendar.hpp"

#include <array>
#include <span>
#include <string_view>

namespace orvantide::day_command {

// The command's output buffer, owned by whoever runs it.
struct day_buffers {
    std::array<char, 64 * 1024> output;
    io::proper_file_buffers proper; // --proper's file and calendar
};

// What the command is run with, besides its streams.
struct day_invocation {
    std::span<const char* const> arguments; // after the command's own name
    const char* source_date_epoch;          // its value, or null when unset
    long long now;                          // seconds since 1970, UTC
    year_month_day local_today;             // the date of `now` in the local time zone, or
                                            // {0, 0, 0} where there is none (UTC is taken)
    std::string_view version;               // of the program, for --version
    io::file_reader* read_file;             // for --proper
};

// Runs the command. Returns the process exit status: 0; 2 for arguments, a
// proper calendar's file or a SOURCE_DATE_EPOCH it cannot use, told in one line on `diagnostics`
// with nothing written to `output`; 1 when the clock is outside 1970..9999 (and no
// SOURCE_DATE_EPOCH is set) or after a failure to write or close `output`, told in one line.
[[nodiscard]] int run_day_command(const day_invocation& invocation, io::byte_sink output,
                                  io::byte_sink diagnostics, day_buffers& buffers) noexcept;

} // namespace orvantide::day_command
