// A parish's or a diocese's own calendar: its proper solemnities, feasts and
// memorials (the Table of Liturgical Days, I.4, II.8 and III.11-12), as a
// calendar over a diocese's, built one celebration at a time from what a
// reader of a file or an object finds, with every value checked. A record
// of a key the calendars below have takes that record's place in its years.
// Header-only and constexpr; nothing here allocates, throws or does I/O.
#pragma once

#include "celebrations.hpp"
#include "dioceses.hpp"
#include "precedence.hpp"
#include "proper_of_time.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvantide {

// What a proper celebration is, which sets its rank (and, the calendar being
// proper, its level).
enum class proper_kind {
    title_of_church,         // I.4: the title of one's own church
    dedication_of_church,    // I.4: the dedication and its anniversary
    patron_of_place,         // I.4: the principal patron of the place, town or city
    patron_of_diocese,       // II.8: the principal patron of the diocese
    dedication_of_cathedral, // II.8: the anniversary of the cathedral's dedication
    patron_of_region,        // II.8: of the region or province, the nation, a territory
    memorial,                // III.11
    optional_memorial,       // III.12
};

struct proper_kind_record {
    std::string_view key;
    celebration_rank rank;
};

inline constexpr std::array<proper_kind_record, 8> PROPER_KINDS{{
    {"title_of_church", celebration_rank::solemnity},
    {"dedication_of_church", celebration_rank::solemnity},
    {"patron_of_place", celebration_rank::solemnity},
    {"patron_of_diocese", celebration_rank::feast},
    {"dedication_of_cathedral", celebration_rank::feast},
    {"patron_of_region", celebration_rank::feast},
    {"memorial", celebration_rank::memorial},
    {"optional_memorial", celebration_rank::optional_memorial},
}};
static_assert(PROPER_KINDS.size() == static_cast<std::size_t>(proper_kind::optional_memorial) + 1);
inline constexpr auto PROPER_KIND_KEYS = [] {
    std::array<std::string_view, PROPER_KINDS.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = PROPER_KINDS[i].key;
    }
    return keys;
}();

// The fields a proper calendar is read from, in the order the format
// documents them: the calendar's own, then each celebration's.
enum class proper_field {
    name,
    diocese,
    celebration,
    key,
    title,
    kind,
    date,
    color,
    first_year,
    last_year
};
inline constexpr std::array<std::string_view, 10> PROPER_FIELD_NAMES{
    "name", "diocese", "celebration", "key",        "title",
    "kind", "date",    "color",       "first_year", "last_year"};
static_assert(PROPER_FIELD_NAMES.size() == static_cast<std::size_t>(proper_field::last_year) + 1);

// The most celebrations a proper calendar holds, and the most of them that
// are solemnities (each of which a year may move, and have to make room for).
inline constexpr std::size_t MOST_PROPER_CELEBRATIONS = 32;
inline constexpr std::size_t MOST_PROPER_SOLEMNITIES = 8;

// What is wrong with a proper calendar's field, or with the calendar.
enum class proper_fault {
    none,
    unknown_field,         // a field the format does not have
    missing_field,         // a field it must have
    not_text,              // a field of text that is not a string
    not_a_number,          // a year that is not a whole number
    not_a_list,            // `celebration` that is not a list of tables
    not_a_table,           // a celebration that is not a table
    text_not_fit,          // a name or title empty, past the room, or holding a
                           // double quote, a backslash or a control character
    not_a_key,             // a key not in snake_case, or past the room
    key_given_twice,       // a key of two celebrations of the file
    key_of_proper_of_time, // a key the Proper of Time's days have
    unknown_kind,          //
    unknown_color,         //
    not_a_date,            // not MM-DD
    not_a_day,             // MM-DD that is no day of any year
    year_out_of_range,     // a year outside 1..99999
    first_after_last,      // a first_year after its last_year
    unknown_diocese,       //
    too_many_celebrations, // past MOST_PROPER_CELEBRATIONS
    too_many_solemnities,  // past MOST_PROPER_SOLEMNITIES
    too_many_on_one_day,   // past the room for one day's records
};

// What each fault says, after the field it is found in.
inline constexpr std::array<std::string_view, 21> PROPER_FAULT_TEXTS{
    "",
    "is not a field of a proper calendar",
    "is missing",
    "must be a string",
    "must be a whole number",
    "must be a list of tables, written [[celebration]]",
    "must be a table",
    "must be text of 1 to 96 bytes without a double quote, a backslash or a control character",
    "must be a key in snake_case: lowercase letters, digits and single underscores, at most 96 "
    "bytes",
    "is the key of another celebration of the file",
    "is the key of a day of the Proper of Time, which a proper calendar does not replace",
    "is not a kind: title_of_church, dedication_of_church, patron_of_place, patron_of_diocese, "
    "dedication_of_cathedral, patron_of_region, memorial or optional_memorial",
    "is not a colour: white, red, green, violet or rose",
    "is not a date MM-DD",
    "is not a day of the year",
    "must be a year from 1 to 99999",
    "is after last_year",
    "is not a diocese",
    "is one celebration more than the 32 a proper calendar holds",
    "is one solemnity more than the 8 a proper calendar holds",
    "puts more celebrations on one day than a day holds",
};
static_assert(PROPER_FAULT_TEXTS.size() ==
              static_cast<std::size_t>(proper_fault::too_many_on_one_day) + 1);
