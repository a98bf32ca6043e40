// A day's place in the liturgical year: its season and week, the name of
// its Sunday, the colour of its Mass and the cycles of its readings, from the
// Proper of Time alone (the seasons and Sundays that hang on Easter and
// Advent; saints' days are not computed). Every boundary is one of the
// report's own rows, so that whatever shows a day agrees with the report.
// Header-only and constexpr; nothing here allocates, throws or does I/O.
// Installed for other programs beside <orvantide/feasts.hpp>.
#pragma once

#include "../calendar/civil_calendar.hpp"
#include "feasts.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace orvantide {

// The seasons, in the order a year meets them from Advent on.
enum class liturgical_season { advent, christmas, ordinary, lent, triduum, easter };

// The colour of a day's Mass; `none` on Holy Saturday, which has no Mass of
// its own by day.
enum class liturgical_color { none, violet, white, green, red, rose };

// A day's week of its season when it has none (Christmas, the Triduum,
// Pentecost, and every day of 1583..1752).
inline constexpr int NO_WEEK = -1;

// Room for the report rows that share a day: at most two do, in 1583..1752,
// where the report's Easter rows are not on Sundays and may meet St. Joseph.
inline constexpr int MOST_FEASTS_A_DAY = 4;

// One day of the liturgical year.
struct liturgical_day {
    year_month_day date;
    int weekday; // 0 = Sunday .. 6 = Saturday
    liturgical_season season;
    int week;                // of the season: 0..34, or NO_WEEK
    std::string_view sunday; // the Sunday's name; empty on other days
    liturgical_color color;
    char sunday_cycle; // 'A', 'B' or 'C' from 1968 on, else '\0'
    int weekday_cycle; // 1 or 2 (Year I, Year II) in Ordinary Time from 1968 on, else 0
    int feast_count;   // how many of `feasts` are the day's
    std::array<std::string_view, MOST_FEASTS_A_DAY>
        feasts; // the report's rows on it, in report order
};

// The names of the days' Sundays, as the Roman Missal used in the United
// States gives them, indexed by the week of the season.
inline constexpr std::array<std::string_view, 5> ADVENT_SUNDAY_NAMES{
    "", "First Sunday of Advent", "Second Sunday of Advent", "Third Sunday of Advent",
    "Fourth Sunday of Advent"};
inline constexpr std::array<std::string_view, 7> LENT_SUNDAY_NAMES{
    "",
    "First Sunday of Lent",
    "Second Sunday of Lent",
    "Third Sunday of Lent",
    "Fourth Sunday of Lent",
    "Fifth Sunday of Lent",
    "Palm Sunday of the Passion of the Lord"};
inline constexpr std::array<std::string_view, 8> EASTER_SUNDAY_NAMES{
    "",
    "Easter Sunday of the Resurrection of the Lord",
    "Second Sunday of Easter (or of Divine Mercy)",
    "Third Sunday of Easter",
    "Fourth Sunday of Easter",
    "Fifth Sunday of Easter",
    "Sixth Sunday of Easter",
    "Seventh Sunday of Easter"};
inline constexpr std::array<std::string_view, 35> ORDINARY_SUNDAY_NAMES{
    "",
    "First Sunday in Ordinary Time",
    "Second Sunday in Ordinary Time",
    "Third Sunday in Ordinary Time",
    "Fourth Sunday in Ordinary Time",
    "Fifth Sunday in Ordinary Time",
    "Sixth Sunday in Ordinary Time",
    "Seventh Sunday in Ordinary Time",
    "Eighth Sunday in Ordinary Time",
    "Ninth Sunday in Ordinary Time",
    "Tenth Sunday in Ordinary Time",
    "Eleventh Sunday in Ordinary Time",
    "Twelfth Sunday in Ordinary Time",
    "Thirteenth Sunday in Ordinary Time",
    "Fourteenth Sunday in Ordinary Time",
    "Fifteenth Sunday in Ordinary Time",
    "Sixteenth Sunday in Ordinary Time",
    "Seventeenth Sunday in Ordinary Time",
    "Eighteenth Sunday in Ordinary Time",
    "Nineteenth Sunday in Ordinary Time",
    "Twentieth Sunday in Ordinary Time",
    "Twenty-First Sunday in Ordinary Time",
    "Twenty-Second Sunday in Ordinary Time",
    "Twenty-Third Sunday in Ordinary Time",
    "Twenty-Fourth Sunday in Ordinary Time",
    "Twenty-Fifth Sunday in Ordinary Time",
    "Twenty-Sixth Sunday in Ordinary Time",
    "Twenty-Seventh Sunday in Ordinary Time",
    "Twenty-Eighth Sunday in Ordinary Time",
    "Twenty-Ninth Sunday in Ordinary Time",
    "Thirtieth Sunday in Ordinary Time",
    "Thirty-First Sunday in Ordinary Time",
    "Thirty-Second Sunday in Ordinary Time",
    "Thirty-Third Sunday in Ordinary Time",
    "Our Lord Jesus Christ, King of the Universe"};
