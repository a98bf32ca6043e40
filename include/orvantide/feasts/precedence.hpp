// Which celebration a day keeps, and which it offers beside it: the Proper
// of Time's own day, the saints' days of the calendar and the solemnities
// moved when they are impeded, ranked by the Table of Liturgical Days
// (Universal Norms on the Liturgical Year and the Calendar, nos. 59-60), and
// the holy days of obligation of the United States. From 1970 on, the first
// year of the reformed calendar. Header-only and constexpr; nothing here
// allocates, throws or does I/O.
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

// The Table of Liturgical Days, in its order of precedence: of two
// celebrations on one day, the one of the lower level is kept.
enum class day_level : int {
    // I
    paschal_triduum = 1,   // the Triduum and Easter Sunday
    principal_day = 2,     // the Nativity, the Epiphany, the Ascension and Pentecost; the
                           // Sundays of Advent, Lent and Easter; Ash Wednesday; the weekdays
                           // of Holy Week; the days within the Octave of Easter
    general_solemnity = 3, // solemnities of the Lord, of Mary and of the saints of the
                           // General Calendar; All Souls
    proper_solemnity = 4,  // proper solemnities
    // II
    feast_of_the_lord = 5,  // feasts of the Lord in the General Calendar
    sunday = 6,             // the Sundays of Christmas Time and in Ordinary Time
    general_feast = 7,      // feasts of Mary and of the saints in the General Calendar
    proper_feast = 8,       // proper feasts
    privileged_weekday = 9, // 17..24 December, the Octave of Christmas, the weekdays of Lent
    // III
    general_memorial = 10,  // obligatory memorials of the General Calendar
    proper_memorial = 11,   // proper obligatory memorials
    optional_memorial = 12, // optional memorials
    weekday = 13,           // every other weekday
};

// A celebration's level in the Table.
[[nodiscard]] constexpr day_level level_of(const celebration_record& record) noexcept {
    const bool proper = record.calendar != proper_calendar::general;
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

// Room for a celebration's key or title, in bytes of UTF-8.
inline constexpr std::size_t MOST_CELEBRATION_TEXT = 96;

// A key or title, held by value: the Proper of Time's are put together for
// the day ("Tuesday of the Second Week of Advent").
struct celebration_text {
    std::array<char, MOST_CELEBRATION_TEXT> chars{};
    std::size_t size = 0;

    [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars.data(), size}; }
    constexpr operator std::string_view() const noexcept { return view(); }
    friend constexpr bool operator==(const celebration_text& text,
                                     std::string_view other) noexcept {
        return text.view() == other;
    }
};

// A celebration of one day.
struct celebration {
    celebration_text key;
    celebration_text title;
    celebration_rank rank;
    liturgical_color color;
};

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

struct feast_kept {
    feast_keeping keeping;
    month_day on; // the day it is kept on, when elsewhere
};

