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
#include <span>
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

} // namespace detail

// The Proper of Time's named days, one record each, on the report's rows
// and the days they bound, with their levels in the Table of Liturgical
// Days. Kept in every year from 1970; before, they give the Sundays' and the
// Triduum's colours.
namespace detail::time_words {
using enum celebration_rank;
using enum liturgical_color;
using enum feast_row;
using level = day_level;
using calendar_words::after_row;
using calendar_words::of_row;
using calendar_words::on;
inline constexpr celebration_date ASCENSION_DAY{date_rule::ascension, 0, 0, ROW_ASCENSION_THURSDAY};
constexpr celebration_record day(celebration_date date, celebration_rank rank,
                                 liturgical_color color, std::string_view key,
                                 std::string_view title, day_level at_level,
                                 bool of_the_lord = true) noexcept {
    return {date, rank, color, key, title, FIRST_CELEBRATION_YEAR, 99999, of_the_lord, at_level};
}
// clang-format off
inline constexpr celebration_record PROPER_OF_TIME_DAYS[] = {
    day(on(1, 1), solemnity, white, "mary_mother_of_god", MOTHER_OF_GOD_NAME, level::general_solemnity, false),
    day(of_row(ROW_EPIPHANY), solemnity, white, "epiphany_of_the_lord", EPIPHANY_NAME, level::principal_day),
    day(of_row(ROW_BAPTISM_OF_THE_LORD), feast, white, "baptism_of_the_lord", BAPTISM_NAME, level::feast_of_the_lord),
    day(of_row(ROW_ASH_WEDNESDAY), weekday, violet, "ash_wednesday", "Ash Wednesday", level::principal_day, false),
    day(of_row(ROW_PALM_SUNDAY), sunday, red, "palm_sunday", LENT_SUNDAY_NAMES[6], level::principal_day, false),
    day(of_row(ROW_HOLY_THURSDAY), triduum, white, "holy_thursday", "Holy Thursday", level::paschal_triduum, false),
    day(of_row(ROW_GOOD_FRIDAY), triduum, red, "good_friday", "Friday of the Passion of the Lord (Good Friday)", level::paschal_triduum, false),
    day(after_row(ROW_GOOD_FRIDAY, 1), triduum, none, "holy_saturday", "Holy Saturday", level::paschal_triduum, false),
    day(of_row(ROW_EASTER_SUNDAY), triduum, white, "easter_sunday", EASTER_SUNDAY_NAMES[1], level::paschal_triduum, false),
    day(ASCENSION_DAY, solemnity, white, "ascension_of_the_lord", ASCENSION_NAME, level::principal_day),
    day(of_row(ROW_PENTECOST), solemnity, red, "pentecost_sunday", PENTECOST_NAME, level::principal_day),
    day(of_row(ROW_HOLY_TRINITY), solemnity, white, "most_holy_trinity", TRINITY_NAME, level::general_solemnity),
    day(of_row(ROW_CORPUS_CHRISTI), solemnity, white, "most_holy_body_and_blood_of_christ", CORPUS_CHRISTI_NAME, level::general_solemnity),
    day(after_row(ROW_ADVENT_I, -7), solemnity, white, "christ_the_king", ORDINARY_SUNDAY_NAMES[LAST_ORDINARY_WEEK], level::general_solemnity),
    day(of_row(ROW_ADVENT_I), sunday, violet, "advent_1_sunday", ADVENT_SUNDAY_NAMES[1], level::principal_day, false),
    day(on(12, 25), solemnity, white, "nativity_of_the_lord", NATIVITY_NAME, level::principal_day),
    day(of_row(ROW_HOLY_FAMILY), feast, white, "holy_family", HOLY_FAMILY_NAME, level::feast_of_the_lord),
};
// clang-format on
} // namespace detail::time_words

inline constexpr std::span<const celebration_record> PROPER_OF_TIME_DAYS{
    detail::time_words::PROPER_OF_TIME_DAYS};

// The words a Proper of Time's key or title is put together from: a text,
// or one of the day's: its weekday's key ({wk}) or name ({Weekday}), its
// week's number ({n}) or ordinal ({Nth}), its day of the month ({d}), its
// day within the Octave of Christmas as an ordinal ({Octave}) or a number
// ({o}), its Sunday's name ({Sunday}).
enum class time_word {
    text,
    weekday_key,
    weekday_name,
    week,
    week_ordinal,
    day,
    octave,
    sunday,
    octave_day
};

struct time_piece {
    time_word word;
    std::string_view text; // for time_word::text
};

inline constexpr std::size_t MOST_TIME_PIECES = 6;
struct time_pattern {
    std::array<time_piece, MOST_TIME_PIECES> pieces;
    std::size_t count;
};