inline constexpr std::string_view NATIVITY_NAME = "The Nativity of the Lord";
inline constexpr std::string_view MOTHER_OF_GOD_NAME = "Mary, the Holy Mother of God";
inline constexpr std::string_view HOLY_FAMILY_NAME = "The Holy Family of Jesus, Mary and Joseph";
inline constexpr std::string_view EPIPHANY_NAME = "The Epiphany of the Lord";
inline constexpr std::string_view BAPTISM_NAME = "The Baptism of the Lord";
inline constexpr std::string_view TRINITY_NAME = "The Most Holy Trinity";
inline constexpr std::string_view CORPUS_CHRISTI_NAME = "The Most Holy Body and Blood of Christ";
inline constexpr std::string_view ASCENSION_NAME = "The Ascension of the Lord";
inline constexpr std::string_view PENTECOST_NAME = "Pentecost Sunday";

// The last week of Ordinary Time, whose Sunday is Christ the King's.
inline constexpr int LAST_ORDINARY_WEEK = 34;

namespace detail {

// The day numbers of the report's rows that bound the seasons.
struct season_bounds {
    int baptism;
    int baptism_sunday; // the Sunday on or before the Baptism
    int ash_wednesday;
    int first_sunday_of_lent;
    int holy_thursday;
    int good_friday;
    int easter;
    int pentecost;
    int trinity;
    int corpus_christi;
    int advent;
    int christmas;
    bool proper_sundays; // whether Easter is a Sunday, so that weeks and Sundays are named
};

constexpr int row_day(const feast_year& computed, feast_row row) noexcept {
    const month_day date = computed.rows[slot(row)];
    return day_number(computed.year, date.month, date.day);
}

constexpr season_bounds bounds_of(const feast_year& computed) noexcept {
    const int easter = row_day(computed, ROW_EASTER_SUNDAY);
    const month_day easter_date = computed.rows[ROW_EASTER_SUNDAY];
    const month_day baptism = computed.rows[ROW_BAPTISM_OF_THE_LORD];
    const int baptism_day = day_number(computed.year, baptism.month, baptism.day);
    return {
        baptism_day,
        baptism_day - weekday_of(computed.year, baptism.month, baptism.day),
        row_day(computed, ROW_ASH_WEDNESDAY),
        easter - 42,
        row_day(computed, ROW_HOLY_THURSDAY),
        row_day(computed, ROW_GOOD_FRIDAY),
        easter,
        row_day(computed, ROW_PENTECOST),
        row_day(computed, ROW_HOLY_TRINITY),
        row_day(computed, ROW_CORPUS_CHRISTI),
        row_day(computed, ROW_ADVENT_I),
        day_number(computed.year, 12, 25),
        // Not so in 1583..1752: the Julian computus's Easter is laid there on
        // the Gregorian calendar, three or four weekdays off its Sunday.
        weekday_of(computed.year, easter_date.month, easter_date.day) == SUNDAY,
    };
}

constexpr liturgical_season season_on(const season_bounds& at, int day) noexcept {
    if (day <= at.baptism) {
        return liturgical_season::christmas;
    }
    if (day < at.ash_wednesday) {
        return liturgical_season::ordinary;
    }
    if (day < at.holy_thursday) {
        return liturgical_season::lent;
    }
    if (day < at.easter) {
        return liturgical_season::triduum;
    }
    if (day <= at.pentecost) {
        return liturgical_season::easter;
    }
    if (day < at.advent) {
        return liturgical_season::ordinary;
    }
    return day < at.christmas ? liturgical_season::advent : liturgical_season::christmas;
}

// The week of the season of `day`, whose weekday is `weekday`. Counted in
// elapsed days, so that a week across the reform of 1582 still has seven.
constexpr int week_on(const season_bounds& at, liturgical_season season, int day,
                      int weekday) noexcept {
    const int sunday_on_or_before = day - weekday;
    switch (season) {
    case liturgical_season::advent:
        return 1 + (day - at.advent) / 7;
    case liturgical_season::ordinary:
        if (day < at.ash_wednesday) {
            // Week 1 runs from the day after the Baptism, counted from the
            // Sunday on or before it (the Epiphany when the Baptism is a
            // Monday).
            return 1 + (day - at.baptism_sunday) / 7;
        }
        // Counted back from the last week, which the Sunday before Advent I
        // begins.
        return LAST_ORDINARY_WEEK - (at.advent - 7 - sunday_on_or_before) / 7;
    case liturgical_season::lent:
        return day < at.first_sunday_of_lent ? 0 : 1 + (day - at.first_sunday_of_lent) / 7;
    case liturgical_season::easter:
        return day == at.pentecost ? NO_WEEK : 1 + (day - at.easter) / 7;
    case liturgical_season::christmas:
    case liturgical_season::triduum:
        break;
    }
    return NO_WEEK;
}

// The name of the Sunday `day` of `season` and `week`.
constexpr std::string_view sunday_name(const feast_year& computed, const season_bounds& at,
                                       liturgical_season season, int week, int day,
                                       ascension_day ascension) noexcept {
    switch (season) {
    case liturgical_season::advent:
        return ADVENT_SUNDAY_NAMES[slot(week)];
    case liturgical_season::christmas:
        if (day == at.christmas) {
            return NATIVITY_NAME;
        }
        if (day == day_number(computed.year, 1, 1)) {
            return MOTHER_OF_GOD_NAME;
        }
        if (day == row_day(computed, ROW_EPIPHANY)) {
            return EPIPHANY_NAME;
        }
        if (day == at.baptism) {
            return BAPTISM_NAME;
        }
        return day == row_day(computed, ROW_HOLY_FAMILY) ? HOLY_FAMILY_NAME : std::string_view{};
    case liturgical_season::ordinary:
        if (day == at.trinity) {
            return TRINITY_NAME;
        }
        return day == at.corpus_christi ? CORPUS_CHRISTI_NAME : ORDINARY_SUNDAY_NAMES[slot(week)];
    case liturgical_season::lent:
        return LENT_SUNDAY_NAMES[slot(week)];
    case liturgical_season::easter:
        if (day == at.pentecost) {
            return PENTECOST_NAME;
        }
        return week == 7 && ascension == ascension_day::sunday ? ASCENSION_NAME
                                                               : EASTER_SUNDAY_NAMES[slot(week)];
    case liturgical_season::triduum:
        break;
    }
    return {};
}

constexpr liturgical_color season_color(liturgical_season season) noexcept {
    switch (season) {
    case liturgical_season::advent:
    case liturgical_season::lent:
        return liturgical_color::violet;
    case liturgical_season::ordinary:
        return liturgical_color::green;
    case liturgical_season::christmas:
    case liturgical_season::easter:
    case liturgical_season::triduum:
        break;
    }
    return liturgical_color::white;
}

// The colour a report row gives a day that is not a Sunday of its own.
constexpr liturgical_color feast_color(feast_row row) noexcept {
    switch (row) {
    case ROW_ASH_WEDNESDAY:
    case ROW_ADVENT_I:
        return liturgical_color::violet;
    case ROW_PALM_SUNDAY:
    case ROW_GOOD_FRIDAY:
    case ROW_PENTECOST:
        return liturgical_color::red;
    default:
        return liturgical_color::white;
    }
}

constexpr liturgical_color sunday_color(liturgical_season season, int week,
                                        std::string_view name) noexcept {
    if ((season == liturgical_season::advent && week == 3) ||
        (season == liturgical_season::lent && week == 4)) {
        return liturgical_color::rose;
    }
    if (name == LENT_SUNDAY_NAMES[6] || name == PENTECOST_NAME) {
        return liturgical_color::red;
    }
    if (name == TRINITY_NAME || name == CORPUS_CHRISTI_NAME ||
        name == ORDINARY_SUNDAY_NAMES[LAST_ORDINARY_WEEK]) {
        return liturgical_color::white;
    }
    return season_color(season);
}

} // namespace detail

