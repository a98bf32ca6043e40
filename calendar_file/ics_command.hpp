// The command orvantide-ics: the feasts of the years given on its command
// line, as an iCalendar file on its output.
#pragma once

#include "calendar_file/calendar_request.hpp"
#include "calendar_file/icalendar.hpp"
#include "io/byte_streams.hpp"
#include "io/command_line.hpp"
#include "io/proper_file.hpp"

#include <array>
#include <span>
#include <string_view>

namespace orvantide::calendar_file {

using io::arguments_after_name;

// The command's buffers, owned by whoever runs it (the entry keeps them in
// static storage): those of any calendar file's writing, and --proper's.
struct ics_buffers : calendar_buffers {
    io::proper_file_buffers proper;
};

// What the command is run with, besides its streams.
struct ics_invocation {
    std::span<const char* const> arguments; // after the command's own name
    const char* source_date_epoch;          // its value, or null when unset
    long long now;                          // seconds since 1970, UTC
    std::string_view version;               // of the program, for --version
    long long release_time;                 // of the release, seconds since 1970, UTC
    bool crlf_text;                         // --help and --version end lines in CR LF
    io::file_reader* read_file;             // for --proper
};

// Runs the command: writes the calendar of the years in the arguments to
// `output` (or the help or version asked for) and closes it. Returns the
// process exit status: 0; 2 for arguments, a proper calendar's file or a
// SOURCE_DATE_EPOCH it cannot use, told in one line on `diagnostics` with nothing written to
// `output`; 1 after a failure to write or close `output`, told in one line.
[[nodiscard]] int run_ics_command(const ics_invocation& invocation, io::byte_sink output,
                                  io::byte_sink diagnostics, ics_buffers& buffers) noexcept;

} // namespace orvantide::calendar_file