static_assert(MOST_CELEBRATION_TEXT == 96 && MOST_PROPER_CELEBRATIONS == 32 &&
              MOST_PROPER_SOLEMNITIES == 8); // as the texts say

// A proper calendar: its name, the diocese it is over (NONE for the
// calendar of the United States) and its celebrations, with their texts held
// here. Not copied, since its layer and records see its own texts: a reader
// fills one in place.
struct proper_calendar {
    celebration_text name;
    int diocese = detail::NONE;
    std::size_t count = 0;
    std::array<celebration_text, MOST_PROPER_CELEBRATIONS> keys{};
    std::array<celebration_text, MOST_PROPER_CELEBRATIONS> titles{};
    std::array<celebration_record, MOST_PROPER_CELEBRATIONS> records{};
    calendar_layer layer{"proper_calendar", &UNITED_STATES, {}, true, 1 + UNITED_STATES.depth};

    constexpr proper_calendar() noexcept = default;
    proper_calendar(const proper_calendar&) = delete;
    proper_calendar& operator=(const proper_calendar&) = delete;
};

// Empties the calendar, to be filled again.
constexpr void clear(proper_calendar& calendar) noexcept {
    calendar.name = {};
    calendar.diocese = detail::NONE;
    calendar.count = 0;
    calendar.layer.records = {};
}

// One celebration as a reader finds it: its texts, and its years where given.
struct proper_celebration_fields {
    std::string_view key;
    std::string_view title;
    std::string_view kind;
    std::string_view date;
    std::string_view color;
    bool has_first_year = false;
    long long first_year = 0;
    bool has_last_year = false;
    long long last_year = 0;
};

// A fault and the field it is in.
struct proper_refusal {
    proper_fault fault = proper_fault::none;
    proper_field field = proper_field::name;

    [[nodiscard]] constexpr explicit operator bool() const noexcept {
        return fault != proper_fault::none;
    }
};

namespace detail {

// The place of `word` in `words`, or NONE.
template <class Words>
constexpr int place_of(std::string_view word, const Words& words) noexcept {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == word) {
            return static_cast<int>(i);
        }
    }
    return NONE;
}

// Text a name or title may be: what a JSON string and an iCalendar text
// hold as they are, that fits, without a control character.
constexpr bool is_plain_text(std::string_view text) noexcept {
    if (!is_title(text)) {
        return false;
    }
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

// Whether a day of the Proper of Time, or the Saturday of Mary, has `key`.
constexpr bool is_key_of_proper_of_time(std::string_view key) noexcept {
    for (const celebration_record& day : PROPER_OF_TIME_DAYS) {
        if (day.key == key) {
            return true;
        }
    }
    for (const time_span& span : TIME_SPANS) {
        key_values values;
        if (read_key(key, span.key, values)) {
            return true;
        }
    }
    return key == SATURDAY_OF_MARY.key;
}
static_assert(is_key_of_proper_of_time("lent_3_friday") &&
              is_key_of_proper_of_time("ordinary_time_34_sunday") &&
              is_key_of_proper_of_time("christmas_octave_day_5") &&
              !is_key_of_proper_of_time("lent_3") && !is_key_of_proper_of_time("patrick"));

// A year as a field gives it, 1..99999.
constexpr bool is_year(long long year) noexcept {
    return year >= 1 && year <= 99999;
}

// The month and day of MM-DD, or {0, 0} when it is not that form; a day of
// no year reads as {month, 0}.
constexpr month_day month_day_of_text(std::string_view text) noexcept {
    const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    if (text.size() != 5 || text[2] != '-' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) {
        return {0, 0};
    }
    const int month = (text[0] - '0') * 10 + (text[1] - '0');
    const int day = (text[3] - '0') * 10 + (text[4] - '0');
    // 2000 is a leap year: 02-29 is a day, kept in the years that have it.
    return {month, month >= 1 && month <= 12 && is_civil_date(2000, month, day) ? day : 0};
}

} // namespace detail

// Sets the calendar's name. A name is plain text, as a title is.
[[nodiscard]] constexpr proper_refusal set_proper_name(proper_calendar& into,
                                                       std::string_view name) noexcept {
    if (!detail::is_plain_text(name)) {
        return {proper_fault::text_not_fit, proper_field::name};
    }
    into.name = detail::text_of(name);
    return {};
}