// Whether day_of takes `year` `month` `day`: a feast year, a month 1..12 and
// a day of the civil calendar (not 30 February, not 5..14 October 1582).
// Defined for every int.
[[nodiscard]] constexpr bool is_feast_date(int year, int month, int day) noexcept {
    return is_feast_year(year) && month >= 1 && month <= 12 && is_civil_date(year, month, day);
}

namespace detail {

// As year_must_be_from_1_to_99999, for a date.
[[noreturn]] inline void date_must_be_a_civil_date_of_years_1_to_99999() noexcept {
    year_must_be_from_1_to_99999();
}

} // namespace detail

// The day `month` `day` of `computed`'s year, with the Ascension kept on
// `ascension`.
// Preconditions: `computed` is what feasts_of gives (1..99999), and
// is_feast_date(computed.year, month, day). A date outside them does not
// compile in a constant expression and stops the program at run time.
[[nodiscard]] constexpr liturgical_day
day_of(const feast_year& computed, int month, int day,
       ascension_day ascension = ascension_day::thursday) noexcept {
    const int year = computed.year;
    if (!is_feast_date(year, month, day)) {
        detail::date_must_be_a_civil_date_of_years_1_to_99999();
    }
    const detail::season_bounds at = detail::bounds_of(computed);
    const int today = day_number(year, month, day);
    liturgical_day result{};
    result.date = {year, month, day};
    result.weekday = weekday_of(year, month, day);
    result.season = detail::season_on(at, today);
    result.week =
        at.proper_sundays ? detail::week_on(at, result.season, today, result.weekday) : NO_WEEK;

    // The report's rows on this day; with the Ascension on Sunday, its row
    // leaves the Thursday for the Sunday after, under the Sunday's name.
    const bool on_sunday = ascension == ascension_day::sunday;
    liturgical_color first_feast_color = liturgical_color::none;
    for (int row = 0; row < FEAST_COUNT; ++row) {
        const bool moved = row == ROW_ASCENSION_THURSDAY && on_sunday;
        const month_day date =
            moved ? ascension_sunday(computed) : computed.rows[detail::slot(row)];
        if (date.month != month || date.day != day || result.feast_count == MOST_FEASTS_A_DAY) {
            continue;
        }
        if (result.feast_count == 0) {
            first_feast_color = detail::feast_color(static_cast<feast_row>(row));
        }
        result.feasts[detail::slot(result.feast_count++)] =
            moved ? ASCENSION_SUNDAY_NAME : FEAST_NAMES[detail::slot(row)];
    }

    if (result.weekday == detail::SUNDAY && at.proper_sundays) {
        result.sunday =
            detail::sunday_name(computed, at, result.season, result.week, today, ascension);
        result.color = detail::sunday_color(result.season, result.week, result.sunday);
    } else if (result.season == liturgical_season::triduum) {
        result.color = today == at.holy_thursday ? liturgical_color::white
                       : today == at.good_friday ? liturgical_color::red
                                                 : liturgical_color::none;
    } else if (result.feast_count > 0) {
        result.color = first_feast_color;
    } else {
        result.color = detail::season_color(result.season);
    }

    // The reading cycles, from 1968 on: the Sunday cycle turns at Advent I,
    // the weekday cycle of Ordinary Time follows the year's parity.
    if (computed.has_letters) {
        result.sunday_cycle =
            today < at.advent ? computed.year_in_progress : computed.advent_begins;
        if (result.season == liturgical_season::ordinary) {
            result.weekday_cycle = year % 2 == 1 ? 1 : 2;
        }
    }
    return result;
}

