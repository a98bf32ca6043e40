// A day's place in the liturgical year: its season and week, the name of
// its Sunday, the celebration kept on it (from 1970, the first year of the
// reformed calendar), the colour of its Mass, whether it is a holy day of
// obligation in the United States and the cycles of its readings.
// Header-only and constexpr; nothing here allocates, throws or does I/O.
// Installed for other programs beside <orvantide/feasts.hpp>.
#pragma once

#include "../calendar/civil_calendar.hpp"
#include "feasts.hpp"
#include "precedence.hpp"
#include "proper_of_time.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace orvantide {

// The weekday cycle's names, by its number (0 for none).
inline constexpr std::array<std::string_view, 3> WEEKDAY_CYCLE_NAMES{"", "I", "II"};

// A date as the programs and faces write it: the year in four digits (five
// past 9999), then the two-digit month and day ("0005-03-07").
struct date_text {
    std::array<char, 11> chars;
    std::size_t size;

    [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars.data(), size}; }
};

// Writes the text of `date` at `at` and returns its end (room for 11 bytes).
// Precondition: a year 1..99999, a month 1..12, a day 1..31.
constexpr char* write_date(char* at, const year_month_day& date) noexcept {
    const auto two = [&](int value) { // 0..99
        *at++ = static_cast<char>('0' + value / 10);
        *at++ = static_cast<char>('0' + value % 10);
    };
    if (date.year > 9999) {
        *at++ = static_cast<char>('0' + date.year / 10000);
    }
    two(date.year / 100 % 100);
    two(date.year % 100);
    *at++ = '-';
    two(date.month);
    *at++ = '-';
    two(date.day);
    return at;
}

// The text of `date`. Precondition: as write_date's.
[[nodiscard]] constexpr date_text text_of_date(const year_month_day& date) noexcept {
    date_text text{};
    text.size = static_cast<std::size_t>(write_date(text.chars.data(), date) - text.chars.data());
    return text;
}
static_assert(text_of_date({5, 3, 7}).view() == "0005-03-07" &&
              text_of_date({99999, 12, 31}).view() == "99999-12-31");

// One day of the liturgical year.
struct liturgical_day {
    year_month_day date;
    day_of_week weekday;
    liturgical_season season;
    int week;                // of the season: 0..34, or NO_WEEK
    std::string_view sunday; // the Sunday's name; empty on other days
    liturgical_color color;
    char sunday_cycle; // 'A', 'B' or 'C' from 1968 on, else '\0'
    int weekday_cycle; // 1 or 2 (Year I, Year II) in Ordinary Time from 1968 on, else 0
    bool named_weeks;  // whether its year's weeks and Sundays are named: not from 1583
                       // to 1752, where the report's Easter is not a Sunday
    int feast_count;   // how many of `feasts` are the day's
    std::array<std::string_view, MOST_FEASTS_A_DAY>
        feasts; // the report's rows on it, in report order
    // From 1970 on: the celebration kept (the colour above is its colour),
    // those offered beside it, and whether the day is of obligation. Before,
    // an empty key, none offered and day_obligation::not_computed.
    ::orvantide::celebration celebration;
    int optional_count; // how many of `optional` are the day's
    std::array<::orvantide::celebration, MOST_OPTIONAL_CELEBRATIONS> optional;
    day_obligation obligation;
    // Whether the obligation is the Sunday's alone: a Sunday that keeps no
    // holy day of its own (All Souls on a Sunday is no holy day).
    bool obligation_of_the_sunday;
    // For each of `feasts`: its row, and where the row's celebration is kept.
    std::array<feast_row, MOST_FEASTS_A_DAY> feast_rows;
    std::array<feast_kept, MOST_FEASTS_A_DAY> feasts_kept;
};

// Whether `day`'s celebrations are computed: from 1970, in a year that
// holds them.
[[nodiscard]] constexpr bool has_celebrations(const liturgical_day& day) noexcept {
    return day.obligation != day_obligation::not_computed;
}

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

// The colour each report row gives a day before 1970 that is not a Sunday
// of its own: its celebration's, as the Proper of Time or the General
// Calendar records it.
constexpr liturgical_color color_of_key(std::string_view key,
                                        std::span<const celebration_record> records) noexcept {
    for (const celebration_record& record : records) {
        if (record.key == key) {
            return record.color;
        }
    }
    return liturgical_color::none;
}
inline constexpr std::array<liturgical_color, FEAST_COUNT> ROW_COLORS = [] {
    std::array<liturgical_color, FEAST_COUNT> colors{};
    for (std::size_t row = 0; row < colors.size(); ++row) {
        const std::string_view key = FEAST_RECORDS[row].celebration;
        const liturgical_color in_time = color_of_key(key, PROPER_OF_TIME_DAYS);
        colors[row] = in_time != liturgical_color::none
                          ? in_time
                          : color_of_key(key, GENERAL_ROMAN_CALENDAR.records);
    }
    return colors;
}();
// Every row's celebration is recorded, so that every row has a colour.
static_assert(std::find(ROW_COLORS.begin(), ROW_COLORS.end(), liturgical_color::none) ==
              ROW_COLORS.end());

} // namespace detail

// A year of the calendar, computed once and then read day by day: the
// report's feasts, the Proper of Time's bounds and, from 1970, every
// celebration placed and every transfer done.
struct calendar_year {
    detail::celebration_year in;
    bool celebrated; // whether the celebrations are placed: from 1970, when asked for
};

// What a calendar year holds: the Proper of Time and the report's feasts
// alone, as before 1970 (for a writer that reads only a Sunday's name), or,
// from 1970, the celebrations too.
enum class year_contents { proper_of_time, celebrations };

