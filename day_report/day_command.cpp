/*
 * Tells the liturgical day for each date or year among the arguments, or for today when there is
 * none, as text or JSON. Options are scanned first into one settings value, so an option counts
 * for every date, wherever it stands. The dates are then walked twice: the first pass only checks
 * them, the second parses them again and hands each to the writer, which works out that year's
 * calendar and puts its days. The day text goes through one buffered output, and closing it gives
 * the exit status.
 */
#include "day_report/day_command.hpp"

#include "day_report/day_text.hpp"
#include "io/buffered_text.hpp"
#include "io/characters.hpp"
#include "io/command_line.hpp"
#include "orvantide/feasts/dioceses.hpp"
#include "orvantide/feasts/liturgical_day.hpp"

namespace orvantide::day_command {
namespace {

using io::after;

constexpr std::string_view PROGRAM = "orvantide-day";

constexpr std::string_view HELP =
    "Usage: orvantide-day [OPTION]... [DATE|YEAR]...\n"
    "Tells each day's place in the liturgical year as kept in the United States:\n"
    "the celebration it keeps and its rank, the colour of its Mass, whether it is\n"
    "a holy day of obligation, the celebrations it offers beside, its season and\n"
    "week, its Sunday's name, the cycles of its readings and the report's movable\n"
    "feasts on it. Celebrations are computed from 1970, the reformed calendar.\n"
    "\n"
    "DATE is YYYY-MM-DD (2027-03-07, 0005-03-07, 10000-01-01); YEAR is YYYY, for\n"
    "each of its days, with zeros before it or not. Years run from 0001 to 99999.\n"
    "With neither it tells today: the local date, or the UTC date of\n"
    "SOURCE_DATE_EPOCH (whole seconds since 1970) when that is set.\n"
    "\n"
    "  --json            one JSON object a line instead of text\n"
    "  --ascension=WHEN  the Ascension on thursday, as the feasts' report has it,\n"
    "                    or on sunday, where most dioceses keep it\n"
    "  --diocese=NAME    the calendar of a diocese (its Ascension); --dioceses lists\n"
    "                    their names\n"
    "  --proper=FILE     a parish's or diocese's own calendar, from a TOML file\n"
    "  --lang=TAG        the day told in en (English, the default) or es (Spanish)\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "An option given twice counts as given last.\n"
    "\n"
    "Exit status: 0 when every day is written, 1 when the output cannot be\n"
    "written or the clock is outside 1970 to 9999, 2 for bad arguments or a bad\n"
    "FILE.\n"
    "\n"
    "Examples: orvantide-day 2027-03-07\n"
    "          orvantide-day --json 2027 > 2027.jsonl\n";

// The options besides --help and --version.
struct settings {
    bool json = false;
    // Set by --ascension, --diocese and --proper alike, so the last of them on the command line
    // decides.
    ascension_day ascension = ascension_day::thursday;
    bool list_dioceses = false;              // --dioceses
    // Points into the caller's buffers, which must outlive every use of these settings.
    const proper_calendar* proper = nullptr; // --proper's, or none
    language told_in = language::english;
};

// A date or a whole year, as an argument gives it.
struct asked {
    year_month_day date; // month and day 0 for the whole year, as read_date gives it
};

// Reads DATE or YEAR; says what is wrong and returns false for anything else.
bool parse_asked(std::string_view word, asked& result, io::byte_sink diagnostics) noexcept {
    // The message depends on the kind: a word of the wrong form and a well-formed date that no
    // calendar has are told apart.
    const day_text::date_read read = day_text::read_date(word);
    switch (read.kind) {
    case day_text::date_reading::not_a_date:
        io::report_bad(diagnostics, PROGRAM, "'", word,
                       "' is not a date YYYY-MM-DD or a year YYYY from 0001 to 99999");
        return false;
    case day_text::date_reading::not_a_day:
        io::report_bad(diagnostics, PROGRAM, "'", word, "' is not a day of the calendar");
        return false;
    // Both kinds are accepted alike; the writer later tells a year from a date by its month being
    // 0.
    case day_text::date_reading::year:
    case day_text::date_reading::date:
        break;
    }
    result.date = read.date;
    return true;
}

// Writes one day, after an empty line from the second day of a text on, and
// the notes on the days before 1970 and on 1583..1752 before the first day
// each concerns.
struct writer {
    // Held by reference, so the output's error state seen here is the one the caller closes on.
    io::text_output& out;
    const settings& chosen;
    bool first = true;
    // Carried from day to day, and from one argument to the next, so that a note already given is
    // not given again.
    day_text::notes_said noted;