// The day `year` `month` `day`, with the Ascension kept on `ascension`.
// Precondition: is_feast_date(year, month, day), as for the day_of above.
[[nodiscard]] constexpr liturgical_day
day_of(int year, int month, int day, ascension_day ascension = ascension_day::thursday) noexcept {
    if (!is_feast_date(year, month, day)) {
        detail::date_must_be_a_civil_date_of_years_1_to_99999();
    }
    return day_of(feasts_of(year), month, day, ascension);
}

// The day, or none when it is not a feast date: for a date that comes from
// outside the program.
[[nodiscard]] constexpr std::optional<liturgical_day>
try_day_of(int year, int month, int day, ascension_day ascension = ascension_day::thursday) noexcept {
    if (!is_feast_date(year, month, day)) {
        return std::nullopt;
    }
    return day_of(year, month, day, ascension);
}

// Checked at compile time: a Sunday of 2027's Lent, and its Ordinary Time
// after Pentecost, which resumes at week 7 where the weeks before Lent
// stopped at 5.
static_assert(day_of(2027, 2, 28).sunday == "Third Sunday of Lent");
static_assert(day_of(2027, 2, 9).week == 5 && day_of(2027, 5, 17).week == 7);
static_assert(day_of(2027, 11, 21).sunday == ORDINARY_SUNDAY_NAMES[LAST_ORDINARY_WEEK]);
static_assert(day_of(1700, 4, 11).week == NO_WEEK && day_of(1700, 4, 11).sunday.empty());
static_assert(!try_day_of(2027, 2, 29) && !try_day_of(1582, 10, 10) && !try_day_of(0, 1, 1) &&
              !try_day_of(2027, 13, 1) && try_day_of(2027, 3, 7)->week == 4);

} // namespace orvantide