// The year of `computed` in `calendar` (by default the calendar of the
// United States, the Ascension on Thursday).
// Precondition: `computed` is what feasts_of gives (1..99999).
[[nodiscard]] constexpr calendar_year
calendar_year_of(const feast_year& computed, const liturgical_calendar& calendar,
                 year_contents contents = year_contents::celebrations) noexcept {
    const ascension_day ascension = calendar.ascension;
    const detail::season_bounds bounds = detail::bounds_of(computed);
    const bool celebrated =
        computed.year >= FIRST_CELEBRATION_YEAR && contents == year_contents::celebrations;
    return {celebrated ? detail::celebration_year_of(computed, calendar, bounds)
                       : detail::unplaced_year_of(computed, ascension, bounds),
            celebrated};
}

// The year of `computed` in the calendar of the United States, with the
// Ascension kept on `ascension`.
[[nodiscard]] constexpr calendar_year
calendar_year_of(const feast_year& computed, ascension_day ascension = ascension_day::thursday,
                 year_contents contents = year_contents::celebrations) noexcept {
    return calendar_year_of(computed, liturgical_calendar{&UNITED_STATES, ascension}, contents);
}

// The day `month` `day` of the year `calendar`: with its celebrations when the
// year holds them, else as before 1970.
// Preconditions: `calendar` is what calendar_year_of gives, and
// is_feast_date(its year, month, day). A date outside them does not compile
// in a constant expression and stops the program at run time.
[[nodiscard]] constexpr liturgical_day day_of(const calendar_year& calendar, int month,
                                              int day) noexcept {
    const feast_year& computed = calendar.in.computed;
    const ascension_day ascension = calendar.in.ascension;
    const int year = computed.year;
    if (!is_feast_date(year, month, day)) {
        detail::date_must_be_a_civil_date_of_years_1_to_99999();
    }
    const detail::season_bounds& at = calendar.in.bounds;
    const int ordinal = day_of_year(year, month, day);
    const int today = detail::day_number_on(calendar.in, ordinal);
    liturgical_day result{};
    result.date = {year, month, day};
    const int weekday = detail::weekday_on(calendar.in, ordinal);
    result.weekday = static_cast<day_of_week>(weekday);
    result.season = detail::season_on(at, today);
    result.named_weeks = at.proper_sundays;
    result.week = at.proper_sundays ? detail::week_on(at, result.season, today, weekday) : NO_WEEK;

    // The report's rows on this day; with the Ascension on Sunday, its row
    // leaves the Thursday for the Sunday after, under the Sunday's name.
    liturgical_color first_feast_color = liturgical_color::none;
    for (int index = 0; index < FEAST_COUNT; ++index) {
        const auto row = static_cast<feast_row>(index);
        if (calendar.in.rows[detail::slot(row)] != ordinal ||
            result.feast_count == MOST_FEASTS_A_DAY) {
            continue;
        }
        if (result.feast_count == 0) {
            first_feast_color = detail::ROW_COLORS[detail::slot(row)];
        }
        result.feast_rows[detail::slot(result.feast_count)] = row;
        result.feasts[detail::slot(result.feast_count++)] = feast_name(row, ascension);
    }

    const bool proper_sunday = result.weekday == day_of_week::sunday && at.proper_sundays;
    if (proper_sunday) {
        result.sunday =
            detail::sunday_name(computed, at, result.season, result.week, today, ascension);
    }

    // The celebrations, from the reformed calendar on, whose kept one gives
    // the colour; before (or in a year of the Proper of Time alone), the
    // colour of the Sunday, the Triduum, the first feast or the season.
    if (calendar.celebrated) {
        const detail::celebration_year& in = calendar.in;
        const day_celebrations celebrated{result.celebration, result.optional_count,
                                          result.optional};
        detail::celebrations_on(in, ordinal, celebrated);
        result.color = result.celebration.color;
        // Every Sunday, and the holy days by their dates.
        const bool on_sunday = result.weekday == day_of_week::sunday;
        const bool by_date = detail::is_holy_day_by_date(in, ordinal);
        result.obligation = on_sunday || by_date ? day_obligation::yes : day_obligation::no;
        result.obligation_of_the_sunday = on_sunday && !by_date;
        for (int i = 0; i < result.feast_count; ++i) {
            result.feasts_kept[detail::slot(i)] = detail::feast_kept_from(
                in, celebrated, ordinal,
                FEAST_RECORDS[detail::slot(result.feast_rows[detail::slot(i)])].celebration);
        }
    } else if (proper_sunday) {
        result.color = detail::time_place_on(calendar.in, ordinal).color;
    } else if (result.season == liturgical_season::triduum) {
        result.color = detail::time_place_on(calendar.in, ordinal).color;
    } else if (result.feast_count > 0) {
        result.color = first_feast_color;
    } else {
        result.color = SEASON_COLORS[detail::slot(static_cast<int>(result.season))];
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

// The day `month` `day` of `computed`'s year, with the Ascension kept on
// `ascension`: the year's calendar computed for this day alone.
// Preconditions: as for the day_of above.
[[nodiscard]] constexpr liturgical_day
day_of(const feast_year& computed, int month, int day,
       ascension_day ascension = ascension_day::thursday) noexcept {
    if (!is_feast_date(computed.year, month, day)) {
        detail::date_must_be_a_civil_date_of_years_1_to_99999();
    }
    return day_of(calendar_year_of(computed, ascension), month, day);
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
try_day_of(int year, int month, int day,
           ascension_day ascension = ascension_day::thursday) noexcept {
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
