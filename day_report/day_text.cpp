/*
 * Turns one liturgical day into bytes, either as lines for a person or as a single JSON object.
 * Both writers take the same path: they reserve MAX_DAY_SIZE bytes in the output buffer once, pass
 * a bare write pointer through helpers that return the new end, and commit the final pointer. The
 * helpers check no bounds, so everything rests on that one reservation and on the compile-time
 * size check over the name tables.
 */
#include "day_report/day_text.hpp"

#include "io/decimal.hpp"

#include <algorithm>

namespace orvantide::day_text {
namespace {

char* put(char* at, std::string_view text) noexcept {
    return std::copy(text.begin(), text.end(), at);
}

// The longest of each text a day can show, for the room it needs.
constexpr std::size_t longest(auto texts) noexcept {
    std::size_t size = 0;
    for (const std::string_view text : texts) {
        size = text.size() > size ? text.size() : size;
    }
    return size;
}
constexpr std::size_t LONGEST_NAME = [] {
    // A table whose names can reach a day's text has to be listed here; one left out would not
    // count in the size check below.
    const std::size_t names[] = {longest(FEAST_NAMES),         longest(ORDINARY_SUNDAY_NAMES),
                                 longest(EASTER_SUNDAY_NAMES), longest(LENT_SUNDAY_NAMES),
                                 longest(ADVENT_SUNDAY_NAMES), HOLY_FAMILY_NAME.size(),
                                 CORPUS_CHRISTI_NAME.size(),   ASCENSION_SUNDAY_NAME.size()};
    return *std::max_element(std::begin(names), std::end(names));
}();
// Every line of either form has at most a name and 100 bytes of its own;
// there are at most eight of them, the feasts' four names on one.
static_assert((8 + MOST_FEASTS_A_DAY) * (LONGEST_NAME + 100) <= MAX_DAY_SIZE);

char* put_week(char* at, const liturgical_day& day) noexcept {
    // Week 0 with no Sunday's name gets words of its own instead of a number, while week 3 gives
    // ", week 3".
    if (day.sunday.empty() && day.week == 0) {
        return put(at, ", after Ash Wednesday");
    }
    if (day.week == NO_WEEK) {
        return at;
    }
    return io::put_decimal(put(at, ", week "), day.week, 1);
}

constexpr std::string_view weekday_cycle_name(int cycle) noexcept {
    return WEEKDAY_CYCLE_NAMES[static_cast<std::size_t>(cycle)];
}

// A JSON string of names that need no escape but the two below.
char* put_json_string(char* at, std::string_view text) noexcept {
    *at++ = '"';
    for (const char c : text) {
        // The backslash goes out before the character it protects, so a"b becomes "a\"b" with its
        // enclosing quotes.
        if (c == '"' || c == '\\') {
            *at++ = '\\';
        }
        *at++ = c;
    }
    *at++ = '"';
    return at;
}

char* put_json_string_or_null(char* at, std::string_view text) noexcept {
    return text.empty() ? put(at, "null") : put_json_string(at, text);
}

} // namespace

char* put_date(char* at, const year_month_day& date) noexcept {
    at = io::put_decimal(at, date.year, 4);
    *at++ = '-';
    at = io::put_decimal(at, date.month, 2);
    *at++ = '-';
    return io::put_decimal(at, date.day, 2);
}

void put_day_text(io::text_output& out, const liturgical_day& day) noexcept {
    char* at = io::reserve(out, MAX_DAY_SIZE);
    at = put_date(at, day.date);
    at = put(put(at, " "), WEEKDAY_NAMES[static_cast<std::size_t>(day.weekday)]);
    at = put(at, "\n");
    // A named Sunday shows its name in place of season and week, so put_week runs only for days
    // without one.
    if (!day.sunday.empty()) {
        at = put(at, day.sunday);
    } else {
        at = put(at, SEASON_NAMES[static_cast<std::size_t>(day.season)]);
        at = put_week(at, day);
    }
    at = put(at, "\nColour: ");
    at = put(at,
             day.color == liturgical_color::none ? "none, no Mass by day" : color_key(day.color));
    at = put(at, "\n");
    if (day.sunday_cycle != '\0') {
        at = put(at, "Readings: Sunday Year ");
        *at++ = day.sunday_cycle;
        // The weekday cycle appears only behind a Sunday cycle: 'A' with 2 gives "Readings: Sunday
        // Year A, weekday Year II".
        if (day.weekday_cycle != 0) {
            at = put(put(at, ", weekday Year "), weekday_cycle_name(day.weekday_cycle));
        }
        at = put(at, "\n");
    }
    // The first pass writes the label and the last one the line end, so two feasts share one line
    // as "Feasts: X; Y" and a day with none gets no line at all.
    for (int i = 0; i < day.feast_count; ++i) {
        at = put(at, i == 0 ? "Feasts: " : "; ");
        at = put(at, day.feasts[static_cast<std::size_t>(i)]);
        at = put(at, i + 1 == day.feast_count ? "\n" : "");
    }
    io::commit(out, at);
}

void put_day_json(io::text_output& out, const liturgical_day& day) noexcept {
    char* at = io::reserve(out, MAX_DAY_SIZE);
    at = put(at, "{\"date\":\"");
    at = put_date(at, day.date);
    at = put(at, "\",\"weekday\":");
    at = put_json_string(at, WEEKDAY_NAMES[static_cast<std::size_t>(day.weekday)]);
    at = put(at, ",\"season\":");
    at = put_json_string(at, season_key(day.season));
    at = put(at, ",\"week\":");
    at = day.week == NO_WEEK ? put(at, "null") : io::put_decimal(at, day.week, 1);
    at = put(at, ",\"sunday\":");
    at = put_json_string_or_null(at, day.sunday);
    at = put(at, ",\"color\":");
    at = put_json_string_or_null(at, color_key(day.color));
    at = put(at, ",\"sunday_cycle\":");
    // The view covers the single character inside `day` itself, so it needs no terminator; for
    // '\0' its length is 0, which the helper turns into null.
    at = put_json_string_or_null(at, {&day.sunday_cycle, day.sunday_cycle != '\0' ? 1U : 0U});
    at = put(at, ",\"weekday_cycle\":");
    at = put_json_string_or_null(
        at, day.weekday_cycle == 0 ? std::string_view{} : weekday_cycle_name(day.weekday_cycle));
    at = put(at, ",\"feasts\":[");
    for (int i = 0; i < day.feast_count; ++i) {
        at = put(at, i == 0 ? "" : ",");
        at = put_json_string(at, day.feasts[static_cast<std::size_t>(i)]);
    }
    at = put(at, "]}\n");
    io::commit(out, at);
}

} // namespace orvantide::day_text
