// The feasts on or near fixed days, with their transfers.
#pragma once

#include "../calendar/civil_calendar.hpp"
#include "feast_table.hpp"

#include <cstdlib>

namespace orvantide {

namespace detail {

// Weekday numbers, as weekday_of gives them.
inline constexpr int SUNDAY = 0;
inline constexpr int MONDAY = 1;
inline constexpr int SATURDAY = 6;

// Stores the date of ordinal day `ordinal` of `year` in `row`.
// Precondition: the day lies inside the year; every rule keeps its rows
// there. A row outside it is a fault of the program: it stops a debug or
// sanitizer build (and fails to compile where the year is computed at
// compile time), and elsewhere leaves the row as it was.
constexpr void store_row(month_day& row, int year, int ordinal) noexcept {
    const bool in_year = ordinal >= 1 && ordinal <= days_in_year(year);
#if defined(ORVANTIDE_CHECKED) || !defined(NDEBUG)
    if (!in_year) {
        std::abort();
    }
#endif
    if (in_year) {
        row = month_day_of(year, ordinal);
    }
}

// The ordinal day of the first Sunday on or after `year` `month` `day`.
// Weekdays advance one a day everywhere but in October 1582, which no search
// here touches.
constexpr int first_sunday_from(int year, int month, int day) noexcept {
    return day_of_year(year, month, day) + (7 - weekday_of(year, month, day)) % 7;
}

// A fixed-day feast that falls on a Sunday moves to the Monday.
constexpr int off_sunday(int year, int month, int day) noexcept {
    const int ordinal = day_of_year(year, month, day);
    return weekday_of(year, month, day) == SUNDAY ? ordinal + 1 : ordinal;
}

} // namespace detail

// Fills the rows of Epiphany, Baptism of the Lord, St. Joseph, Annunciation,
// Advent I, Immaculate Conception and Holy Family of `year`, and no other
// row. `easter` is the ordinal day of Easter, `christmas` that of
// 25 December and `christmas_weekday` its weekday number.
// Precondition: 1 <= year <= 99999.
constexpr void place_fixed_feasts(int year, int easter, int christmas, int christmas_weekday,
                                  feast_rows& rows) noexcept {
    using detail::off_sunday;
    using detail::store_row;
    using detail::SUNDAY;
    const bool christmas_on_sunday = christmas_weekday == SUNDAY;

    // The fourth Sunday before Christmas, 27 November .. 3 December: the
    // Sunday before Christmas lies its weekday number of days before it.
    store_row(rows[ROW_ADVENT_I], year,
              christmas_on_sunday ? christmas - 28 : christmas - (christmas_weekday + 21));

    // 25 March from Palm Sunday through Easter week moves to the Monday after
    // the Sunday after Easter, even when it is itself a Sunday; on a Sunday of
    // Lent it moves to the Monday.
    const int lady_day = day_of_year(year, 3, 25);
    int annunciation = lady_day;
    if (easter - 7 <= lady_day && lady_day <= easter + 6) {
        annunciation = easter + 8;
    } else if (weekday_of(year, 3, 25) == SUNDAY && easter - 46 <= lady_day &&
               lady_day <= easter - 1) {
        annunciation = day_of_year(year, 3, 26);
    }
    store_row(rows[ROW_ANNUNCIATION], year, annunciation);

    // Epiphany is kept on the Sunday from 2 to 8 January; the Baptism of the
    // Lord on the Sunday after it, or on the Monday when Epiphany is as late as
    // 7 or 8 January.
    const int epiphany = detail::first_sunday_from(year, 1, 2);
    store_row(rows[ROW_EPIPHANY], year, epiphany);
    const int baptism = epiphany == 7 || epiphany == 8 ? epiphany + 1 : epiphany + 7;
    store_row(rows[ROW_BAPTISM_OF_THE_LORD], year, baptism);

    // The Sunday within the octave of Christmas, or 30 December when there is
    // none because Christmas is a Sunday.
    store_row(rows[ROW_HOLY_FAMILY], year,
              christmas_on_sunday ? day_of_year(year, 12, 30) : christmas + 7 - christmas_weekday);

    // St. Joseph stays in Holy Week; only a Sunday moves it.
    store_row(rows[ROW_ST_JOSEPH], year, off_sunday(year, 3, 19));
    store_row(rows[ROW_IMMACULATE_CONCEPTION], year, off_sunday(year, 12, 8));
}

} // namespace orvantide