// Sets the diocese the calendar is over, by its key in DIOCESES.
[[nodiscard]] constexpr proper_refusal set_proper_diocese(proper_calendar& into,
                                                          std::string_view key) noexcept {
    const int at = diocese_at(key);
    if (at < 0) {
        return {proper_fault::unknown_diocese, proper_field::diocese};
    }
    into.diocese = at;
    return {};
}

// The calendar a proper calendar's years are computed in: it, over its
// diocese's, with the Ascension as the diocese keeps it, else on `ascension`.
[[nodiscard]] constexpr liturgical_calendar
calendar_of(const proper_calendar& proper,
            ascension_day ascension = ascension_day::thursday) noexcept {
    const ascension_day kept = proper.diocese == detail::NONE
                                   ? ascension
                                   : calendar_of(DIOCESES[detail::slot(proper.diocese)]).ascension;
    return {&proper.layer, kept};
}

// Adds a celebration to the calendar, or says which field is wrong and adds
// nothing. The checks over the whole calendar (the room of a day) are
// made as each is added, so that a calendar built is always one a year can
// be computed in.
[[nodiscard]] constexpr proper_refusal
add_proper_celebration(proper_calendar& into, const proper_celebration_fields& fields) noexcept {
    using detail::place_of;
    if (!detail::is_key(fields.key) || fields.key.size() > MOST_CELEBRATION_TEXT) {
        return {proper_fault::not_a_key, proper_field::key};
    }
    for (std::size_t i = 0; i < into.count; ++i) {
        if (into.keys[i] == fields.key) {
            return {proper_fault::key_given_twice, proper_field::key};
        }
    }
    if (detail::is_key_of_proper_of_time(fields.key)) {
        return {proper_fault::key_of_proper_of_time, proper_field::key};
    }
    if (!detail::is_plain_text(fields.title)) {
        return {proper_fault::text_not_fit, proper_field::title};
    }
    const int kind = place_of(fields.kind, PROPER_KIND_KEYS);
    if (kind == detail::NONE) {
        return {proper_fault::unknown_kind, proper_field::kind};
    }
    const int color = fields.color.empty() ? detail::NONE : place_of(fields.color, COLOR_KEYS);
    if (color == detail::NONE) {
        return {proper_fault::unknown_color, proper_field::color};
    }
    const month_day date = detail::month_day_of_text(fields.date);
    if (date.month == 0) {
        return {proper_fault::not_a_date, proper_field::date};
    }
    if (date.day == 0) {
        return {proper_fault::not_a_day, proper_field::date};
    }
    const long long first = fields.has_first_year ? fields.first_year : 1;
    const long long last = fields.has_last_year ? fields.last_year : 99999;
    if (!detail::is_year(first)) {
        return {proper_fault::year_out_of_range, proper_field::first_year};
    }
    if (!detail::is_year(last)) {
        return {proper_fault::year_out_of_range, proper_field::last_year};
    }
    if (first > last) {
        return {proper_fault::first_after_last, proper_field::first_year};
    }
    if (into.count == MOST_PROPER_CELEBRATIONS) {
        return {proper_fault::too_many_celebrations, proper_field::celebration};
    }
    const celebration_rank rank = PROPER_KINDS[detail::slot(kind)].rank;
    if (rank == celebration_rank::solemnity) {
        std::size_t solemnities = 0;
        for (std::size_t i = 0; i < into.count; ++i) {
            solemnities += into.records[i].rank == celebration_rank::solemnity ? 1U : 0U;
        }
        if (solemnities == MOST_PROPER_SOLEMNITIES) {
            return {proper_fault::too_many_solemnities, proper_field::kind};
        }
    }
    const std::size_t at = into.count;
    into.keys[at] = detail::text_of(fields.key);
    into.titles[at] = detail::text_of(fields.title);
    into.records[at] = {{date_rule::fixed, date.month, date.day, ROW_EPIPHANY},
                        rank,
                        static_cast<liturgical_color>(color),
                        into.keys[at].view(),
                        into.titles[at].view(),
                        static_cast<int>(first),
                        static_cast<int>(last)};
    into.layer.records = {into.records.data(), at + 1};
    if (detail::most_records_a_day(into.layer) > detail::MOST_RECORDS_A_DAY) {
        into.layer.records = {into.records.data(), at};
        return {proper_fault::too_many_on_one_day, proper_field::date};
    }
    into.count = at + 1;
    return {};
}

namespace detail {
// Every proper calendar fits a year: its records and solemnities over the
// deepest calendar under it.
static_assert(records_under(UNITED_STATES) + MOST_PROPER_CELEBRATIONS <= MOST_PLACED &&
              solemnities_under(UNITED_STATES) + MOST_PROPER_SOLEMNITIES <= MOST_MOVED);
} // namespace detail

} // namespace orvantide
