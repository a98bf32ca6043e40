// The movable feasts of a year as kept in the United States: what a report
// says, computed once for every way it is shown (the dialogue's report, the
// calendar file, a program that uses these rules). Header-only and
// constexpr; nothing here allocates, throws or does I/O. Installed for other
// programs as <orvantide/feasts.hpp>; like every header it includes, it names
// the others relative to itself, so that they work wherever they are put.
#pragma once

#include "../calendar/civil_calendar.hpp"
#include "../calendar/easter.hpp"
#include "feast_table.hpp"
#include "fixed_feasts.hpp"

#include <cstdlib>
#include <optional>

namespace orvantide {

// The years a computed year is defined for.
inline constexpr int FIRST_FEAST_YEAR = 1;
inline constexpr int LAST_FEAST_YEAR = 99999;

// The first year whose report gives the letters of the Sunday reading cycle.
inline constexpr int FIRST_YEAR_WITH_LETTERS = 1968;

// The feasts of one year.
struct feast_year {
    int year;
    feast_rows rows;       // rows[ROW_*]: each row's month and day, in report order
    int christmas_weekday; // 0 = Sunday .. 6 = Saturday
    bool has_letters;      // whether the report shows the letters: from 1968 on
    char year_in_progress; // 'A', 'B' or 'C': the year begun by the previous Advent I
    char advent_begins;    // 'A', 'B' or 'C': the one this year's Advent I begins
};

namespace detail {

// Every row that hangs on Easter stays inside its year for every Easter date
// of either computus, in a common and in a leap year.
constexpr bool easter_cycle_stays_in_year() noexcept {
    for (const int year : {2001, 2004}) {
        const int earliest = day_of_year(year, 3, EARLIEST_EASTER_DAY);
        const int latest = day_of_year(year, 4, LATEST_EASTER_DAY);
        for (int easter = earliest; easter <= latest; ++easter) {
            for (const auto& feast : EASTER_CYCLE) {
                const int ordinal = easter + feast.days_after_easter;
                if (ordinal < 1 || ordinal > days_in_year(year)) {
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

} // namespace detail

// Whether feasts_of computes `year`: FIRST_FEAST_YEAR (1) to LAST_FEAST_YEAR
// (99999). Defined for every int.
[[nodiscard]] constexpr bool is_feast_year(int year) noexcept {
    return year >= FIRST_FEAST_YEAR && year <= LAST_FEAST_YEAR;
}

namespace detail {

// Reached only when a precondition on the year or the date is broken. Not
// constexpr, so that a constant expression that reaches it does not compile,
// and the compiler's message names it, and with it the range; at run time it
// stops the program at once, whatever NDEBUG says, rather than give a value.
[[noreturn]] inline void year_must_be_from_1_to_99999() noexcept {
#if defined(__GNUC__)
    __builtin_trap();
#else
    std::abort();
#endif
}

} // namespace detail

// The feasts of `year`: the eighteen rows, the letters of the liturgical year
// and the weekday of Christmas, with Easter by the Julian computus up to 1752
// and the Gregorian one after it.
// Precondition: is_feast_year(year), 1 <= year <= 99999. A year outside it
// does not compile in a constant expression and stops the program at run
// time; try_feasts_of takes any year.
[[nodiscard]] constexpr feast_year feasts_of(int year) noexcept {
    if (!is_feast_year(year)) {
        detail::year_must_be_from_1_to_99999();
    }
    feast_year computed{};
    computed.year = year;
    const month_day easter_sunday = easter_date(year);
    const int easter = day_of_year(year, easter_sunday.month, easter_sunday.day);
    for (const auto& feast : EASTER_CYCLE) {
        detail::store_row(computed.rows[detail::slot(feast.row)], year,
                          easter + feast.days_after_easter);
    }
    const int christmas = day_of_year(year, 12, 25);
    computed.christmas_weekday = weekday_of(year, 12, 25);
    place_fixed_feasts(year, easter, christmas, computed.christmas_weekday, computed.rows);
    // The reading cycle is shown from 1968 on; the liturgical year in progress
    // began with the previous year's Advent I.
    computed.has_letters = year >= FIRST_YEAR_WITH_LETTERS;
    computed.year_in_progress = detail::liturgical_letter(year - 1);
    computed.advent_begins = detail::liturgical_letter(year);
    return computed;
}

// The feasts of `year`, or none when it is not a feast year: for a year that
// comes from outside the program.
[[nodiscard]] constexpr std::optional<feast_year> try_feasts_of(int year) noexcept {
    if (!is_feast_year(year)) {
        return std::nullopt;
    }
    return feasts_of(year);
}

// Which day the Ascension is kept on: the report's Thursday, or the Sunday
// after, where most dioceses keep it.
enum class ascension_day { thursday, sunday };

// The words each is named by, in the commands' option that chooses it
// (ASCENSION_OPTION) and in the faces ("ascension": "sunday").
inline constexpr std::array<std::string_view, 2> ASCENSION_WORDS{"thursday", "sunday"};
static_assert(ASCENSION_WORDS.size() == static_cast<std::size_t>(ascension_day::sunday) + 1);
inline constexpr std::string_view ASCENSION_OPTION = "--ascension";

// The Ascension as most dioceses of the United States now keep it: moved
// from the fortieth day, a Thursday, to the Sunday after (Easter + 42). Some
// provinces keep the Thursday, which is the report's row.
inline constexpr std::string_view ASCENSION_SUNDAY_NAME = "Ascension (Sunday, most dioceses)";
inline constexpr int ASCENSION_SUNDAY_DAYS_AFTER_EASTER = 42;

// The date of the Ascension kept on the Sunday of `computed`'s year.
// Precondition: `computed` is what feasts_of gives (1..99999).
[[nodiscard]] constexpr month_day ascension_sunday(const feast_year& computed) noexcept {
    const month_day easter = computed.rows[ROW_EASTER_SUNDAY];
    return month_day_of(computed.year, day_of_year(computed.year, easter.month, easter.day) +
                                           ASCENSION_SUNDAY_DAYS_AFTER_EASTER);
}

// The date of row `row` of `computed`'s year, with the Ascension kept on
// `ascension`: its Sunday moves the Thursday's row there.
// Precondition: `computed` is what feasts_of gives (1..99999).
[[nodiscard]] constexpr month_day feast_date(const feast_year& computed, feast_row row,
                                             ascension_day ascension) noexcept {
    return row == ROW_ASCENSION_THURSDAY && ascension == ascension_day::sunday
               ? ascension_sunday(computed)
               : computed.rows[detail::slot(row)];
}

// The name of row `row`, with the Ascension kept on `ascension`: on its
// Sunday the Thursday's row is named for the Sunday.
[[nodiscard]] constexpr std::string_view feast_name(feast_row row,
                                                    ascension_day ascension) noexcept {
    return row == ROW_ASCENSION_THURSDAY && ascension == ascension_day::sunday
               ? ASCENSION_SUNDAY_NAME
               : FEAST_NAMES[detail::slot(row)];
}

// A year worked out at compile time, as a program may: 2008's early Easter
// moved the Annunciation out of Holy Week to 31 March.
static_assert(feasts_of(2008).rows[ROW_EASTER_SUNDAY] == month_day{3, 23});
static_assert(feasts_of(2008).rows[ROW_ANNUNCIATION] == month_day{3, 31});
static_assert(feasts_of(99999).rows[ROW_HOLY_FAMILY].month == 12);
static_assert(!try_feasts_of(0).has_value() && !try_feasts_of(100000).has_value() &&
              try_feasts_of(1)->year == 1);
static_assert(ascension_sunday(feasts_of(2008)) == month_day{5, 4});
// The Sunday after the latest Easter, 25 April, is still in June.
static_assert(ascension_sunday(feasts_of(2038)) == month_day{6, 6});

} // namespace orvantide
