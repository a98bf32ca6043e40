#include "feast_report/feast_year.hpp"

#include "calendar/civil_calendar.hpp"
#include "calendar/easter.hpp"
#include "feast_report/fixed_feasts.hpp"

namespace orvantide {
namespace {

// Every row that hangs on Easter stays inside its year for every Easter date
// of either computus, in a common and in a leap year.
constexpr bool easter_cycle_stays_in_year() noexcept {
    for (const int year : {2001, 2004}) {
        const int length = day_of_year(31, 12, year);
        const int earliest = day_of_year(EARLIEST_EASTER_DAY, 3, year);
        const int latest = day_of_year(LATEST_EASTER_DAY, 4, year);
        for (int easter = earliest; easter <= latest; ++easter) {
            for (const auto& feast : EASTER_CYCLE) {
                const int ordinal = easter + feast.days_after_easter;
                if (ordinal < 1 || ordinal > length) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(easter_cycle_stays_in_year());

// The letter of the liturgical year that Advent I of `year` begins: the
// Sunday readings run in a cycle of Years A, B and C, and the Advent of a year
// divisible by 3 begins Year A.
constexpr char liturgical_letter(int year) noexcept {
    return static_cast<char>('A' + year % 3);
}

} // namespace

feast_year compute_feast_year(int easter_day, int easter_month, int year) noexcept {
    feast_year computed{};
    const int easter = day_of_year(easter_day, easter_month, year);
    for (const auto& feast : EASTER_CYCLE) {
        store_row(computed.rows[feast.row], easter + feast.days_after_easter, year);
    }
    const int christmas = day_of_year(25, 12, year);
    computed.christmas_weekday = weekday_of(25, 12, year);
    place_fixed_feasts(year, easter, christmas, computed.christmas_weekday, computed.rows);
    // The reading cycle is shown from 1968 on; the liturgical year in progress
    // began with the previous year's Advent I.
    computed.has_letters = year >= FIRST_YEAR_WITH_LETTERS;
    computed.year_in_progress = liturgical_letter(year - 1);
    computed.advent_begins = liturgical_letter(year);
    return computed;
}

feast_year compute_feast_year(int year) noexcept {
    int easter_day = 0;
    int easter_month = 0;
    easter_date(year, easter_day, easter_month);
    return compute_feast_year(easter_day, easter_month, year);
}

} // namespace orvantide