namespace detail {
constexpr time_word time_word_named(std::string_view name) noexcept {
    constexpr std::array<std::string_view, 9> NAMES{"",  "wk",     "Weekday", "n", "Nth",
                                                    "d", "Octave", "Sunday",  "o"};
    for (std::size_t i = 1; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<time_word>(i);
        }
    }
    return time_word::text;
}
} // namespace detail

// A pattern read from its text: "advent_{n}_{wk}". A word unknown or pieces
// beyond room do not compile (time_patterns_are_well_formed).
constexpr time_pattern pattern(std::string_view text) noexcept {
    time_pattern read{};
    while (!text.empty() && read.count < MOST_TIME_PIECES) {
        const std::size_t open = text.find('{');
        if (open != 0) {
            const std::size_t size = open == std::string_view::npos ? text.size() : open;
            read.pieces[read.count++] = {time_word::text, text.substr(0, size)};
            text.remove_prefix(size);
            continue;
        }
        const std::size_t close = text.find('}');
        read.pieces[read.count++] = {detail::time_word_named(text.substr(1, close - 1)), {}};
        text.remove_prefix(close + 1);
    }
    return read;
}

// Which days of a season a span holds.
enum class span_days { every_day, sundays, weekdays };
enum class span_when {
    always,
    octave_of_easter, // the weekdays after Easter Sunday to the Saturday
    from_17_december,
    in_december,
    before_epiphany,
};

// A span of the Proper of Time's days that have no record of their own: a
// season's Sundays or weekdays (of one week, or every week when `week` is
// -1), named by its patterns, in its season's colour (rose on the Sunday of
// `rose_week`).
struct time_span {
    liturgical_season season;
    span_days days;
    int week;
    span_when when;
    time_pattern key;
    time_pattern title;
    celebration_rank rank;
    day_level level;
    int rose_week = 0;
};

namespace detail::time_spans {
using enum liturgical_season;
using enum span_days;
using enum span_when;
using rank = celebration_rank;
using level = day_level;
// clang-format off
inline constexpr time_span TIME_SPANS[] = {
    {easter, weekdays, -1, octave_of_easter, pattern("easter_octave_{wk}"), pattern("{Weekday} within the Octave of Easter"), rank::solemnity, level::principal_day},
    {easter, sundays, -1, always, pattern("easter_{n}_sunday"), pattern("{Sunday}"), rank::sunday, level::principal_day},
    {easter, weekdays, -1, always, pattern("easter_{n}_{wk}"), pattern("{Weekday} of the {Nth} Week of Easter"), rank::weekday, level::weekday},
    {lent, weekdays, 0, always, pattern("{wk}_after_ash_wednesday"), pattern("{Weekday} after Ash Wednesday"), rank::weekday, level::privileged_weekday},
    {lent, sundays, -1, always, pattern("lent_{n}_sunday"), pattern("{Sunday}"), rank::sunday, level::principal_day, 4},
    {lent, weekdays, 6, always, pattern("holy_week_{wk}"), pattern("{Weekday} of Holy Week"), rank::weekday, level::principal_day},
    {lent, weekdays, -1, always, pattern("lent_{n}_{wk}"), pattern("{Weekday} of the {Nth} Week of Lent"), rank::weekday, level::privileged_weekday},
    {advent, sundays, -1, always, pattern("advent_{n}_sunday"), pattern("{Sunday}"), rank::sunday, level::principal_day, 3},
    {advent, weekdays, -1, from_17_december, pattern("advent_december_{d}"), pattern("December {d}"), rank::weekday, level::privileged_weekday},
    {advent, weekdays, -1, always, pattern("advent_{n}_{wk}"), pattern("{Weekday} of the {Nth} Week of Advent"), rank::weekday, level::weekday},
    {christmas, every_day, -1, in_december, pattern("christmas_octave_day_{o}"), pattern("The {Octave} Day within the Octave of the Nativity of the Lord"), rank::weekday, level::privileged_weekday},
    {christmas, every_day, -1, before_epiphany, pattern("christmas_january_{d}"), pattern("January {d}"), rank::weekday, level::weekday},
    {christmas, every_day, -1, always, pattern("{wk}_after_epiphany"), pattern("{Weekday} after Epiphany"), rank::weekday, level::weekday},
    {ordinary, sundays, -1, always, pattern("ordinary_time_{n}_sunday"), pattern("{Sunday}"), rank::sunday, level::sunday},
    {ordinary, weekdays, -1, always, pattern("ordinary_time_{n}_{wk}"), pattern("{Weekday} of the {Nth} Week in Ordinary Time"), rank::weekday, level::weekday},
};
// clang-format on
} // namespace detail::time_spans

// The Proper of Time's days without a record, by season, in the order they
// are looked for: the first span that holds a day names it.
inline constexpr std::span<const time_span> TIME_SPANS{detail::time_spans::TIME_SPANS};

} // namespace orvantide
