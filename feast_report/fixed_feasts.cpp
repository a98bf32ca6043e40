#include "feast_report/fixed_feasts.hpp"

namespace orvantide {
namespace {

constexpr int SUNDAY = 0;

// The ordinal day of the first Sunday on or after `day` `month` `year`.
// Weekdays advance one a day everywhere but in October 1582, which no search
// here touches.
constexpr int first_sunday_from(int day, int month, int year) noexcept {
    return day_of_year(day, month, year) + (7 - weekday_of(day, month, year)) % 7;
}

// A fixed-day feast that falls on a Sunday moves to the Monday.
constexpr int off_sunday(int day, int month, int year) noexcept {
    const int ordinal = day_of_year(day, month, year);
    return weekday_of(day, month, year) == SUNDAY ? ordinal + 1 : ordinal;
}

} // namespace

void place_fixed_feasts(int year, int easter, int christmas, int christmas_weekday,
                        feast_rows& rows) noexcept {
    const bool christmas_on_sunday = christmas_weekday == SUNDAY;

    // The fourth Sunday before Christmas, 27 November .. 3 December: the
    // Sunday before Christmas lies its weekday number of days before it.
    store_row(rows[ROW_ADVENT_I],
              christmas_on_sunday ? christmas - 28 : christmas - (christmas_weekday + 21), year);

    // 25 March from Palm Sunday through Easter week moves to the Monday after
    // the Sunday after Easter, even when it is itself a Sunday; on a Sunday of
    // Lent it moves to the Monday.
    const int lady_day = day_of_year(25, 3, year);
    int annunciation = lady_day;
    if (easter - 7 <= lady_day && lady_day <= easter + 6) {
        annunciation = easter + 8;
    } else if (weekday_of(25, 3, year) == SUNDAY && easter - 46 <= lady_day &&
               lady_day <= easter - 1) {
        annunciation = day_of_year(26, 3, year);
    }
    store_row(rows[ROW_ANNUNCIATION], annunciation, year);

    // Epiphany is kept on the Sunday from 2 to 8 January; the Baptism of the
    // Lord on the Sunday after it, or on the Monday when Epiphany is as late as
    // 7 or 8 January.
    const int epiphany = first_sunday_from(2, 1, year);
    store_row(rows[ROW_EPIPHANY], epiphany, year);
    const int baptism = epiphany == 7 || epiphany == 8 ? epiphany + 1 : epiphany + 7;
    store_row(rows[ROW_BAPTISM_OF_THE_LORD], baptism, year);

    // The Sunday within the octave of Christmas, or 30 December when there is
    // none because Christmas is a Sunday.
    store_row(rows[ROW_HOLY_FAMILY],
              christmas_on_sunday ? day_of_year(30, 12, year) : christmas + 7 - christmas_weekday,
              year);

    // St. Joseph stays in Holy Week; only a Sunday moves it.
    store_row(rows[ROW_ST_JOSEPH], off_sunday(19, 3, year), year);
    store_row(rows[ROW_IMMACULATE_CONCEPTION], off_sunday(8, 12, year), year);
}

} // namespace orvantide
