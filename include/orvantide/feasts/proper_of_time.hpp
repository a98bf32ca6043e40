// The Proper of Time: the seasons and Sundays that hang on Easter and
// Advent, as the report's rows bound them, and the names of the Sundays.
// Every boundary is one of the report's own rows, so that whatever shows a
// day agrees with the report. Header-only and constexpr; nothing here
// allocates, throws or does I/O.
#pragma once

#include "../calendar/civil_calendar.hpp"
#include "celebrations.hpp"
#include "feasts.hpp"

#include <array>
#include <string_view>

namespace orvantide {
// A day's week of its season when it has none (Christmas, the Triduum,
// Pentecost, and every day of 1583..1752).
inline constexpr int NO_WEEK = -1;

// Room for the report rows that share a day: at most two do, in 1583..1752,
// where the report's Easter rows are not on Sundays and may meet St. Joseph.
inline constexpr int MOST_FEASTS_A_DAY = 4;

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
    int palm_sunday;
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
        row_day(computed, ROW_PALM_SUNDAY),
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

// The colour of the Sunday `day` of `season` and `week`, by its place.
constexpr liturgical_color sunday_color(const season_bounds& at, liturgical_season season, int week,
                                        int day) noexcept {
    if ((season == liturgical_season::advent && week == 3) ||
        (season == liturgical_season::lent && week == 4)) {
        return liturgical_color::rose;
    }
    if (day == at.palm_sunday || day == at.pentecost) {
        return liturgical_color::red;
    }
    if (day == at.trinity || day == at.corpus_christi ||
        (season == liturgical_season::ordinary && week == LAST_ORDINARY_WEEK)) {
        return liturgical_color::white;
    }
    return season_color(season);
}

} // namespace detail

} // namespace orvantide