namespace detail {

inline constexpr std::size_t CELEBRATION_COUNT = std::size(calendar_words::CELEBRATIONS);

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

// The table as a calendar must be: keys in snake_case; fixed dates real days
// in calendar order; the years of one key and calendar never overlapping; a
// proper record of a general key kept at most once at a time; titles that fit.
constexpr bool celebrations_are_well_formed() noexcept {
    int last_date = 0;
    for (std::size_t i = 0; i < CELEBRATION_COUNT; ++i) {
        const celebration_record& record = calendar_words::CELEBRATIONS[i];
        if (!is_key(record.key) || record.key.size() > MOST_CELEBRATION_TEXT ||
            record.title.empty() || record.title.size() > MOST_CELEBRATION_TEXT ||
            record.first_year < FIRST_CELEBRATION_YEAR || record.first_year > record.last_year) {
            return false;
        }
        if (record.date.rule == date_rule::fixed ||
            record.date.rule == date_rule::fixed_off_sunday) {
            const int date = record.date.month * 32 + record.date.day;
            if (record.date.month < 1 || record.date.month > 12 ||
                !is_civil_date(2000, record.date.month, record.date.day) || date < last_date) {
                return false;
            }
            last_date = date;
        }
        for (std::size_t j = i + 1; j < CELEBRATION_COUNT; ++j) {
            const celebration_record& other = calendar_words::CELEBRATIONS[j];
            if (other.key.size() == record.key.size() && other.calendar == record.calendar &&
                other.key == record.key && other.first_year <= record.last_year &&
                record.first_year <= other.last_year) {
                return false;
            }
        }
    }
    return true;
}
static_assert(celebrations_are_well_formed());

// For each record of the General Calendar, the proper records of its key
// (one for each of their eras), which take its place in their years.
inline constexpr std::size_t MOST_PROPER_ERAS = 2;
struct proper_eras {
    std::array<std::uint16_t, MOST_PROPER_ERAS> records;
    std::size_t count;
};
constexpr std::array<proper_eras, CELEBRATION_COUNT> proper_records() noexcept {
    const auto& table = calendar_words::CELEBRATIONS;
    std::array<proper_eras, CELEBRATION_COUNT> proper{};
    for (std::size_t i = 0; i < CELEBRATION_COUNT; ++i) {
        for (std::size_t j = 0;
             j < CELEBRATION_COUNT && table[i].calendar == proper_calendar::general; ++j) {
            if (table[j].calendar != proper_calendar::general && table[j].key == table[i].key) {
                // More eras than room do not compile.
                proper[i].records.at(proper[i].count++) = static_cast<std::uint16_t>(j);
            }
        }
    }
    return proper;
}
inline constexpr std::array<proper_eras, CELEBRATION_COUNT> PROPER_RECORDS = proper_records();

// Whether record `i` is kept in `year`, in the calendar of the United States.
constexpr bool in_force(std::size_t i, int year) noexcept {
    const celebration_record& record = CELEBRATIONS[i];
    if (year < record.first_year || year > record.last_year) {
        return false;
    }
    const proper_eras& proper = PROPER_RECORDS[i];
    for (std::size_t k = 0; k < proper.count; ++k) {
        const celebration_record& instead = CELEBRATIONS[proper.records[k]];
        if (instead.first_year <= year && year <= instead.last_year) {
            return false;
        }
    }
    return true;
}

// The records of fixed date, by date: those of month m and day d are
// FIXED_RECORDS[FIXED_START[m * 32 + d]] up to FIXED_START[m * 32 + d + 1];
// the others, of dates that move, in MOVING_RECORDS.
inline constexpr std::size_t DATE_SLOTS = 13 * 32;
struct date_index {
    std::array<std::uint16_t, DATE_SLOTS + 1> start;
    std::array<std::uint16_t, CELEBRATION_COUNT> fixed;
    std::array<std::uint16_t, CELEBRATION_COUNT> moving;
    std::size_t moving_count;
    std::array<std::uint16_t, CELEBRATION_COUNT> solemnities; // of either kind
    std::size_t solemnity_count;
};
constexpr date_index make_date_index() noexcept {
    date_index index{};
    std::size_t fixed = 0;
    for (std::size_t i = 0; i < CELEBRATION_COUNT; ++i) {
        const celebration_record& record = CELEBRATIONS[i];
        if (record.rank == celebration_rank::solemnity) {
            index.solemnities[index.solemnity_count++] = static_cast<std::uint16_t>(i);
        }
        if (record.date.rule != date_rule::fixed) {
            index.moving[index.moving_count++] = static_cast<std::uint16_t>(i);
            continue;
        }
        // In calendar order, so that each date's records follow one another.
        const std::size_t date = slot(record.date.month * 32 + record.date.day);
        for (std::size_t later = date + 1; later <= DATE_SLOTS; ++later) {
            ++index.start[later];
        }
        index.fixed[fixed++] = static_cast<std::uint16_t>(i);
    }
    return index;
}
inline constexpr date_index DATE_INDEX = make_date_index();

// A year seen from its days: ordinal days (1 on 1 January) of the Proper of
// Time's bounds, and of the other rows the Proper of Time's titles hang on.
// From 1970 on, so every year is Gregorian and whole.
inline constexpr std::size_t MOVING_COUNT = DATE_INDEX.moving_count;
inline constexpr std::size_t SOLEMNITY_COUNT = DATE_INDEX.solemnity_count;

struct celebration_year {
    feast_year computed;
    ascension_day ascension;
    int first;        // the day number of 31 December before the year
    int jan1_weekday; // of 1 January
    int easter;       // ordinal days from here on
    int ash_wednesday;
    int palm_sunday;
    int holy_thursday;
    int good_friday;
    int pentecost;
    int trinity;
    int corpus_christi;
    int christmas;
    int epiphany;
    int baptism;
    int holy_family;
    int ascension_kept;
    season_bounds bounds;
    // Placed once for the year: the ordinal day of each record of a moving
    // date (DATE_INDEX.moving's order) and of each solemnity
    // (DATE_INDEX.solemnities'), 0 where it is not in force, and the day each
    // solemnity is kept on.
    std::array<int, MOVING_COUNT> moving_day;
    std::array<int, SOLEMNITY_COUNT> solemnity_day;
    std::array<int, SOLEMNITY_COUNT> solemnity_kept;
};

// The year's days, its records not yet placed.
constexpr celebration_year unplaced_year_of(const feast_year& computed, ascension_day ascension,
                                            const season_bounds& bounds) noexcept {
    const int year = computed.year;
    const int first = day_number(year, 1, 1) - 1;
    const auto ordinal = [&](feast_row row) {
        const month_day date = computed.rows[slot(row)];
        return day_of_year(year, date.month, date.day);
    };
    const int easter = bounds.easter - first;
    return {
        computed,
        ascension,
        first,
        weekday_of(year, 1, 1),
        easter,
        bounds.ash_wednesday - first,
        bounds.palm_sunday - first,
        bounds.holy_thursday - first,
        bounds.good_friday - first,
        bounds.pentecost - first,
        bounds.trinity - first,
        bounds.corpus_christi - first,
        bounds.christmas - first,
        ordinal(ROW_EPIPHANY),
        bounds.baptism - first,
        ordinal(ROW_HOLY_FAMILY),
        ascension == ascension_day::sunday ? easter + ASCENSION_SUNDAY_DAYS_AFTER_EASTER
                                           : ordinal(ROW_ASCENSION_THURSDAY),
        bounds,
        {},
        {},
        {},
    };
}

constexpr int weekday_on(const celebration_year& in, int ordinal) noexcept {
    return (in.jan1_weekday + ordinal - 1) % 7;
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
    case date_rule::days_after_easter:
        return in.easter + record.date.day;
    case date_rule::fourth_thursday_of_november: {
        const int first = day_of_year(year, 11, 1);
        return first + (4 - weekday_on(in, first) + 7) % 7 + 21;
    }
    }
    return 0;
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

// A day of the Proper of Time, with its level.
struct time_day {
    celebration value;
    day_level level;
};

constexpr time_day named_day(std::string_view key, std::string_view title, celebration_rank rank,
                             liturgical_color color, day_level level) noexcept {
    return {{text_of(key), text_of(title), rank, color}, level};
}

// The Proper of Time's celebration of ordinal day `today`.
constexpr time_day proper_of_time_day(const celebration_year& in, int today) noexcept {
    using rank = celebration_rank;
    using color = liturgical_color;
    using level = day_level;
    const int year = in.computed.year;
    const int day_number = in.first + today;
    const month_day date = month_day_of(year, today);
    const int weekday = weekday_on(in, today);
    const auto wd = slot(weekday);
    const bool on_sunday = weekday == SUNDAY;
    const liturgical_season season = season_on(in.bounds, day_number);
    const int week = week_on(in.bounds, season, day_number, weekday);
    const auto nth = ORDINAL_WORDS[slot(week < 0 ? 0 : week)];
    const std::string_view sunday =
        on_sunday ? sunday_name(in.computed, in.bounds, season, week, day_number, in.ascension)
                  : std::string_view{};

    switch (season) {
    case liturgical_season::triduum:
        if (today == in.holy_thursday) {
            return named_day("holy_thursday", "Holy Thursday", rank::triduum, color::white,
                             level::paschal_triduum);
        }
        if (today == in.good_friday) {
            return named_day("good_friday", "Friday of the Passion of the Lord (Good Friday)",
                             rank::triduum, color::red, level::paschal_triduum);
        }
        return named_day("holy_saturday", "Holy Saturday", rank::triduum, color::none,
                         level::paschal_triduum);
    case liturgical_season::easter:
        if (today == in.easter) {
            return named_day("easter_sunday", EASTER_SUNDAY_NAMES[1], rank::triduum, color::white,
                             level::paschal_triduum);
        }
        if (today < in.easter + 7) {
            return {{text_of("easter_octave_", WEEKDAY_KEYS[wd]),
                     text_of(WEEKDAY_NAMES[wd], " within the Octave of Easter"), rank::solemnity,
                     color::white},
                    level::principal_day};
        }
        if (today == in.ascension_kept) {
            return named_day("ascension_of_the_lord", ASCENSION_NAME, rank::solemnity, color::white,
                             level::principal_day);
        }
        if (today == in.pentecost) {
            return named_day("pentecost_sunday", PENTECOST_NAME, rank::solemnity, color::red,
                             level::principal_day);
        }
        if (on_sunday) {
            return {
                {text_of("easter_", week, "_sunday"), text_of(sunday), rank::sunday, color::white},
                level::principal_day};
        }
        return {{text_of("easter_", week, "_", WEEKDAY_KEYS[wd]),
                 text_of(WEEKDAY_NAMES[wd], " of the ", nth, " Week of Easter"), rank::weekday,
                 color::white},
                level::weekday};
    case liturgical_season::lent:
        if (today == in.ash_wednesday) {
            return named_day("ash_wednesday", "Ash Wednesday", rank::weekday, color::violet,
                             level::principal_day);
        }
        if (week == 0) {
            return {{text_of(WEEKDAY_KEYS[wd], "_after_ash_wednesday"),
                     text_of(WEEKDAY_NAMES[wd], " after Ash Wednesday"), rank::weekday,
                     color::violet},
                    level::privileged_weekday};
        }
        if (on_sunday) {
            if (week == 6) {
                return named_day("palm_sunday", sunday, rank::sunday, color::red,
                                 level::principal_day);
            }
            return {{text_of("lent_", week, "_sunday"), text_of(sunday), rank::sunday,
                     week == 4 ? color::rose : color::violet},
                    level::principal_day};
        }
        if (week == 6) {
            return {{text_of("holy_week_", WEEKDAY_KEYS[wd]),
                     text_of(WEEKDAY_NAMES[wd], " of Holy Week"), rank::weekday, color::violet},
                    level::principal_day};
        }
        return {{text_of("lent_", week, "_", WEEKDAY_KEYS[wd]),
                 text_of(WEEKDAY_NAMES[wd], " of the ", nth, " Week of Lent"), rank::weekday,
                 color::violet},
                level::privileged_weekday};
    case liturgical_season::advent:
        if (on_sunday) {
            return {{text_of("advent_", week, "_sunday"), text_of(sunday), rank::sunday,
                     week == 3 ? color::rose : color::violet},
                    level::principal_day};
        }
        if (date.month == 12 && date.day >= 17) {
            return {{text_of("advent_december_", date.day), text_of(MONTH_NAMES[12], " ", date.day),
                     rank::weekday, color::violet},
                    level::privileged_weekday};
        }
        return {{text_of("advent_", week, "_", WEEKDAY_KEYS[wd]),
                 text_of(WEEKDAY_NAMES[wd], " of the ", nth, " Week of Advent"), rank::weekday,
                 color::violet},
                level::weekday};
    case liturgical_season::christmas:
        if (today == in.christmas) {
            return named_day("nativity_of_the_lord", NATIVITY_NAME, rank::solemnity, color::white,
                             level::principal_day);
        }
        if (today == in.holy_family) {
            return named_day("holy_family", HOLY_FAMILY_NAME, rank::feast, color::white,
                             level::feast_of_the_lord);
        }
        if (date.month == 12) {
            const int octave_day = date.day - 24;
            return {{text_of("christmas_octave_day_", octave_day),
                     text_of("The ", ORDINAL_WORDS[slot(octave_day)],
                             " Day within the Octave of the Nativity of the Lord"),
                     rank::weekday, color::white},
                    level::privileged_weekday};
        }
        if (today == 1) {
            return named_day("mary_mother_of_god", MOTHER_OF_GOD_NAME, rank::solemnity,
                             color::white, level::general_solemnity);
        }
        if (today == in.epiphany) {
            return named_day("epiphany_of_the_lord", EPIPHANY_NAME, rank::solemnity, color::white,
                             level::principal_day);
        }
        if (today == in.baptism) {
            return named_day("baptism_of_the_lord", BAPTISM_NAME, rank::feast, color::white,
                             level::feast_of_the_lord);
        }
        if (today < in.epiphany) {
            return {{text_of("christmas_january_", date.day),
                     text_of(MONTH_NAMES[1], " ", date.day), rank::weekday, color::white},
                    level::weekday};
        }
        return {{text_of(WEEKDAY_KEYS[wd], "_after_epiphany"),
                 text_of(WEEKDAY_NAMES[wd], " after Epiphany"), rank::weekday, color::white},
                level::weekday};
    case liturgical_season::ordinary:
        break;
    }
    if (on_sunday) {
        if (today == in.trinity) {
            return named_day("most_holy_trinity", TRINITY_NAME, rank::solemnity, color::white,
                             level::general_solemnity);
        }
        if (today == in.corpus_christi) {
            return named_day("most_holy_body_and_blood_of_christ", CORPUS_CHRISTI_NAME,
                             rank::solemnity, color::white, level::general_solemnity);
        }
        if (week == LAST_ORDINARY_WEEK) {
            return named_day("christ_the_king", sunday, rank::solemnity, color::white,
                             level::general_solemnity);
        }
        return {{text_of("ordinary_time_", week, "_sunday"), text_of(sunday), rank::sunday,
                 color::green},
                level::sunday};
    }
    return {{text_of("ordinary_time_", week, "_", WEEKDAY_KEYS[wd]),
             text_of(WEEKDAY_NAMES[wd], " of the ", nth, " Week in Ordinary Time"), rank::weekday,
             color::green},
            level::weekday};
}

constexpr celebration celebration_of(const celebration_record& record,
                                     celebration_rank rank) noexcept {
    return {text_of(record.key), text_of(record.title), rank, record.color};
}

// The two celebrations whose meetings the norms settle by name.
inline constexpr std::string_view JOSEPH_KEY = "joseph_spouse_of_mary";
// From the Congregation's notification of 2008 on, St. Joseph in Holy Week
// is kept on the Saturday before Palm Sunday; before, a solemnity impeded by
// a weekday of Holy Week went after the Octave of Easter.
inline constexpr int FIRST_YEAR_JOSEPH_BEFORE_HOLY_WEEK = 2008;
// Until the Congregation's decree of 22 April 1990 a solemnity on a Sunday
// of Advent, Lent or Easter was kept on the Saturday before (Universal Norms
// of 1969, no. 5); after it, on the Monday, as the Norms read now. No such
// solemnity fell between the decree and the end of 1990.
inline constexpr int LAST_YEAR_SUNDAY_SOLEMNITY_ON_SATURDAY = 1990;
inline constexpr std::string_view MOTHER_OF_THE_CHURCH_KEY = "mary_mother_of_the_church";

// Whether `record` would keep the day of level `other` and of the Lord or not:
// a lower level; of the same, the Lord's celebration before another.
constexpr bool outranks(day_level level, bool of_the_lord, day_level other,
                        bool other_of_the_lord) noexcept {
    return level < other || (level == other && of_the_lord && !other_of_the_lord);
}

// Calls `each(index)` for every record in force whose own date is `today`.
template <class Each>
constexpr void for_records_on(const celebration_year& in, int today, Each each) noexcept {
    const month_day date = month_day_of(in.computed.year, today);
    const std::size_t at = slot(date.month * 32 + date.day);
    for (std::size_t i = DATE_INDEX.start[at]; i < DATE_INDEX.start[at + 1]; ++i) {
        if (in_force(DATE_INDEX.fixed[i], in.computed.year)) {
            each(static_cast<std::size_t>(DATE_INDEX.fixed[i]));
        }
    }
    for (std::size_t i = 0; i < DATE_INDEX.moving_count; ++i) {
        const std::size_t record = DATE_INDEX.moving[i];
        if (in_force(record, in.computed.year) && record_day(in, CELEBRATIONS[record]) == today) {
            each(record);
        }
    }
}

// How a solemnity's own day impedes it.
enum class impediment { none, higher_day, lords_solemnity };

constexpr impediment impediment_on(const celebration_year& in, std::size_t solemnity,
                                   int day) noexcept {
    const celebration_record& record = CELEBRATIONS[solemnity];
    const day_level level = level_of(record);
    const time_day time = proper_of_time_day(in, day);
    if (time.level < level) {
        return impediment::higher_day;
    }
    // Of the Proper of Time's solemnities of that level, every one is the Lord's.
    impediment found =
        time.level == level && !record.of_the_lord ? impediment::lords_solemnity : impediment::none;
    for_records_on(in, day, [&](std::size_t other) {
        const celebration_record& rival = CELEBRATIONS[other];
        if (other != solemnity &&
            outranks(level_of(rival), rival.of_the_lord, level, record.of_the_lord)) {
            found = level_of(rival) < level ? impediment::higher_day : impediment::lords_solemnity;
        }
    });
    return found;
}

// Whether a solemnity may be moved to `day`: a day not of levels 1..8.
constexpr bool is_free_day(const celebration_year& in, int day) noexcept {
    if (day < 1 || day > days_in_year(in.computed.year) ||
        proper_of_time_day(in, day).level <= day_level::proper_feast) {
        return false;
    }
    bool free = true;
    for_records_on(in, day, [&](std::size_t other) {
        free = free && level_of(CELEBRATIONS[other]) > day_level::proper_feast;
    });
    return free;
}

// The ordinal day the solemnity `solemnity`, whose own day is `day`, is kept
// on: that day, or the day it is moved to when a day of higher precedence
// impedes it.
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
        CELEBRATIONS[solemnity].key == JOSEPH_KEY) {
        return in.palm_sunday - 1;
    }
    if (year <= LAST_YEAR_SUNDAY_SOLEMNITY_ON_SATURDAY && impeded == impediment::higher_day &&
        weekday_on(in, day) == SUNDAY &&
        proper_of_time_day(in, day).level == day_level::principal_day && is_free_day(in, day - 1)) {
        return day - 1;
    }
    if (in.palm_sunday <= day && day <= in.easter + 7) {
        return in.easter + 8;
    }
    // Two solemnities on one day: the saint's goes to the day before, or,
    // where that is taken, to the nearest free day.
    if (impeded == impediment::lords_solemnity) {
        for (int distance = 1; distance < 8; ++distance) {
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

// The year of `computed` with the Ascension on `ascension` and its season
// bounds `bounds`, every record of a moving date and every solemnity placed
// once, transfers done.
// Precondition: computed.year >= FIRST_CELEBRATION_YEAR.
constexpr celebration_year celebration_year_of(const feast_year& computed, ascension_day ascension,
                                               const season_bounds& bounds) noexcept {
    celebration_year in = unplaced_year_of(computed, ascension, bounds);
    for (std::size_t i = 0; i < MOVING_COUNT; ++i) {
        const std::size_t record = DATE_INDEX.moving[i];
        in.moving_day[i] =
            in_force(record, computed.year) ? record_day(in, CELEBRATIONS[record]) : 0;
    }
    for (std::size_t i = 0; i < SOLEMNITY_COUNT; ++i) {
        const std::size_t record = DATE_INDEX.solemnities[i];
        const int own = in_force(record, computed.year) ? record_day(in, CELEBRATIONS[record]) : 0;
        in.solemnity_day[i] = own;
        in.solemnity_kept[i] = own > 0 ? kept_day(in, record, own) : 0;
    }
    return in;
}

// Room for the records of one day: the most of one date, with every record
// of a moving date and every solemnity.
inline constexpr std::size_t MOST_RECORDS_A_DAY = [] {
    std::size_t most = 0;
    for (std::size_t at = 0; at < DATE_SLOTS; ++at) {
        const std::size_t count = DATE_INDEX.start[at + 1] - DATE_INDEX.start[at];
        most = count > most ? count : most;
    }
    return most + MOVING_COUNT + SOLEMNITY_COUNT;
}();

constexpr void offer(const day_celebrations& result, const celebration& offered) noexcept {
    if (result.optional_count < MOST_OPTIONAL_CELEBRATIONS) {
        result.optional[slot(result.optional_count++)] = offered;
    }
}

// Writes the celebrations of ordinal day `today` into `result`.
constexpr void celebrations_on(const celebration_year& in, int today,
                               const day_celebrations& result) noexcept {
    const time_day time = proper_of_time_day(in, today);
    const int year = in.computed.year;

    // The records on the day, as the year placed them: those of its own
    // (but solemnities), and the solemnities kept on it.
    std::array<std::uint16_t, MOST_RECORDS_A_DAY> found{};
    std::size_t found_count = 0;
    const auto add = [&](std::size_t record) {
        if (found_count < found.size()) {
            found[found_count++] = static_cast<std::uint16_t>(record);
        }
    };
    const month_day date = month_day_of(year, today);
    const std::size_t at = slot(date.month * 32 + date.day);
    for (std::size_t i = DATE_INDEX.start[at]; i < DATE_INDEX.start[at + 1]; ++i) {
        const std::size_t record = DATE_INDEX.fixed[i];
        if (CELEBRATIONS[record].rank != celebration_rank::solemnity && in_force(record, year)) {
            add(record);
        }
    }
    for (std::size_t i = 0; i < MOVING_COUNT; ++i) {
        const std::size_t record = DATE_INDEX.moving[i];
        if (in.moving_day[i] == today && CELEBRATIONS[record].rank != celebration_rank::solemnity) {
            add(record);
        }
    }
    for (std::size_t i = 0; i < SOLEMNITY_COUNT; ++i) {
        if (in.solemnity_kept[i] == today) {
            add(DATE_INDEX.solemnities[i]);
        }
    }

    // A solemnity or feast that outranks the day is kept, and nothing else.
    result.optional_count = 0;
    day_level kept_level = time.level;
    bool kept_of_the_lord = time.value.rank == celebration_rank::solemnity ||
                            time.value.rank == celebration_rank::feast;
    const celebration_record* kept = nullptr;
    for (std::size_t i = 0; i < found_count; ++i) {
        const celebration_record& record = CELEBRATIONS[found[i]];
        const day_level level = level_of(record);
        if (level <= day_level::proper_feast &&
            outranks(level, record.of_the_lord, kept_level, kept_of_the_lord)) {
            kept = &record;
            kept_level = level;
            kept_of_the_lord = record.of_the_lord;
        }
    }
    if (kept != nullptr) {
        result.kept = celebration_of(*kept, kept->rank);
        return;
    }
    result.kept = time.value;
    if (time.level <= day_level::proper_feast) {
        return; // memorials give way to Sundays, solemnities and feasts
    }

    // On a privileged weekday, memorials are commemorated.
    if (time.level == day_level::privileged_weekday) {
        for (std::size_t i = 0; i < found_count; ++i) {
            if (CELEBRATIONS[found[i]].rank != celebration_rank::weekday) {
                offer(result,
                      celebration_of(CELEBRATIONS[found[i]], celebration_rank::commemoration));
            }
        }
        return;
    }

    // One obligatory memorial is kept; Mary, Mother of the Church prevails
    // over another; two others are both optional that year.
    int memorials = 0;
    const celebration_record* memorial = nullptr;
    for (std::size_t i = 0; i < found_count; ++i) {
        const celebration_record& record = CELEBRATIONS[found[i]];
        if (record.rank == celebration_rank::memorial) {
            ++memorials;
            if (memorial == nullptr || record.key == MOTHER_OF_THE_CHURCH_KEY) {
                memorial = &record;
            }
        }
    }
    if (memorials == 1 || (memorials > 1 && memorial->key == MOTHER_OF_THE_CHURCH_KEY)) {
        result.kept = celebration_of(*memorial, celebration_rank::memorial);
        return;
    }
    // A particular day (of prayer) takes the weekday's place; the others are
    // offered.
    for (std::size_t i = 0; i < found_count; ++i) {
        const celebration_record& record = CELEBRATIONS[found[i]];
        if (record.rank == celebration_rank::weekday) {
            result.kept = celebration_of(record, celebration_rank::weekday);
        } else {
            offer(result, celebration_of(record, celebration_rank::optional_memorial));
        }
    }
    // And on Saturdays in Ordinary Time, the Saturday memorial of Mary.
    if (weekday_on(in, today) == SATURDAY &&
        season_on(in.bounds, in.first + today) == liturgical_season::ordinary) {
        offer(result, celebration_of(SATURDAY_OF_MARY, celebration_rank::optional_memorial));
    }
    return;
}

// The ordinal day the solemnity of `key` is kept on in the year, or 0 when
// no solemnity of that key is in force.
constexpr int solemnity_kept_on(const celebration_year& in, std::string_view key) noexcept {
    for (std::size_t i = 0; i < SOLEMNITY_COUNT; ++i) {
        if (in.solemnity_day[i] > 0 && CELEBRATIONS[DATE_INDEX.solemnities[i]].key == key) {
            return in.solemnity_kept[i];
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
constexpr bool is_holy_day_of_obligation(const celebration_year& in, int today) noexcept {
    const int year = in.computed.year;
    const int weekday = weekday_on(in, today);
    if (weekday == SUNDAY || today == in.christmas || today == in.ascension_kept) {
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

} // namespace detail

} // namespace orvantide
