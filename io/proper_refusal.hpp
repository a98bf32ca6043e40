// The words of what is wrong with a proper calendar's file, which every
// face says the same way, whatever read the file.
#pragma once

#include "io/short_text.hpp"
#include "orvantide/feasts/proper_calendar.hpp"

#include <cstddef>
#include <string_view>

namespace orvantide::io {

// The largest file a proper calendar is read from.
inline constexpr std::size_t MOST_PROPER_FILE_BYTES = 1024 * 1024;

// Room for a refusal: its place, the field and value, and the text.
using proper_message = short_text<512>;

// Appends "WHERE: SUBJECT TEXT": the place of the fault ("parish.toml:7:8",
// "parish.toml: celebration 2"), what it concerns ("kind 'titular'", "first_year 2030",
// "'colour'", "date") and what the refusal says of it. A value is shown as
// given, cut short, any byte that is not printable ASCII as '?'.
void put_proper_refusal(proper_message& message, std::string_view where, std::string_view subject,
                        proper_fault fault) noexcept;

// Appends FIELD 'VALUE' (or FIELD VALUE, unquoted, for a number): a subject.
void put_subject(proper_message& message, std::string_view field, std::string_view value,
                 bool quoted) noexcept;

// Appends the refusals of a file as a whole: "FILE: the file is larger than
// 1 MiB", and "FILE:LINE:COLUMN: the file is not TOML: DESCRIPTION" (the
// parser's own words).
void put_too_large(proper_message& message, std::string_view file_name) noexcept;
void put_not_toml(proper_message& message, std::string_view file_name, long long line,
                  long long column, std::string_view description) noexcept;

} // namespace orvantide::io
