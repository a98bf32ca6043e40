// Which celebration a day keeps, and which it offers beside it: the Proper
// of Time's own day, the saints' days of a calendar and its parents, and the
// solemnities moved when they are impeded, ranked by the Table of Liturgical
// Days (Universal Norms on the Liturgical Year and the Calendar, nos. 59-60),
// and the holy days of obligation of the United States. From 1970 on, the
// first year of the reformed calendar. A year is placed once: every record
// of the calendar on its day, every transfer done; then each day is read.
// Header-only and constexpr; nothing here allocates, throws or does I/O.
#pragma once

#include "../calendar/civil_calendar.hpp"
#include "celebrations.hpp"
#include "feasts.hpp"
#include "proper_of_time.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvantide {

// A record's level in the Table, in a calendar that is `proper` or not.
[[nodiscard]] constexpr day_level level_of(const celebration_record& record, bool proper) noexcept {
    if (record.level != day_level::by_rank) {
        return record.level;
    }
    switch (record.rank) {
    case celebration_rank::solemnity:
        return proper ? day_level::proper_solemnity : day_level::general_solemnity;
    case celebration_rank::feast:
        if (proper) {
            return day_level::proper_feast;
        }
        return record.of_the_lord ? day_level::feast_of_the_lord : day_level::general_feast;
    case celebration_rank::memorial:
        return proper ? day_level::proper_memorial : day_level::general_memorial;
    case celebration_rank::weekday:
        return day_level::weekday; // a particular day kept in place of the weekday
    default:
        return day_level::optional_memorial;
    }
}

// Whether a day of the United States is a holy day of obligation: not
// computed before 1970.
enum class day_obligation { not_computed, no, yes };

// Room for the celebrations a day offers beside the one it keeps.
inline constexpr int MOST_OPTIONAL_CELEBRATIONS = 6;

// Where what a day celebrates is written: the celebration kept, and those
// offered beside it.
struct day_celebrations {
    celebration& kept;
    int& optional_count; // how many of `optional` are the day's
    std::array<celebration, MOST_OPTIONAL_CELEBRATIONS>& optional;
};

// Where the celebration a report row shows is kept, seen from the row's
// date. The report has its own rules (it keeps St. Joseph in Holy Week and
// moves a solemnity off a Sunday to the Monday in every year), so the
// calendar may keep the celebration on another day, or not at all.
enum class feast_keeping {
    not_computed, // before 1970
    here,         // on the row's date
    elsewhere,    // on another day of the year
    offered,      // offered as optional beside the day's celebration
    not_kept,     // impeded that year
};

// Their names, as the JSON has them (empty for not computed).
inline constexpr std::array<std::string_view, 5> FEAST_KEEPING_KEYS{"", "here", "elsewhere",
                                                                    "offered", "not_kept"};
static_assert(FEAST_KEEPING_KEYS.size() == static_cast<std::size_t>(feast_keeping::not_kept) + 1);

struct feast_kept {
    feast_keeping keeping;
    month_day on; // the day it is kept on, when elsewhere
};

// The calendar a year is computed in: a calendar of records over its
// parents (the General Roman Calendar under the proper of the United States),
// and the day the Ascension is kept.
struct liturgical_calendar {
    const calendar_layer* layer = &UNITED_STATES;
    ascension_day ascension = ascension_day::thursday;
};

namespace detail {

constexpr bool is_key(std::string_view key) noexcept {
    if (key.empty() || key.front() == '_' || key.back() == '_') {
        return false;
    }
    for (const char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return key.find("__") == std::string_view::npos;
}

// A title a JSON string holds as it is, and that fits.
constexpr bool is_title(std::string_view title) noexcept {
    return !title.empty() && title.size() <= MOST_CELEBRATION_TEXT &&
           title.find('"') == std::string_view::npos && title.find('\\') == std::string_view::npos;
}

// A rank and level that agree: a solemnity on levels 1..4, a feast on 5..8,
// a memorial on 10..11, an optional memorial on 12.
constexpr bool level_fits_rank(celebration_rank rank, day_level level) noexcept {
    const int at = static_cast<int>(level);
    switch (rank) {
    case celebration_rank::solemnity:
        return at >= 1 && at <= 4;
    case celebration_rank::feast:
        return at >= 5 && at <= 8;
    case celebration_rank::memorial:
        return at == 10 || at == 11;
    case celebration_rank::optional_memorial:
        return at == 12;
    default:
        return true;
    }
}

// The records of a calendar as a calendar must be: keys in snake_case;
// titles that fit and need no escape; fixed dates real days in calendar
// order; ranks and levels that agree; the years of one key never
// overlapping.
constexpr bool records_are_well_formed(std::span<const celebration_record> records, bool proper,
                                       bool in_calendar_order) noexcept {
    int last_date = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const celebration_record& record = records[i];
        if (!is_key(record.key) || record.key.size() > MOST_CELEBRATION_TEXT ||
            !is_title(record.title) || record.first_year < FIRST_CELEBRATION_YEAR ||
            record.first_year > record.last_year ||
            !level_fits_rank(record.rank, level_of(record, proper))) {
            return false;
        }
        if (record.date.rule == date_rule::fixed ||
            record.date.rule == date_rule::fixed_off_sunday) {
            const int date = record.date.month * 32 + record.date.day;
            if (record.date.month < 1 || record.date.month > 12 ||
                !is_civil_date(2000, record.date.month, record.date.day) ||
                (in_calendar_order && date < last_date)) {
                return false;
            }
            last_date = date;
        }
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            const celebration_record& other = records[j];
            if (other.key == record.key && other.first_year <= record.last_year &&
                record.first_year <= other.last_year) {
                return false;
            }
        }
    }
    return true;
}
static_assert(records_are_well_formed(GENERAL_ROMAN_CALENDAR.records, false, true));
static_assert(records_are_well_formed(UNITED_STATES.records, true, true));
static_assert(records_are_well_formed(PROPER_OF_TIME_DAYS, false, false));

