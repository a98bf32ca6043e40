#include "day_report/day_text.hpp"

#include "io/decimal.hpp"
#include "io/text_pieces.hpp"

#include <algorithm>
#include <cstring>

namespace orvantide::day_text {
namespace {

using io::put;

// The longest of each text a day can show, for the room it needs.
using io::longest;
constexpr std::size_t LONGEST_NAME = [] {
    const std::size_t names[] = {
        longest(FEAST_NAMES),       longest(ORDINARY_SUNDAY_NAMES), longest(EASTER_SUNDAY_NAMES),
        longest(LENT_SUNDAY_NAMES), longest(ADVENT_SUNDAY_NAMES),   HOLY_FAMILY_NAME.size(),
        CORPUS_CHRISTI_NAME.size(), ASCENSION_SUNDAY_NAME.size(),   MOST_CELEBRATION_TEXT};
    return *std::max_element(std::begin(names), std::end(names));
}();
// Every line of either form has at most a name and 100 bytes of its own,
// but for the feasts' line with four names and the optional celebrations'
// with six; in JSON each celebration has two, its key and its title.
static_assert((10 + MOST_FEASTS_A_DAY + 2 * (1 + MOST_OPTIONAL_CELEBRATIONS)) *
                  (LONGEST_NAME + 100) <=
              MAX_DAY_SIZE);

// A celebration's title in the language: in English its own; in Spanish
// its key's, or its own where its key has none (a proper calendar's).
char* put_title(char* at, const celebration& celebrated, const day_words& words,
                int year) noexcept {
    if (words.title_of == nullptr) {
        return put(at, celebrated.title);
    }
    const celebration_text title = words.title_of(celebrated.key, year);
    return put(at, title.size > 0 ? title.view() : celebrated.title.view());
}

// The title of the celebration `day` keeps, in the language: a day of the
// Proper of Time's spans put together from the day's own numbers.
char* put_kept_title(char* at, const liturgical_day& day, const day_words& words) noexcept {
    const celebration& kept = day.celebration;
    if (words.span_title_of == nullptr || kept.time_span == 0) {
        return put_title(at, kept, words, day.date.year);
    }
    return put(at, words
                       .span_title_of(kept.time_span - 1, static_cast<int>(day.weekday), day.week,
                                      day.date.day)
                       .view());
}

// The Sunday's name in the language.
char* put_sunday(char* at, const liturgical_day& day, const day_words& words) noexcept {
    if (words.sunday_of == nullptr || day.sunday.empty()) {
        return put(at, day.sunday);
    }
    const celebration_text name = words.sunday_of(day.sunday, day.date.year);
    return put(at, name.size > 0 ? name.view() : day.sunday);
}

char* put_week(char* at, const liturgical_day& day, const day_words& words) noexcept {
    // Week 0 of Lent runs from Ash Wednesday, its one Wednesday, to the
    // Saturday after.
    if (day.sunday.empty() && day.week == 0) {
        return put(at, day.weekday == day_of_week::wednesday ? words.ash_wednesday
                                                             : words.after_ash_wednesday);
    }
    if (day.week == NO_WEEK) {
        return at;
    }
    return io::put_decimal(put(at, words.week), day.week, 1);
}

constexpr std::string_view weekday_cycle_name(int cycle) noexcept {
    return WEEKDAY_CYCLE_NAMES[static_cast<std::size_t>(cycle)];
}

// A JSON string of names that need no escape but the two below, which the
// model's names do not hold: those are copied whole.
char* put_json_string(char* at, std::string_view text) noexcept {
    if (std::memchr(text.data(), '"', text.size()) == nullptr &&
        std::memchr(text.data(), '\\', text.size()) == nullptr) {
        *at++ = '"';
        at = put(at, text);
        *at++ = '"';
        return at;
    }
    *at++ = '"';
    for (const char c : text) {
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

// A JSON string of a key (snake_case, checked where the keys are written),
// or of a name of the model's enums: ASCII words that need no escape.
char* put_json_key(char* at, std::string_view key) noexcept {
    *at++ = '"';
    at = put(at, key);
    *at++ = '"';
    return at;
}

char* put_json_key_or_null(char* at, std::string_view key) noexcept {
    return key.empty() ? put(at, "null") : put_json_key(at, key);
}

// A celebration as a JSON object: the one `kept_on` keeps, or one offered
// on a day of `year` (`kept_on` none).
char* put_json_celebration(char* at, const celebration& celebrated, const day_words& words,
                           int year, const liturgical_day* kept_on = nullptr) noexcept {
    at = put_json_key(put(at, "{\"key\":"), celebrated.key);
    at = put(at, ",\"title\":");
    if (words.title_of == nullptr) {
        at = put_json_string(at, celebrated.title);
    } else {
        char title[MOST_CELEBRATION_TEXT];
        const char* end = kept_on != nullptr ? put_kept_title(title, *kept_on, words)
                                             : put_title(title, celebrated, words, year);
        at = put_json_string(at, {title, static_cast<std::size_t>(end - title)});
    }
    at = put_json_key(put(at, ",\"rank\":"), rank_key(celebrated.rank));
    at = put_json_key_or_null(put(at, ",\"color\":"), color_key(celebrated.color));
    return put(at, "}");
}

// After a feast's name, where the calendar keeps it when not on the
// report's date: " (the report's date; kept on 15 March)".
char* put_feast_kept(char* at, const feast_kept& kept, const day_words& words) noexcept {
    switch (kept.keeping) {
    case feast_keeping::not_computed:
    case feast_keeping::here:
        return at;
    case feast_keeping::elsewhere:
        at = io::put_decimal(put(put(at, words.report_date), words.kept_on), kept.on.day, 1);
        return put(put(put(at, words.kept_on_month),
                       words.months[static_cast<std::size_t>(kept.on.month)]),
                   ")");
    case feast_keeping::offered:
        return put(put(at, words.report_date), words.optional_this_year);
    case feast_keeping::not_kept:
        return put(put(at, words.report_date), words.not_kept_this_year);
    }
    return at;
}

} // namespace

char* put_date(char* at, const year_month_day& date) noexcept {
    return write_date(at, date);
}

namespace {

// The number written by `text`'s digits, or -1 when it is not `size` digits.
constexpr int digits_of(std::string_view text, std::size_t size) noexcept {
    if (text.size() != size) {
        return -1;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// A year in its digits, leading zeros allowed as every face allows them
// ("02025"), or -1 when it is not a feast year.
constexpr int year_of(std::string_view text) noexcept {
    std::size_t zeros = 0;
    while (zeros + 1 < text.size() && text[zeros] == '0') {
        ++zeros;
    }
    const std::string_view digits{text.data() + zeros, text.size() - zeros};
    const int year = digits.size() <= 5 ? digits_of(digits, digits.size()) : -1;
    return is_feast_year(year) ? year : -1;
}

} // namespace

date_read read_date(std::string_view text) noexcept {
    constexpr date_read NOT_A_DATE{date_reading::not_a_date, {}};
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        const int year = year_of(text);
        return year < 0 ? NOT_A_DATE : date_read{date_reading::year, {year, 0, 0}};
    }
    // YYYY-MM-DD: the month and day two digits each after their hyphens.
    // Views made by hand: substr's range check would pull in the C++
    // runtime's exception, which the programs do without.
    const std::string_view rest{text.data() + dash, text.size() - dash};
    const int year = year_of({text.data(), dash});
    const int month = rest.size() == 6 && rest[3] == '-' ? digits_of({rest.data() + 1, 2}, 2) : -1;
    const int day = month < 0 ? -1 : digits_of({rest.data() + 4, 2}, 2);
    if (year < 0 || month < 0 || day < 0) {
        return NOT_A_DATE;
    }
    // Of the form, but no day of the calendar: month 13 as day 32.
    return {is_feast_date(year, month, day) ? date_reading::date : date_reading::not_a_day,
            {year, month, day}};
}

void put_notes(io::text_output& out, const liturgical_day& day, notes_said& said,
               const day_words& words) noexcept {
    if (!said.no_celebrations && has_no_celebrations(day)) {
        io::put_text(out, words.no_celebrations_note);
        io::put_text(out, "\n");
        said.no_celebrations = true;
    }
    if (!said.unnamed_sundays && has_unnamed_sundays(day)) {
        io::put_text(out, words.unnamed_sundays_note);
        io::put_text(out, "\n");
        said.unnamed_sundays = true;
    }
}

void put_day_text(io::text_output& out, const liturgical_day& day,
                  const day_words& words) noexcept {
    const int year = day.date.year;
    char* at = io::reserve(out, MAX_DAY_SIZE);
    at = put_date(at, day.date);
    at = put(put(at, " "), words.weekdays[static_cast<std::size_t>(day.weekday)]);
    at = put(at, "\n");
    const bool celebrated = !has_no_celebrations(day);
    // The kept celebration's title, as the Proper of Time's line is compared with it.
    char title_text[MOST_CELEBRATION_TEXT];
    const std::string_view title{
        title_text, static_cast<std::size_t>(put_kept_title(title_text, day, words) - title_text)};
    if (celebrated) {
        at = put(put(put(at, title), "\n"), words.rank);
        at = put(put(at, words.ranks[static_cast<std::size_t>(day.celebration.rank)]), "\n");
    }
    // The Proper of Time's line: the Sunday's name, or the season and week.
    char time_line[LONGEST_NAME + 100];
    char* time_end = time_line;
    if (!day.sunday.empty()) {
        time_end = put_sunday(time_end, day, words);
    } else {
        time_end = put_week(put(time_end, words.seasons[static_cast<std::size_t>(day.season)]), day,
                            words);
    }
    const std::string_view proper_of_time{time_line,
                                          static_cast<std::size_t>(time_end - time_line)};
    if (!celebrated) {
        at = put(put(at, proper_of_time), "\n");
    }
    at = put(at, words.colour);
    at = put(at, day.color == liturgical_color::none
                     ? words.no_colour
                     : words.colors[static_cast<std::size_t>(day.color)]);
    at = put(at, "\n");
    if (celebrated) {
        // The Sunday's obligation said as the Sunday's where another
        // celebration takes the Sunday's place, so that All Souls on a
        // Sunday is not taken for a holy day.
        if (day.obligation == day_obligation::yes) {
            at = put(at, day.obligation_of_the_sunday &&
                                 day.celebration.rank != celebration_rank::sunday
                             ? words.obligation_sunday
                             : words.obligation);
        }
        // The memorials offered, then the days' own Masses offered (Independence
        // Day, Thanksgiving Day), which are no memorials.
        for (const bool masses : {false, true}) {
            bool first = true;
            for (int i = 0; i < day.optional_count; ++i) {
                const celebration& offered = day.optional[static_cast<std::size_t>(i)];
                if (offered.proper_mass != masses) {
                    continue;
                }
                at = put(at, !first   ? "; "
                             : masses ? words.proper_masses
                             : offered.rank == celebration_rank::commemoration
                                 ? words.commemorations
                                 : words.optional_memorials);
                at = put_title(at, offered, words, year);
                first = false;
            }
            at = first ? at : put(at, "\n");
        }
        if (proper_of_time != title) {
            at = put(put(at, proper_of_time), "\n");
        }
    }
    if (day.sunday_cycle != '\0') {
        at = put(at, words.readings);
        *at++ = day.sunday_cycle;
        if (day.weekday_cycle != 0) {
            at = put(put(at, words.weekday_year), weekday_cycle_name(day.weekday_cycle));
        }
        at = put(at, "\n");
    }
    for (int i = 0; i < day.feast_count; ++i) {
        at = put(at, i == 0 ? words.feasts : "; ");
        at = put(at, day.feasts[static_cast<std::size_t>(i)]);
        at = put_feast_kept(at, day.feasts_kept[static_cast<std::size_t>(i)], words);
        at = put(at, i + 1 == day.feast_count ? "\n" : "");
    }
    io::commit(out, at);
}

void put_day_json(io::text_output& out, const liturgical_day& day,
                  const day_words& words) noexcept {
    const int year = day.date.year;
    char* at = io::reserve(out, MAX_DAY_SIZE);
    at = put(at, "{\"date\":\"");
    at = put_date(at, day.date);
    at = put(at, "\",\"weekday\":");
    at = put_json_key(at, WEEKDAY_NAMES[static_cast<std::size_t>(day.weekday)]);
    at = put(at, ",\"season\":");
    at = put_json_key(at, season_key(day.season));
    at = put(at, ",\"week\":");
    at = day.week == NO_WEEK ? put(at, "null") : io::put_decimal(at, day.week, 1);
    at = put(at, ",\"sunday\":");
    if (words.sunday_of == nullptr || day.sunday.empty()) {
        at = put_json_string_or_null(at, day.sunday);
    } else {
        char name[LONGEST_NAME];
        const char* end = put_sunday(name, day, words);
        at = put_json_string(at, {name, static_cast<std::size_t>(end - name)});
    }
    at = put(at, ",\"color\":");
    at = put_json_key_or_null(at, color_key(day.color));
    at = put(at, ",\"sunday_cycle\":");
    at = put_json_key_or_null(at, {&day.sunday_cycle, day.sunday_cycle != '\0' ? 1U : 0U});
    at = put(at, ",\"weekday_cycle\":");
    at = put_json_key_or_null(at, day.weekday_cycle == 0 ? std::string_view{}
                                                         : weekday_cycle_name(day.weekday_cycle));
    at = put(at, ",\"feasts\":[");
    for (int i = 0; i < day.feast_count; ++i) {
        at = put(at, i == 0 ? "" : ",");
        at = put_json_string(at, day.feasts[static_cast<std::size_t>(i)]);
    }
    at = put(at, "],\"celebration\":");
    const bool celebrated = !has_no_celebrations(day);
    at =
        celebrated ? put_json_celebration(at, day.celebration, words, year, &day) : put(at, "null");
    at = put(at, ",\"optional\":[");
    for (int i = 0; i < day.optional_count; ++i) {
        at = put_json_celebration(put(at, i == 0 ? "" : ","),
                                  day.optional[static_cast<std::size_t>(i)], words, year);
    }
    at = put(at, "],\"obligation\":");
    at = put(at, day.obligation == day_obligation::not_computed ? "null"
                 : day.obligation == day_obligation::yes        ? "true"
                                                                : "false");
    // Where each feast's celebration is kept, from 1970.
    at = put(at, ",\"feasts_kept\":");
    if (!celebrated) {
        at = put(at, "null");
    } else {
        for (int i = 0; i < day.feast_count; ++i) {
            const feast_kept& kept = day.feasts_kept[static_cast<std::size_t>(i)];
            at = put(at, i == 0 ? "[{\"keeping\":" : ",{\"keeping\":");
            at = put_json_key(at, FEAST_KEEPING_KEYS[static_cast<std::size_t>(kept.keeping)]);
            at = put(at, ",\"on\":");
            at = kept.keeping == feast_keeping::elsewhere
                     ? put_json_key(
                           at, text_of_date({day.date.year, kept.on.month, kept.on.day}).view())
                     : put(at, "null");
            at = put(at, "}");
        }
        at = put(at, day.feast_count == 0 ? "[]" : "]");
    }
    at = put(at, "}\n");
    io::commit(out, at);
}

const day_words ENGLISH_WORDS{nullptr,
                              nullptr,
                              nullptr,
                              WEEKDAY_NAMES,
                              MONTH_NAMES,
                              SEASON_NAMES,
                              RANK_NAMES,
                              COLOR_KEYS,
                              "Rank: ",
                              "Colour: ",
                              "none, no Mass by day",
                              "Holy day of obligation\n",
                              "Holy day of obligation (Sunday)\n",
                              "Proper Masses: ",
                              "Commemorations: ",
                              "Optional memorials: ",
                              "Readings: Sunday Year ",
                              ", weekday Year ",
                              "Feasts: ",
                              " (the report's date; ",
                              "kept on ",
                              " ",
                              "optional this year)",
                              "not kept this year)",
                              ", week ",
                              ", Ash Wednesday",
                              ", after Ash Wednesday",
                              NO_CELEBRATIONS_NOTE,
                              UNNAMED_SUNDAYS_NOTE};

} // namespace orvantide::day_text
