// One year's report: the eighteen feast rows, the liturgical-year letters and
// the weekday of Christmas.
#pragma once

#include "feast_report/feast_table.hpp"
#include "io/buffered_text.hpp"

#include <array>
#include <string_view>

namespace orvantide {

inline constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

inline constexpr std::array<std::string_view, 7> WEEKDAY_NAMES{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The room one report or rejection message needs in the output buffer.
inline constexpr std::ptrdiff_t MAX_REPORT_SIZE = 1024;

// Appends the report of `year` to `out`: the header, the eighteen rows, the
// liturgical-year letters (after 1967) and the weekday of Christmas. A year
// below 1 gets only the message that it is not a relevant year. Valid for
// years up to 99999 and down to -9999.
void print_feast_report(int easter_day, int easter_month, int year, io::text_output& out) noexcept;

} // namespace orvantide