// No saint's day has a key of the Proper of Time's.
constexpr bool time_keys_are_their_own(const calendar_layer& calendar) noexcept {
    for (const celebration_record& record : calendar.records) {
        for (const celebration_record& day : PROPER_OF_TIME_DAYS) {
            if (record.key == day.key) {
                return false;
            }
        }
    }
    return calendar.depth == 0 || time_keys_are_their_own(*calendar.parent);
}
static_assert(time_keys_are_their_own(UNITED_STATES));

// Each calendar one deeper than its parent, and at most as deep as a year's
// walk goes.
constexpr bool depths_agree(const calendar_layer& calendar) noexcept {
    return calendar.depth == 0 ||
           (calendar.depth < 8 && calendar.parent->depth == calendar.depth - 1 &&
            depths_agree(*calendar.parent));
}
static_assert(depths_agree(UNITED_STATES));

// Every span's words known, its pieces within room.
constexpr bool time_patterns_are_well_formed() noexcept {
    for (const time_span& span : TIME_SPANS) {
        for (const time_pattern* read : {&span.key, &span.title}) {
            if (read->count == 0 || read->count == MOST_TIME_PIECES) {
                return false;
            }
            for (std::size_t i = 0; i < read->count; ++i) {
                const time_piece& piece = read->pieces[i];
                if (piece.word == time_word::text &&
                    (piece.text.empty() || piece.text.find('}') != std::string_view::npos)) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(time_patterns_are_well_formed());

// The most records a year of a calendar places: every record of it and of
// its parents. A calendar with more does not compile (fits_a_year).
inline constexpr std::size_t MOST_PLACED = 320;
// The most solemnities a year moves off their own days, a proper
// calendar's among them.
inline constexpr std::size_t MOST_MOVED = 24;

constexpr std::size_t records_under(const calendar_layer& calendar) noexcept {
    return calendar.records.size() + (calendar.depth == 0 ? 0 : records_under(*calendar.parent));
}
static_assert(records_under(UNITED_STATES) <= MOST_PLACED);

// Every solemnity of a calendar and its parents, each of which may be moved.
constexpr std::size_t solemnities_under(const calendar_layer& calendar) noexcept {
    std::size_t count = 0;
    for (const celebration_record& record : calendar.records) {
        count += record.rank == celebration_rank::solemnity ? 1 : 0;
    }
    return count + (calendar.depth == 0 ? 0 : solemnities_under(*calendar.parent));
}
static_assert(solemnities_under(UNITED_STATES) <= MOST_MOVED);

// A record of the calendar placed in a year.
struct placed_record {
    const celebration_record* record;
    std::int16_t day;  // its own ordinal day (1 on 1 January), 0 where it has none
    std::int16_t kept; // the day it is kept on: its own, or where a transfer moves it
    day_level level;
};

inline constexpr std::size_t TIME_DAY_COUNT = PROPER_OF_TIME_DAYS.size();
inline constexpr int MOST_DAYS = 366;

// A year seen from its days: ordinal days (1 on 1 January) of the Proper of
// Time's bounds and named days, of the report's rows, and from 1970 of
// every record of the calendar and where each is kept.
struct celebration_year {
    feast_year computed;
    ascension_day ascension;
    int first;        // the day number of 31 December before the year
    int jan1_weekday; // of 1 January
    int easter;       // ordinal days from here on
    int palm_sunday;
    int christmas;
    int epiphany;
    int ascension_kept;
    season_bounds bounds;
    std::array<int, FEAST_COUNT> rows;         // each row's ordinal day, the Ascension's where kept
    std::array<int, TIME_DAY_COUNT> time_days; // each of PROPER_OF_TIME_DAYS'
    std::array<placed_record, MOST_PLACED> placed; // by own day, in the calendar's order
    std::size_t placed_count;
    std::array<std::uint16_t, MOST_DAYS + 2> day_start; // day d's: placed[day_start[d]..[d + 1])
    std::array<std::uint16_t, MOST_MOVED> moved;        // the solemnities kept off their day
    std::size_t moved_count;
};

// The weekday of ordinal day `ordinal`: counted from 1 January's, but in the
// year of the reform, whose count of days skips ten.
constexpr int weekday_on(const celebration_year& in, int ordinal) noexcept {
    if (in.computed.year == LAST_JULIAN_CIVIL_YEAR) {
        const month_day date = month_day_of(in.computed.year, ordinal);
        return weekday_of(in.computed.year, date.month, date.day);
    }
    return (in.jan1_weekday + ordinal - 1) % 7;
}

// The day number of ordinal day `ordinal`, but in the year of the reform,
// whose day numbers skip the ten days its ordinals count.
constexpr int day_number_on(const celebration_year& in, int ordinal) noexcept {
    if (in.computed.year == LAST_JULIAN_CIVIL_YEAR) {
        const month_day date = month_day_of(in.computed.year, ordinal);
        return day_number(in.computed.year, date.month, date.day);
    }
    return in.first + ordinal;
}

// The ordinal day of `record` in the year, or 0 when it has none there.
constexpr int record_day(const celebration_year& in, const celebration_record& record) noexcept {
    const int year = in.computed.year;
    switch (record.date.rule) {
    case date_rule::fixed:
        return is_civil_date(year, record.date.month, record.date.day)
                   ? day_of_year(year, record.date.month, record.date.day)
                   : 0;
    case date_rule::fixed_off_sunday: {
        const int ordinal = day_of_year(year, record.date.month, record.date.day);
        return weekday_on(in, ordinal) == SUNDAY ? ordinal + 1 : ordinal;
    }
    case date_rule::of_report_row:
        return in.rows[slot(record.date.row)] + record.date.day;
    case date_rule::ascension:
        return in.ascension_kept;
    case date_rule::fourth_thursday_of_november: {
        const int first = day_of_year(year, 11, 1);
        return first + (4 - weekday_on(in, first) + 7) % 7 + 21;
    }
    }
    return 0;
}

// The year's days, its calendar's records not yet placed.
constexpr celebration_year unplaced_year_of(const feast_year& computed, ascension_day ascension,
                                            const season_bounds& bounds) noexcept {
    const int year = computed.year;
    celebration_year in{};
    in.computed = computed;
    in.ascension = ascension;
    in.first = day_number(year, 1, 1) - 1;
    in.jan1_weekday = weekday_of(year, 1, 1);
    in.bounds = bounds;
    for (int row = 0; row < FEAST_COUNT; ++row) {
        const month_day date = computed.rows[slot(row)];
        in.rows[slot(row)] = day_of_year(year, date.month, date.day);
    }
    in.easter = bounds.easter - in.first;
    in.palm_sunday = bounds.palm_sunday - in.first;
    in.christmas = bounds.christmas - in.first;
    in.epiphany = in.rows[ROW_EPIPHANY];
    in.ascension_kept = ascension == ascension_day::sunday
                            ? in.easter + ASCENSION_SUNDAY_DAYS_AFTER_EASTER
                            : in.rows[ROW_ASCENSION_THURSDAY];
    // Its row is the feast of the day the Ascension is kept.
    in.rows[ROW_ASCENSION_THURSDAY] = in.ascension_kept;
    for (std::size_t i = 0; i < TIME_DAY_COUNT; ++i) {
        in.time_days[i] = record_day(in, PROPER_OF_TIME_DAYS[i]);
    }
    return in;
}

// Where a day of the Proper of Time is named: by its record, or by a span,
// each by its place in PROPER_OF_TIME_DAYS or TIME_SPANS (-1 for none: a
// constant expression under the sanitizers may not compare an address of
// their tables with none).
inline constexpr int NONE = -1;
struct time_place {
    int named; // or NONE
    int span;  // where `named` is NONE
    day_level level;
    bool of_the_lord;
    liturgical_color color;
};

// The Proper of Time's place of ordinal day `today`: its record, else the
// first span that holds it. Cheap: no text is put together.
constexpr time_place time_place_on(const celebration_year& in, int today) noexcept {
    for (std::size_t i = 0; i < TIME_DAY_COUNT; ++i) {
        if (in.time_days[i] == today) {
            const celebration_record& named = PROPER_OF_TIME_DAYS[i];
            return {static_cast<int>(i), NONE, named.level, named.of_the_lord, named.color};
        }
    }
    const int day_number = day_number_on(in, today);
    const liturgical_season season = season_on(in.bounds, day_number);
    const int weekday = weekday_on(in, today);
    const int week = week_on(in.bounds, season, day_number, weekday);
    for (std::size_t at = 0; at < TIME_SPANS.size(); ++at) {
        const time_span& span = TIME_SPANS[at];
        if (span.season != season || (span.week >= 0 && span.week != week) ||
            (span.days == span_days::sundays && weekday != SUNDAY) ||
            (span.days == span_days::weekdays && weekday == SUNDAY)) {
            continue;
        }
        const month_day date = month_day_of(in.computed.year, today);
        const bool holds =
            span.when == span_when::always ||
            (span.when == span_when::octave_of_easter && today < in.easter + 7) ||
            (span.when == span_when::from_17_december && date.month == 12 && date.day >= 17) ||
            (span.when == span_when::in_december && date.month == 12) ||
            (span.when == span_when::before_epiphany && today < in.epiphany);
        if (holds) {
            const bool rose = span.rose_week != 0 && week == span.rose_week;
            return {NONE, static_cast<int>(at), span.level,
                    span.rank == celebration_rank::solemnity ||
                        span.rank == celebration_rank::feast,
                    rose ? liturgical_color::rose : SEASON_COLORS[slot(static_cast<int>(season))]};
        }
    }
    return {NONE, NONE, day_level::weekday, false, liturgical_color::none};
}

// Words the Proper of Time's titles are put together from.
inline constexpr std::array<std::string_view, 35> ORDINAL_WORDS{"",
                                                                "First",
                                                                "Second",
                                                                "Third",
                                                                "Fourth",
                                                                "Fifth",
                                                                "Sixth",
                                                                "Seventh",
                                                                "Eighth",
                                                                "Ninth",
                                                                "Tenth",
                                                                "Eleventh",
                                                                "Twelfth",
                                                                "Thirteenth",
                                                                "Fourteenth",
                                                                "Fifteenth",
                                                                "Sixteenth",
                                                                "Seventeenth",
                                                                "Eighteenth",
                                                                "Nineteenth",
                                                                "Twentieth",
                                                                "Twenty-First",
                                                                "Twenty-Second",
                                                                "Twenty-Third",
                                                                "Twenty-Fourth",
                                                                "Twenty-Fifth",
                                                                "Twenty-Sixth",
                                                                "Twenty-Seventh",
                                                                "Twenty-Eighth",
                                                                "Twenty-Ninth",
                                                                "Thirtieth",
                                                                "Thirty-First",
                                                                "Thirty-Second",
                                                                "Thirty-Third",
                                                                "Thirty-Fourth"};
inline constexpr std::array<std::string_view, 7> WEEKDAY_KEYS{
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

// The numbers and weekday a Proper of Time's key holds, as its pattern
// reads them, or false when it is not of that pattern.
struct key_values {
    int number = 0; // {n}, {d} or {o}
    int weekday = -1;
};
constexpr bool read_key(std::string_view key, const time_pattern& read, key_values& values,
                        std::size_t piece = 0) noexcept {
    if (piece == read.count) {
        return key.empty();
    }
    const auto after = [key](std::size_t size) {
        return std::string_view{key.data() + size, key.size() - size};
    };
    const time_piece& at = read.pieces[piece];
    if (at.word == time_word::text) {
        // Its first byte first: most keys a pattern is tried on differ there.
        return !key.empty() && key.front() == at.text.front() && key.starts_with(at.text) &&
               read_key(after(at.text.size()), read, values, piece + 1);
    }
    if (at.word == time_word::weekday_key) {
        for (std::size_t day = 0; day < WEEKDAY_KEYS.size(); ++day) {
            if (key.starts_with(WEEKDAY_KEYS[day]) &&
                read_key(after(WEEKDAY_KEYS[day].size()), read, values, piece + 1)) {
                values.weekday = static_cast<int>(day);
                return true;
            }
        }
        return false;
    }
    std::size_t digits = 0;
    int number = 0;
    while (digits < key.size() && digits < 3 && key[digits] >= '0' && key[digits] <= '9') {
        number = number * 10 + (key[digits++] - '0');
    }
    values.number = number;
    return digits > 0 && read_key(after(digits), read, values, piece + 1);
}

// Appends each piece (a text, or a number 0..99) to `text`, as much as fits.
constexpr void append(celebration_text& text, std::string_view piece) noexcept {
    const std::size_t room = MOST_CELEBRATION_TEXT - text.size;
    const std::size_t size = piece.size() < room ? piece.size() : room;
    std::copy(piece.data(), piece.data() + size, text.chars.data() + text.size);
    text.size += size;
}
constexpr void append(celebration_text& text, int number) noexcept {
    if (number >= 10) {
        append(text, number / 10);
    }
    const char digit[] = {static_cast<char>('0' + number % 10), '\0'};
    append(text, std::string_view{digit, 1});
}
template <class... Pieces>
constexpr celebration_text text_of(const Pieces&... pieces) noexcept {
    celebration_text text;
    (append(text, pieces), ...);
    return text;
}

// What a day's Proper of Time's words are taken from.
struct time_context {
    const celebration_year& in;
    int day_number;
    liturgical_season season;
    int weekday;
    int week;
    month_day date;
};

constexpr time_context time_context_on(const celebration_year& in, int today) noexcept {
    const int day_number = day_number_on(in, today);
    const liturgical_season season = season_on(in.bounds, day_number);
    const int weekday = weekday_on(in, today);
    return {in,
            day_number,
            season,
            weekday,
            week_on(in.bounds, season, day_number, weekday),
            month_day_of(in.computed.year, today)};
}

// `read` put together for the day of `context`.
constexpr celebration_text text_of_pattern(const time_context& context,
                                           const time_pattern& read) noexcept {
    const auto& [in, day_number, season, weekday, week, date] = context;
    celebration_text text;
    for (std::size_t i = 0; i < read.count; ++i) {
        const time_piece& piece = read.pieces[i];
        switch (piece.word) {
        case time_word::text:
            append(text, piece.text);
            break;
        case time_word::weekday_key:
            append(text, WEEKDAY_KEYS[slot(weekday)]);
            break;
        case time_word::weekday_name:
            append(text, WEEKDAY_NAMES[slot(weekday)]);
            break;
        case time_word::week:
            append(text, week);
            break;
        case time_word::week_ordinal:
            append(text, ORDINAL_WORDS[slot(week < 0 ? 0 : week)]);
            break;
        case time_word::day:
            append(text, date.day);
            break;
        case time_word::octave:
            append(text, ORDINAL_WORDS[slot(date.day - 24)]);
            break;
        case time_word::octave_day:
            append(text, date.day - 24);
            break;
        case time_word::sunday:
            append(text,
                   sunday_name(in.computed, in.bounds, season, week, day_number, in.ascension));
            break;
        }
    }
    return text;
}

// Writes `record`'s celebration, of `rank`, into `into`.
constexpr void put_celebration(celebration& into, const celebration_record& record,
                               celebration_rank rank) noexcept {
    into.key.size = 0;
    append(into.key, record.key);
    into.title.size = 0;
    append(into.title, record.title);
    into.rank = rank;
    into.color = record.color;
    into.proper_mass = record.proper_mass;
    into.time_span = 0;
}

// Writes the Proper of Time's celebration of ordinal day `today`, placed at
// `place`, into `into`.
constexpr void put_time_celebration(celebration& into, const celebration_year& in,
                                    const time_place& place, int today) noexcept {
    if (place.named != NONE) {
        const celebration_record& named = PROPER_OF_TIME_DAYS[slot(place.named)];
        put_celebration(into, named, named.rank);
        return;
    }
    const time_context context = time_context_on(in, today);
    const time_span& span = TIME_SPANS[slot(place.span)];
    into.key = text_of_pattern(context, span.key);
    into.title = text_of_pattern(context, span.title);
    into.rank = span.rank;
    into.color = place.color;
    into.proper_mass = false;
    into.time_span = static_cast<std::uint8_t>(place.span + 1);
}

// The two celebrations whose meetings the norms settle by name.
inline constexpr std::string_view JOSEPH_KEY = "joseph_spouse_of_mary";
inline constexpr std::string_view MOTHER_OF_THE_CHURCH_KEY = "mary_mother_of_the_church";
// From the Congregation's notification of 2008 on, St. Joseph in Holy Week
// is kept on the Saturday before Palm Sunday; before, a solemnity impeded by
// a weekday of Holy Week went after the Octave of Easter.
inline constexpr int FIRST_YEAR_JOSEPH_BEFORE_HOLY_WEEK = 2008;
// Until the Congregation's decree of 22 April 1990 a solemnity on a Sunday
// of Advent, Lent or Easter was kept on the Saturday before (Universal Norms
// of 1969, no. 5); after it, on the Monday, as the Norms read now. No such
// solemnity fell between the decree and the end of 1990.
inline constexpr int LAST_YEAR_SUNDAY_SOLEMNITY_ON_SATURDAY = 1990;

// Whether a celebration of `level`, the Lord's or not, would keep the day
// of level `other`: a lower level; of the same, the Lord's before another.
constexpr bool outranks(day_level level, bool of_the_lord, day_level other,
                        bool other_of_the_lord) noexcept {
    return level < other || (level == other && of_the_lord && !other_of_the_lord);
}

// How a solemnity's own day impedes it.
enum class impediment { none, higher_day, lords_solemnity };

constexpr impediment impediment_on(const celebration_year& in, std::size_t solemnity,
                                   int day) noexcept {
    const placed_record& placed = in.placed[solemnity];
    const day_level level = placed.level;
    const bool lords = placed.record->of_the_lord;
    const time_place time = time_place_on(in, day);
    if (time.level < level) {
        return impediment::higher_day;
    }
    // Of the Proper of Time's solemnities of that level, every one is the Lord's.
    impediment found =
        time.level == level && !lords ? impediment::lords_solemnity : impediment::none;
    for (std::size_t i = in.day_start[slot(day)]; i < in.day_start[slot(day) + 1]; ++i) {
        const placed_record& rival = in.placed[i];
        if (i != solemnity && outranks(rival.level, rival.record->of_the_lord, level, lords)) {
            found = rival.level < level ? impediment::higher_day : impediment::lords_solemnity;
        }
    }
    return found;
}

// Whether a solemnity may be moved to `day`: a day not of levels 1..8.
constexpr bool is_free_day(const celebration_year& in, int day) noexcept {
    if (day < 1 || day > days_in_year(in.computed.year) ||
        time_place_on(in, day).level <= day_level::proper_feast) {
        return false;
    }
    for (std::size_t i = in.day_start[slot(day)]; i < in.day_start[slot(day) + 1]; ++i) {
        if (in.placed[i].level <= day_level::proper_feast) {
            return false;
        }
    }
    for (std::size_t i = 0; i < in.moved_count; ++i) {
        if (in.placed[in.moved[i]].kept == day) {
            return false; // a solemnity moved there before
        }
    }
    return true;
}

// The ordinal day the placed solemnity `solemnity`, whose own day is `day`,
// is kept on: that day, or the day it is moved to when a day of higher
// precedence impedes it.
constexpr int kept_day(const celebration_year& in, std::size_t solemnity, int day) noexcept {
    const impediment impeded = impediment_on(in, solemnity, day);
    if (impeded == impediment::none) {
        return day;
    }
    // St. Joseph in Holy Week is kept before it, on the Saturday before Palm
    // Sunday; another solemnity in Holy Week or the Octave of Easter after
    // them, on the Monday after the Second Sunday of Easter. Until 1990, one
    // on a Sunday of Advent, Lent or Easter on the Saturday before.
    const int year = in.computed.year;
    if (year >= FIRST_YEAR_JOSEPH_BEFORE_HOLY_WEEK && in.palm_sunday <= day && day < in.easter &&
        in.placed[solemnity].record->key == JOSEPH_KEY) {
        return in.palm_sunday - 1;
    }
    if (year <= LAST_YEAR_SUNDAY_SOLEMNITY_ON_SATURDAY && impeded == impediment::higher_day &&
        weekday_on(in, day) == SUNDAY && time_place_on(in, day).level == day_level::principal_day &&
        is_free_day(in, day - 1)) {
        return day - 1;
    }
    // A proper solemnity goes to the nearest free day (no. 60), except from
    // a Sunday of Advent, Lent or Easter outside Holy Week and its Octave,
    // which it leaves for the Monday (no. 5).
    const bool proper = in.placed[solemnity].level == day_level::proper_solemnity;
    const bool in_holy_week_or_octave = in.palm_sunday <= day && day <= in.easter + 7;
    if (in_holy_week_or_octave && !proper) {
        return in.easter + 8;
    }
    // Two solemnities on one day: the saint's goes to the day before, or,
    // where that is taken, to the nearest free day; of two as near, the
    // earlier.
    const bool sunday_of_season =
        weekday_on(in, day) == SUNDAY && time_place_on(in, day).level == day_level::principal_day;
    if (impeded == impediment::lords_solemnity ||
        (proper && (in_holy_week_or_octave || !sunday_of_season))) {
        for (int distance = 1; distance <= 16; ++distance) {
            if (is_free_day(in, day - distance)) {
                return day - distance;
            }
            if (is_free_day(in, day + distance)) {
                return day + distance;
            }
        }
        return day;
    }
    // A solemnity impeded by a Sunday or a principal day: the next free day.
    for (int later = day + 1; later < day + 8; ++later) {
        if (is_free_day(in, later)) {
            return later;
        }
    }
    return day;
}

// A key's bit among 256, so that a key that no calendar below has is told
// apart without comparing it with theirs.
struct key_bits {
    std::array<std::uint64_t, 4> words;

    static constexpr std::size_t bit_of(std::string_view key) noexcept {
        return (key.size() * 31 + static_cast<unsigned char>(key.front()) * 7 +
                static_cast<unsigned char>(key.back()) * 3 +
                static_cast<unsigned char>(key[key.size() / 2])) %
               256;
    }
    constexpr void add(std::string_view key) noexcept {
        words[bit_of(key) / 64] |= std::uint64_t{1} << (bit_of(key) % 64);
    }
    [[nodiscard]] constexpr bool may_have(std::string_view key) const noexcept {
        return (words[bit_of(key) / 64] >> (bit_of(key) % 64) & 1U) != 0;
    }
};

// Whether record `record` of `calendar` is kept in `year`: in its years, and
// no calendar below `calendar` up to `leaf` keeps a record of its key then
// (`below_keys` holding the bits of their keys).
constexpr bool in_force(const celebration_record& record, const calendar_layer& calendar,
                        const calendar_layer& leaf, int year, const key_bits& below_keys) noexcept {
    if (year < record.first_year || year > record.last_year) {
        return false;
    }
    if (calendar.depth == leaf.depth || !below_keys.may_have(record.key)) {
        return true;
    }
    for (const calendar_layer* below = &leaf; below->depth > calendar.depth;
         below = below->parent) {
        for (const celebration_record& other : below->records) {
            if (other.key.size() == record.key.size() && other.key == record.key &&
                other.first_year <= year && year <= other.last_year) {
                return false;
            }
        }
    }
    return true;
}

// Places every record of `calendar` and its parents kept in the year on its
// own day, those of fixed dates first, each calendar's after its parent's
// and in its own order, then moves the solemnities that are impeded.
// Precondition: in.computed.year >= FIRST_CELEBRATION_YEAR.
constexpr void place_records(celebration_year& in, const calendar_layer& calendar) noexcept {
    const int year = in.computed.year;
    std::array<const calendar_layer*, 8> chain{};
    std::array<key_bits, 8> below_keys{}; // of the calendars below each
    std::size_t depth = 0;
    for (const calendar_layer* layer = &calendar; depth < chain.size(); layer = layer->parent) {
        if (depth > 0) {
            below_keys[depth] = below_keys[depth - 1];
            for (const celebration_record& record : chain[depth - 1]->records) {
                below_keys[depth].add(record.key);
            }
        }
        chain[depth++] = layer;
        if (layer->depth == 0) {
            break;
        }
    }
    // Each record's own day, then a counting sort by day that keeps the order.
    std::array<placed_record, MOST_PLACED> found{};
    std::size_t count = 0;
    std::array<std::uint16_t, MOST_DAYS + 2> per_day{};
    for (const bool fixed : {true, false}) {
        for (std::size_t at = depth; at-- > 0;) {
            const calendar_layer& layer = *chain[at];
            for (const celebration_record& record : layer.records) {
                const bool of_fixed_date = record.date.rule == date_rule::fixed;
                if (of_fixed_date != fixed || count == found.size() ||
                    !in_force(record, layer, calendar, year, below_keys[at])) {
                    continue;
                }
                const int day = record_day(in, record);
                if (day < 1 || day > MOST_DAYS) {
                    continue;
                }
                found[count++] = {&record, static_cast<std::int16_t>(day),
                                  static_cast<std::int16_t>(day), level_of(record, layer.proper)};
                ++per_day[slot(day) + 1];
            }
        }
    }
    for (std::size_t day = 1; day < per_day.size(); ++day) {
        in.day_start[day] = static_cast<std::uint16_t>(in.day_start[day - 1] + per_day[day]);
    }
    std::array<std::uint16_t, MOST_DAYS + 2> next = in.day_start;
    for (std::size_t i = 0; i < count; ++i) {
        in.placed[next[slot(found[i].day)]++] = found[i];
    }
    in.placed_count = count;
    // The General Calendar's solemnities first, so that a proper one moved
    // finds the days they are moved to taken.
    for (const bool proper : {false, true}) {
        for (std::size_t i = 0; i < count; ++i) {
            placed_record& placed = in.placed[i];
            if (placed.record->rank != celebration_rank::solemnity ||
                (placed.level == day_level::proper_solemnity) != proper) {
                continue;
            }
            placed.kept = static_cast<std::int16_t>(kept_day(in, i, placed.day));
            if (placed.kept != placed.day && in.moved_count < in.moved.size()) {
                in.moved[in.moved_count++] = static_cast<std::uint16_t>(i);
            }
        }
    }
}

// The year of `computed` in `calendar`, with its season bounds `bounds`,
// every record placed once, transfers done.
// Precondition: computed.year >= FIRST_CELEBRATION_YEAR.
constexpr celebration_year celebration_year_of(const feast_year& computed,
                                               const liturgical_calendar& calendar,
                                               const season_bounds& bounds) noexcept {
    celebration_year in = unplaced_year_of(computed, calendar.ascension, bounds);
    place_records(in, *calendar.layer);
    return in;
}

// Room for the records of one day: its own and those moved onto it, a
// proper calendar's among them.
inline constexpr std::size_t MOST_RECORDS_A_DAY = 32;

// The most records a day of `calendar` (and its parents) can have: those of
// its busiest fixed date, every record of a moving date and every solemnity,
// which may be moved onto it.
constexpr std::size_t most_records_a_day(const calendar_layer& calendar) noexcept {
    std::size_t moving = 0;
    std::array<std::size_t, 13 * 32> on_date{};
    for (const calendar_layer* layer = &calendar;; layer = layer->parent) {
        for (const celebration_record& record : layer->records) {
            if (record.date.rule != date_rule::fixed ||
                record.rank == celebration_rank::solemnity) {
                ++moving;
            } else {
                ++on_date[slot(record.date.month * 32 + record.date.day)];
            }
        }
        if (layer->depth == 0) {
            break;
        }
    }
    std::size_t most_fixed = 0;
    for (const std::size_t count : on_date) {
        most_fixed = count > most_fixed ? count : most_fixed;
    }
    return most_fixed + moving;
}
static_assert(most_records_a_day(UNITED_STATES) <= MOST_RECORDS_A_DAY);

constexpr void offer(const day_celebrations& result, const celebration_record& record,
                     celebration_rank rank) noexcept {
    if (result.optional_count < MOST_OPTIONAL_CELEBRATIONS) {
        put_celebration(result.optional[slot(result.optional_count++)], record, rank);
    }
}

// Writes the celebrations of ordinal day `today` into `result`.
constexpr void celebrations_on(const celebration_year& in, int today,
                               const day_celebrations& result) noexcept {
    const time_place time = time_place_on(in, today);
    result.optional_count = 0;

    // The records on the day, as the year placed them: those of its own but
    // the solemnities moved away, and the solemnities moved onto it.
    std::array<const placed_record*, MOST_RECORDS_A_DAY> found{};
    std::size_t found_count = 0;
    for (std::size_t i = in.day_start[slot(today)];
         i < in.day_start[slot(today) + 1] && found_count < found.size(); ++i) {
        if (in.placed[i].kept == today) {
            found[found_count++] = &in.placed[i];
        }
    }
    for (std::size_t i = 0; i < in.moved_count && found_count < found.size(); ++i) {
        if (in.placed[in.moved[i]].kept == today) {
            found[found_count++] = &in.placed[in.moved[i]];
        }
    }

    // A solemnity or feast that outranks the day is kept, and nothing else.
    day_level kept_level = time.level;
    bool kept_of_the_lord = time.of_the_lord;
    // By their places in `found`, NONE for none.
    int kept = NONE;
    for (std::size_t i = 0; i < found_count; ++i) {
        const placed_record& placed = *found[i];
        if (placed.level <= day_level::proper_feast &&
            outranks(placed.level, placed.record->of_the_lord, kept_level, kept_of_the_lord)) {
            kept = static_cast<int>(i);
            kept_level = placed.level;
            kept_of_the_lord = placed.record->of_the_lord;
        }
    }
    if (kept != NONE) {
        const celebration_record& record = *found[slot(kept)]->record;
        put_celebration(result.kept, record, record.rank);
        return;
    }
    if (time.level <= day_level::proper_feast) {
        put_time_celebration(result.kept, in, time, today);
        return; // memorials give way to Sundays, solemnities and feasts
    }

    // On a privileged weekday, memorials are commemorated.
    if (time.level == day_level::privileged_weekday) {
        put_time_celebration(result.kept, in, time, today);
        for (std::size_t i = 0; i < found_count; ++i) {
            if (found[i]->record->rank != celebration_rank::weekday) {
                offer(result, *found[i]->record, celebration_rank::commemoration);
            }
        }
        return;
    }

    // One obligatory memorial is kept; Mary, Mother of the Church prevails
    // over another; two others are both optional that year.
    int memorials = 0;
    int memorial = NONE;
    for (std::size_t i = 0; i < found_count; ++i) {
        const celebration_record& record = *found[i]->record;
        if (record.rank == celebration_rank::memorial) {
            ++memorials;
            if (memorial == NONE || record.key == MOTHER_OF_THE_CHURCH_KEY) {
                memorial = static_cast<int>(i);
            }
        }
    }
    if (memorials == 1 ||
        (memorials > 1 && found[slot(memorial)]->record->key == MOTHER_OF_THE_CHURCH_KEY)) {
        put_celebration(result.kept, *found[slot(memorial)]->record, celebration_rank::memorial);
        return;
    }
    // A particular day (of prayer) takes the weekday's place; the others are
    // offered.
    int particular = NONE;
    for (std::size_t i = 0; i < found_count; ++i) {
        const celebration_record& record = *found[i]->record;
        if (record.rank == celebration_rank::weekday) {
            particular = static_cast<int>(i);
        } else {
            offer(result, record, celebration_rank::optional_memorial);
        }
    }
    if (particular != NONE) {
        put_celebration(result.kept, *found[slot(particular)]->record, celebration_rank::weekday);
    } else {
        put_time_celebration(result.kept, in, time, today);
    }
    // And on Saturdays in Ordinary Time, the Saturday memorial of Mary.
    if (weekday_on(in, today) == SATURDAY &&
        season_on(in.bounds, day_number_on(in, today)) == liturgical_season::ordinary) {
        offer(result, SATURDAY_OF_MARY, celebration_rank::optional_memorial);
    }
}

// The ordinal day the solemnity of `key` is kept on in the year, or 0 when
// no solemnity of that key is placed.
constexpr int solemnity_kept_on(const celebration_year& in, std::string_view key) noexcept {
    for (std::size_t i = 0; i < in.placed_count; ++i) {
        const placed_record& placed = in.placed[i];
        if (placed.record->rank == celebration_rank::solemnity && placed.record->key == key) {
            return placed.kept;
        }
    }
    return 0;
}

// Where the celebration of `key`, which a report row puts on ordinal day
// `today` whose celebrations are `celebrated`, is kept.
constexpr feast_kept feast_kept_from(const celebration_year& in, const day_celebrations& celebrated,
                                     int today, std::string_view key) noexcept {
    if (celebrated.kept.key == key) {
        return {feast_keeping::here, {}};
    }
    for (int i = 0; i < celebrated.optional_count; ++i) {
        if (celebrated.optional[slot(i)].key == key) {
            return {feast_keeping::offered, {}};
        }
    }
    const int kept = solemnity_kept_on(in, key);
    if (kept > 0 && kept != today) {
        return {feast_keeping::elsewhere, month_day_of(in.computed.year, kept)};
    }
    return {feast_keeping::not_kept, {}};
}

// Whether ordinal day `today` is a holy day of obligation in the United
// States: every Sunday; the Nativity; Mary, Mother of God, the Assumption
// and All Saints, but from 1993 not on a Saturday or a Monday; the
// Immaculate Conception, and from 2024 its Monday when 8 December is a
// Sunday; the Ascension on the day it is kept.
constexpr bool is_holy_day_of_obligation(const celebration_year& in, int today) noexcept;

// Whether ordinal day `today` would be of obligation on any weekday: the
// holy days but the Sundays.
constexpr bool is_holy_day_by_date(const celebration_year& in, int today) noexcept {
    const int year = in.computed.year;
    const int weekday = weekday_on(in, today);
    if (today == in.christmas || today == in.ascension_kept) {
        return true;
    }
    const month_day date = month_day_of(year, today);
    if ((date.month == 1 && date.day == 1) || (date.month == 8 && date.day == 15) ||
        (date.month == 11 && date.day == 1)) {
        return year < 1993 || (weekday != SATURDAY && weekday != MONDAY);
    }
    if (date.month == 12 && date.day == 8) {
        return true;
    }
    return year >= 2024 && date.month == 12 && date.day == 9 && weekday == MONDAY;
}

constexpr bool is_holy_day_of_obligation(const celebration_year& in, int today) noexcept {
    return weekday_on(in, today) == SUNDAY || is_holy_day_by_date(in, today);
}

} // namespace detail

} // namespace orvantide
