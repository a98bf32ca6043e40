// What a year's report says, computed once for every way it is printed (the
// dialogue's report, the calendar file): the eighteen rows, the letters of
// the liturgical year and the weekday of Christmas.
#pragma once

#include "feast_report/feast_table.hpp"

namespace orvantide {

// The first year whose report gives the letters of the Sunday reading cycle.
inline constexpr int FIRST_YEAR_WITH_LETTERS = 1968;

struct feast_year {
    feast_rows rows;
    int christmas_weekday; // 0 = Sunday .. 6 = Saturday
    bool has_letters;      // from FIRST_YEAR_WITH_LETTERS on
    char year_in_progress; // 'A', 'B' or 'C': begun by the previous Advent I
    char advent_begins;    // the one this year's Advent I begins
};

// The feasts of `year` (1..99999) around its Easter (`easter_day`
// `easter_month`, as `easter_date` gives it).
[[nodiscard]] feast_year compute_feast_year(int easter_day, int easter_month, int year) noexcept;

// The same, with Easter computed here.
[[nodiscard]] feast_year compute_feast_year(int year) noexcept;

} // namespace orvantide
