// The feasts as an iCalendar file (RFC 5545): one all-day event per report
// row, for calendar apps to import or subscribe to.
#pragma once

#include "io/buffered_text.hpp"
#include "io/command_line.hpp"
#include "orvantide/calendar/easter.hpp"
#include "orvantide/feasts/celebrations.hpp"
#include "orvantide/feasts/feast_table.hpp"
#include "orvantide/feasts/feasts.hpp"
#include "orvantide/feasts/spanish.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvantide::calendar_file {

// The years an iCalendar file can hold: its dates are Gregorian with four
// digits, and the report's Easter is the Gregorian one only after the last
// Julian Easter.
inline constexpr int FIRST_YEAR = LAST_JULIAN_EASTER_YEAR + 1;
inline constexpr int LAST_YEAR = 9999;

// Lines longer than this many octets (line end aside) are folded.
inline constexpr std::ptrdiff_t MAX_LINE_OCTETS = 75;

// The longest value `put_content_line` takes, escaped.
inline constexpr std::ptrdiff_t MAX_VALUE_SIZE = 256;

// The longest property name `put_content_line` takes, with its parameters.
inline constexpr std::ptrdiff_t MAX_NAME_SIZE = 32;

// The room one content line needs, for a name of up to MAX_NAME_SIZE octets
// and a value of up to MAX_VALUE_SIZE, folded and with its line ends: twice
// the line is more than enough, since every fold adds three octets (line
// end and blank) to at most 74.
inline constexpr std::ptrdiff_t MAX_CONTENT_LINE_SIZE = 2 * (MAX_NAME_SIZE + 1 + MAX_VALUE_SIZE);

// The longest version a calendar's PRODID names; a longer one is cut.
using io::MAX_VERSION_SIZE;

// Writes at `at` the content line "NAME:VALUE" ended by CRLF, folded into
// lines of at most MAX_LINE_OCTETS octets, each continuation beginning with a
// blank; a fold never splits a UTF-8 sequence. Returns the end of what it
// wrote. `value` is written as it is: a text value is escaped first.
// Preconditions: `name` at most MAX_NAME_SIZE octets, `value` at most MAX_VALUE_SIZE,
// room for MAX_CONTENT_LINE_SIZE bytes at `at`.
char* put_content_line(char* at, std::string_view name, std::string_view value) noexcept;

// A text value escaped as RFC 5545 has it: a backslash, semicolon or comma
// after a backslash, a line feed as "\n", other control characters left out.
// Writes at most `capacity` bytes at `escaped` and returns how many; what
// does not fit is cut off, never half an escape.
[[nodiscard]] std::ptrdiff_t escape_text(std::string_view text, char* escaped,
                                         std::ptrdiff_t capacity) noexcept;

// A UTC date and time as iCalendar writes it: "YYYYMMDDTHHMMSSZ".
struct time_stamp {
    std::array<char, 16> characters;

    [[nodiscard]] std::string_view text() const noexcept {
        return {characters.data(), characters.size()};
    }
};

// The latest second a time stamp can show: the end of 9999.
inline constexpr long long LAST_TIME_STAMP = LAST_UNIX_SECOND_OF_9999;

// The time stamp of `seconds` since 1 January 1970, 00:00 UTC.
// Precondition: 0 <= seconds <= LAST_TIME_STAMP.
[[nodiscard]] time_stamp utc_time_stamp(long long seconds) noexcept;

// Which day the Ascension's event is on.
using orvantide::ascension_day;

// Which celebrations a file adds, beside the report's feasts: none, or those
// kept at or above a rank (the Triduum ranking above every other).
enum class celebrations_in_file { none, solemnities, feasts, memorials };

// The word for each of them, by its number, as options and faces name them.
inline constexpr std::array<std::string_view, 4> CELEBRATIONS_WORDS{"", "solemnities", "feasts",
                                                                    "memorials"};

