// The feasts on or near fixed days, with their transfers.
#pragma once

#include "calendar/civil_calendar.hpp"
#include "feast_report/feast_table.hpp"

#include <cstdlib>

namespace orvantide {

// Fills the rows of Epiphany, Baptism of the Lord, St. Joseph, Annunciation,
// Advent I, Immaculate Conception and Holy Family of `year` (1..99999), and
// no other row. `easter` is the ordinal day of Easter, `christmas` that of
// 25 December and `christmas_weekday` its weekday number.
void place_fixed_feasts(int year, int easter, int christmas, int christmas_weekday,
                        feast_rows& rows) noexcept;

// Stores the date of ordinal day `ordinal` of `year` in `row`.
// Precondition: the day lies inside the year; every rule keeps its rows
// there. A row outside it is a fault of the program: it stops a debug or
// sanitizer build, and elsewhere leaves the row as it was.
// Inline: it is called for every row of every report.
inline void store_row(feast_date& row, int ordinal, int year) noexcept {
    feast_date placed{};
    const bool in_year = month_day_of(ordinal, year, placed.day, placed.month) && placed.day >= 1;
#if defined(ORVANTIDE_CHECKED) || !defined(NDEBUG)
    if (!in_year) {
        std::abort();
    }
#endif
    if (in_year) {
        row = placed;
    }
}

} // namespace orvantide
