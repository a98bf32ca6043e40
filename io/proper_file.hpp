// A parish's or diocese's own calendar read from its file (TOML), and the
// words of what is wrong with one, which every face says the same way.
#pragma once

#include "io/byte_streams.hpp"
#include "io/proper_refusal.hpp"
#include "orvantide/feasts/proper_calendar.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace orvantide::io {

// Reads the proper calendar in `text`, the TOML of the file `file_name`
// (as messages name it), into `into`. Returns true, or false with
// "FILE:LINE:COLUMN: what is wrong" in `message` and `into` to be dropped.
[[nodiscard]] bool read_proper_file(std::string_view text, std::string_view file_name,
                                    proper_calendar& into, proper_message& message) noexcept;

// How a command reads a file it is named: up to `capacity` bytes of the file
// at `path` (UTF-8) into `buffer`; how many (`capacity` for a file of that
// size or more), or -e for a failure with error number e.
using file_reader = std::ptrdiff_t(const char* path, char* buffer,
                                   std::ptrdiff_t capacity) noexcept;

// The option that names a proper calendar's file, as the commands name it.
inline constexpr std::string_view PROPER_OPTION = "--proper";

// Room to read a proper calendar's file in, and the calendar read, owned by
// whoever runs a command (in static storage: a mebibyte).
struct proper_file_buffers {
    std::array<char, MOST_PROPER_FILE_BYTES + 1> text;
    proper_calendar calendar;
};

// Reads --proper's file, named by `word` (--proper=FILE) or the argument
// after it, at `index` + 1, which it then takes, into `buffers.calendar`.
// Returns true, or false after telling on `diagnostics` what is wrong.
[[nodiscard]] bool read_proper_option(std::string_view word, std::span<const char* const> arguments,
                                      std::size_t& index, file_reader* read,
                                      proper_file_buffers& buffers, byte_sink diagnostics,
                                      std::string_view program) noexcept;

// Reads the file at `path` with `read` into `buffers.calendar`. Returns
// true, or false after telling on `diagnostics` what is wrong, in one line
// that starts "PROGRAM: ".
[[nodiscard]] bool load_proper_file(const char* path, file_reader* read,
                                    proper_file_buffers& buffers, byte_sink diagnostics,
                                    std::string_view program) noexcept;

} // namespace orvantide::io