    [[nodiscard]] const day_text::day_words& words() const noexcept {
        return chosen.told_in == language::spanish ? day_text::SPANISH_WORDS
                                                   : day_text::ENGLISH_WORDS;
    }

    void put(const calendar_year& calendar, int month, int day) noexcept {
        const liturgical_day today = day_of(calendar, month, day);
        // JSON takes neither the empty line between days nor the notes, so each line stays an
        // object by itself; the language still applies.
        if (chosen.json) {
            day_text::put_day_json(out, today, words());
            return;
        }
        if (!first) {
            io::put_text(out, "\n");
        }
        // Cleared only on the text path, and kept across arguments: for two dates, one empty line
        // parts the second from the first.
        first = false;
        day_text::put_notes(out, today, noted, words());
        day_text::put_day_text(out, today, words());
    }

    void put(const asked& what) noexcept {
        // Worked out once for the argument, so a whole year shares one calendar among its days.
        // With a proper calendar, its layer is joined with the Ascension chosen last, which may
        // come from a later --ascension.
        const calendar_year calendar =
            chosen.proper != nullptr
                ? calendar_year_of(feasts_of(what.date.year),
                                   liturgical_calendar{&chosen.proper->layer, chosen.ascension})
                : calendar_year_of(feasts_of(what.date.year), chosen.ascension);
        if (what.date.month != 0) {
            put(calendar, what.date.month, what.date.day);
            return;
        }
        // The callback's result tells whether to go on: false once the output has failed, so that
        // the rest of the year is not worked out for nothing.
        for_each_civil_date(what.date.year, [&](int month, int day) {
            put(calendar, month, day);
            return out.error == 0;
        });
    }
};

// Today's date: that of SOURCE_DATE_EPOCH in UTC when set, else the local
// date of the clock. Returns the exit status when it cannot tell, else -1.
int today(const day_invocation& invocation, year_month_day& date,
          io::byte_sink diagnostics) noexcept {
    // A set variable wins over the clock, and an unusable value is refused rather than passed over
    // for the clock.
    if (invocation.source_date_epoch != nullptr) {
        const std::string_view epoch = invocation.source_date_epoch;
        long long seconds = 0;
        // The bound is tested here as well as given to parse_number, so no second past the end of
        // 9999 reaches the division below.
        if (!io::parse_number(epoch, LAST_UNIX_SECOND_OF_9999, seconds) ||
            seconds > LAST_UNIX_SECOND_OF_9999) {
            io::report_bad(diagnostics, PROGRAM, "SOURCE_DATE_EPOCH '", epoch,
                           "' is not a whole number of seconds from 1970 to 9999");
            return 2;
        }
        // Whole days since 1 January 1970: 100000 seconds give day 1, which is 2 January 1970.
        date = date_of_unix_day(seconds / SECONDS_PER_DAY);
        return -1;
    }
    // A clock before 1970 or past 9999 is wrong, and any date taken from it
    // would be some other day.
    if (invocation.now < 0 || invocation.now > LAST_UNIX_SECOND_OF_9999) {
        io::report_bad(diagnostics, PROGRAM,
                       "the clock is out of range, not a time from 1970 to 9999: set "
                       "SOURCE_DATE_EPOCH for today",
                       {}, "");
        return 1;
    }
    const year_month_day local = invocation.local_today;
    // The local date is taken only if it is one the feasts can be told for; otherwise the UTC date
    // of the same clock stands in.
    date = is_feast_date(local.year, local.month, local.day)
               ? local
               : date_of_unix_day(invocation.now / SECONDS_PER_DAY);
    return -1;
}

} // namespace

int run_day_command(const day_invocation& invocation, io::byte_sink output,
                    io::byte_sink diagnostics, day_buffers& buffers) noexcept {
    io::text_output out = io::text_output_on(output, buffers.output.data(),
                                             static_cast<std::ptrdiff_t>(buffers.output.size()));
    const std::span<const char* const> arguments = invocation.arguments;

    // The options first.
    settings chosen;
    // Each branch returns true to go on, or false after a message on diagnostics. An option with a
    // value may read it from the next argument, which is why the index is handed on.
    switch (io::scan_options(arguments, [&](std::string_view word, std::size_t& index) {
        if (word == "--json") {
            chosen.json = true;
            return true;
        }
        if (word == DIOCESES_OPTION) {
            // Only noted here: the list is written after the scan, so a bad option further on
            // still refuses the whole command.
            chosen.list_dioceses = true;
            return true;
        }
        // A diocese's calendar: today, the Ascension as its province keeps it.
        if (io::names_option(word, DIOCESE_OPTION)) {
            std::size_t at = 0;
            if (!io::read_name(diagnostics, PROGRAM, DIOCESE_OPTION, word, arguments, index,
                               DIOCESE_KEYS, DIOCESES_OPTION, at)) {
                return false;
            }
            // Only the Ascension is taken from the diocese, so a later --ascension can replace it.
            chosen.ascension = calendar_of(DIOCESES[at]).ascension;
            return true;
        }
        // A parish's or diocese's own calendar, over its diocese's, whose
        // Ascension it then takes.
        if (io::names_option(word, io::PROPER_OPTION)) {
            if (!io::read_proper_option(word, arguments, index, invocation.read_file,
                                        buffers.proper, diagnostics, PROGRAM)) {
                return false;
            }
            chosen.proper = &buffers.proper.calendar;
            // The Ascension chosen so far goes in and the result replaces it, so the order of the
            // options matters.
            chosen.ascension = calendar_of(buffers.proper.calendar, chosen.ascension).ascension;
            return true;
        }
        if (io::names_option(word, io::LANGUAGE_OPTION)) {
            int found = 0;
            if (!io::read_language(diagnostics, PROGRAM, word, arguments, index, found)) {
                return false;
            }
            chosen.told_in = static_cast<language>(found);
            return true;
        }
        if (io::names_option(word, ASCENSION_OPTION)) {
            std::size_t chosen_word = 0;
            if (!io::read_word(diagnostics, PROGRAM, ASCENSION_OPTION, word, arguments, index,
                               ASCENSION_WORDS, chosen_word)) {
                return false;
            }
            chosen.ascension = static_cast<ascension_day>(chosen_word);
            return true;
        }
        io::report_bad(diagnostics, PROGRAM, "unknown option '", word, "'");
        return false;
    })) {
    case io::options_ask::help:
        io::put_text(out, HELP);
        return io::close_output(out, diagnostics, PROGRAM);
    case io::options_ask::version:
        io::put_version(out, PROGRAM, invocation.version, false);
        return io::close_output(out, diagnostics, PROGRAM);
    case io::options_ask::refused:
        // The callback has already told what is wrong, so nothing more is said.
        return 2;
    case io::options_ask::run:
        break;
    }
    if (chosen.list_dioceses) {
        for (const diocese_record& see : DIOCESES) {
            // One line a diocese, with tabs between its key, its name and its province.
            for (const std::string_view piece :
                 {see.key, std::string_view{"\t"}, see.name, std::string_view{"\tprovince of "},
                  province_name(see), std::string_view{"\n"}}) {
                io::put_text(out, piece);
            }
        }
        // Returns before the dates are looked at, so any given with --dioceses are neither checked
        // nor told.
        return io::close_output(out, diagnostics, PROGRAM);
    }

    // Then every date is checked before anything is written, so that a bad
    // one leaves the output empty; then they are written in the order given.
    const auto takes_value = [](std::string_view word) {
        // Matches the bare name only, whose value is the next argument: in "--ascension sunday
        // 2027", "sunday" is passed over and 2027 is read as a year. In "--ascension=sunday" the
        // value is in the word itself, and the next argument is not skipped.
        return word == ASCENSION_OPTION || word == DIOCESE_OPTION || word == io::PROPER_OPTION ||
               word == io::LANGUAGE_OPTION;
    };
    bool any = false;
    if (!io::for_each_operand(arguments, takes_value, [&](std::string_view word) {
            asked what{};
            // Set before the word is parsed: what counts is that an argument was given, which
            // keeps today from being told.
            any = true;
            // The parsed date is dropped here; parsing again later saves keeping a list, so the
            // number of dates needs no limit.
            return parse_asked(word, what, diagnostics);
        })) {
        return 2;
    }
    // One writer serves all the arguments, since it remembers the first day and the notes given.
    // It is made after the scan, when the settings no longer change.
    writer days{out, chosen, true, {}};
    if (!any) {
        year_month_day date{};
        // A status of 0 or more ends the command with nothing written; -1 means that the date is
        // set.
        if (const int status = today(invocation, date, diagnostics); status >= 0) {
            return status;
        }
        days.put(asked{date});
        return io::close_output(out, diagnostics, PROGRAM);
    }
    static_cast<void>(io::for_each_operand(arguments, takes_value, [&](std::string_view word) {
        asked what{};
        // Cannot fail now: the same words passed the same check in the first pass.
        static_cast<void>(parse_asked(word, what, diagnostics));
        days.put(what);
        // Ends the walk at the first failed write; the loop's result is ignored because closing
        // the output reports the failure.
        return out.error == 0;
    }));
    return io::close_output(out, diagnostics, PROGRAM);
}

} // namespace orvantide::day_command