// The calendar's start: its form, PRODID naming `version` of the program (a
// version of up to MAX_VERSION_SIZE octets), and what a subscribed app reads
// of it: that it is published, its name and description (which say what it
// holds, by the `celebrations` it adds), and how often to fetch it again;
// the same texts whatever years the file holds.
// The texts of a file in a language: the calendar's names and descriptions
// (by the celebrations it adds), the names of the events' text lines (with
// their LANGUAGE), the category of the holy days, Advent I's description
// (its letter at `advent_letter`), what comes before a Sunday's cycle, and
// the titles and Sundays' names (none: the model's own, in English). One
// table a language, each in a file of its own, so that a program writing
// English files carries none of the others.
struct calendar_texts {
    celebration_text (*title_of)(std::string_view key, int year) noexcept;
    celebration_text (*sunday_of)(std::string_view name, int year) noexcept;
    std::array<std::string_view, CELEBRATIONS_WORDS.size()> names;
    std::array<std::string_view, CELEBRATIONS_WORDS.size()> abouts;
    std::string_view name;
    std::string_view summary;
    std::string_view description;
    std::string_view categories;
    std::string_view obligation;
    std::string_view advent;
    std::size_t advent_letter;
    std::string_view cycle_before;
};
extern const calendar_texts ENGLISH_CALENDAR_TEXTS;
// In Spanish, each text line marked LANGUAGE=es.
extern const calendar_texts SPANISH_CALENDAR_TEXTS;

// A proper calendar's file names it instead (`name`, when not empty).
void put_calendar_start(io::text_output& out, std::string_view version,
                        celebrations_in_file celebrations, std::string_view name = {},
                        const calendar_texts& texts = ENGLISH_CALENDAR_TEXTS) noexcept;

// The text of each row's event with its year, date and letter left open,
// written once for all the years of a file: an event is then a copy and
// thirteen digits and letters filled in, so that a file of thousands of
// years costs little more than its bytes.
struct event_template {
    std::ptrdiff_t size;
    std::ptrdiff_t uid_year_at;   // four digits
    std::ptrdiff_t start_date_at; // eight digits: year, month, day
    std::ptrdiff_t letter_at;     // Advent I's letter, or -1 for none
};
inline constexpr std::ptrdiff_t MAX_EVENT_SIZE = 512;
struct event_templates {
    // Each row's event; Advent I's once more at the end, with its letter.
    std::array<event_template, FEAST_COUNT + 1> events;
    std::array<std::array<char, MAX_EVENT_SIZE>, FEAST_COUNT + 1> texts;
    ascension_day ascension;
    bool sundays; // each Sunday that no feast's event is on gets one
    celebrations_in_file celebrations;
    time_stamp stamp; // for those events
    time_stamp last_modified;
    const calendar_layer* calendar; // the calendar the years are kept in
    const calendar_texts* language; // the texts of the file's language
};

// How the events of a file are written.
struct event_settings {
    time_stamp stamp;         // DTSTAMP: the time of writing
    time_stamp last_modified; // LAST-MODIFIED: when the rules last changed, the release
    ascension_day ascension;
    bool sundays = false; // an event for each Sunday that no feast's event is on
    celebrations_in_file celebrations = celebrations_in_file::none;
    // The calendar the years are kept in: a parish's or diocese's own over
    // that of the United States adds its solemnities and feasts to the
    // report's feasts.
    const calendar_layer* calendar = &UNITED_STATES;
    // The language of the events' summaries, descriptions and categories
    // (LANGUAGE=es in Spanish); their UIDs are the same in every language.
    const calendar_texts* texts = &ENGLISH_CALENDAR_TEXTS;
};

// The category of the events on holy days of obligation.
inline constexpr std::string_view OBLIGATION_CATEGORY = "Holy day of obligation";

// The events of every year of a file.
void prepare_events(event_templates& templates, const event_settings& settings) noexcept;

// The eighteen events of `year` (FIRST_YEAR..LAST_YEAR), in report order;
// when the templates say so, then an event for each Sunday of the year that
// none of them is on, in date order, named as the Sunday is, with the year
// of its readings from 1968 on ("Third Sunday of Lent (Year A)"), and with a
// UID of its date.
// When the templates ask for celebrations, from 1970 on, the events are
// instead those of the celebrations kept, in date order and one a day at
// most: a report row's event on the day its celebration is kept (St. Joseph
// on 15 March 2008), under its own UID; every other celebration kept at the
// rank asked for or above, named by its title, with a UID of the year and
// its key with hyphens ("2027-all-souls"); with Sundays, each Sunday's, as
// the Sunday's own event when nothing else takes its place; a report row
// whose celebration is not kept that year, on its date, where no other
// event is; and every event on a holy day of obligation in the category
// OBLIGATION_CATEGORY.
// In a proper calendar without celebrations asked for, from 1970 on, the
// solemnities and feasts of its own that are kept follow the report's
// events (and the Sundays'), in date order, named and with UIDs as above.
void put_year_events(io::text_output& out, int year, const event_templates& templates) noexcept;

void put_calendar_end(io::text_output& out) noexcept;

} // namespace orvantide::calendar_file
