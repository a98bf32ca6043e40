#include "calendar_file/ics_command.hpp"

#include "calendar_file/calendar_request.hpp"
#include "io/buffered_text.hpp"
#include "io/characters.hpp"
#include "io/decimal.hpp"
#include "io/short_text.hpp"
#include "orvantide/feasts/dioceses.hpp"

namespace orvantide::calendar_file {
namespace {

using io::after;
using io::is_option;
using io::parse_number;
using io::put_text_lines;

constexpr std::string_view PROGRAM = "orvantide-ics";

// The help, around the range of years, which comes from the constants.
constexpr std::string_view HELP_BEFORE_RANGE =
    "Usage: orvantide-ics [OPTION]... [YEAR|FIRST-LAST]...\n"
    "Writes the movable feasts of the years given, as kept in the United States,\n"
    "to standard output as an iCalendar file: one all-day event for each feast.\n"
    "\n"
    "Years run from ";
constexpr std::string_view HELP_AFTER_RANGE =
    "; FIRST-LAST stands for every year from FIRST to\n"
    "LAST. The years are written in ascending order, each once.\n"
    "\n"
    "  --next N          add this year and the N years after it (N up to 100)\n"
    "  --ascension=WHEN  the Ascension on thursday (as the report has it) or sunday\n"
    "  --diocese=NAME    a diocese's calendar (its Ascension); --dioceses: the names\n"
    "  --proper=FILE     a parish's or diocese's own calendar (TOML), its days added\n"
    "  --sundays         add each Sunday no feast is on, named as the Missal has it\n"
    "  --celebrations=RANK  days from 1970 kept at RANK or above, one event a day\n"
    "  --lang=TAG        the events in en (English, the default) or es (Spanish)\n"
    "  --help, --version  show this help, or the version, and exit\n"
    "An option given twice counts as given last.\n"
    "\n"
    "Each event's DTSTAMP is the time of writing, or SOURCE_DATE_EPOCH (whole\n"
    "seconds since 1970) when that is set; this year is that time's, in UTC.\n"
    "Exit status: 0 when the file is written, 1 when it cannot be written (or for\n"
    "--next, the clock is outside 1970 to 9999), 2 for bad arguments or FILE.\n"
    "\n"
    "Examples: orvantide-ics 2025-2035 2040 > feasts.ics\n"
    "          orvantide-ics --next 10 --ascension=sunday > feed.ics\n";

// "1753 to 9999": the years a calendar file can hold.
void put_year_range(io::text_output& out) noexcept {
    io::short_text<2 * io::MAX_DECIMAL_SIZE + 4> range;
    range << FIRST_YEAR << " to " << LAST_YEAR;
    io::put_text(out, range.view());
}

// Tells in one line what is wrong with `quoted`.
void report_bad(io::byte_sink diagnostics, std::string_view before, std::string_view quoted,
                std::string_view after_quoted) noexcept {
    io::report_bad(diagnostics, PROGRAM, before, quoted, after_quoted);
}

// Tells what a check found wrong with the years of `argument`.
void report_years(io::byte_sink diagnostics, std::string_view argument,
                  request_check check) noexcept {
    if (check.problem == request_problem::range_reversed) {
        report_bad(diagnostics, "the range '", argument, "' ends before it starts");
        return;
    }
    io::short_text<64> range;
    range << "' is not a year from " << FIRST_YEAR << " to " << LAST_YEAR;
    report_bad(diagnostics, "'", argument, range.view());
}

// Writes `text` to `output` and closes it; the exit status.
int write_and_close(io::text_output& out, std::string_view text,
                    io::byte_sink diagnostics) noexcept {
    io::put_text(out, text);
    return io::close_output(out, diagnostics, PROGRAM);
}

// Adds the years of one argument, YEAR or FIRST-LAST; says what is wrong
// with it and returns false when it is not one of those.
bool add_years(std::string_view argument, calendar_years& years,
               io::byte_sink diagnostics) noexcept {
    const std::size_t dash = argument.find('-');
    long long first = 0;
    long long last = 0;
    const bool well_formed = dash == std::string_view::npos
                                 ? parse_number(argument, LAST_YEAR, first)
                                 : parse_number(argument.substr(0, dash), LAST_YEAR, first) &&
                                       parse_number(after(argument, dash), LAST_YEAR, last);
    if (!well_formed) {
        report_bad(diagnostics, "'", argument, "' is not a year or a range of years");
        return false;
    }
    const request_check check =
        calendar_file::add_years(years, first, dash == std::string_view::npos ? first : last);
    if (check.problem != request_problem::none) {
        report_years(diagnostics, argument, check);
        return false;
    }
    return true;
}

// The options that take a value, as --NAME=VALUE or --NAME VALUE.
constexpr std::string_view NEXT = "--next";
constexpr std::string_view ASCENSION = ASCENSION_OPTION;
constexpr std::string_view CELEBRATIONS = "--celebrations";

// The option with a value that `word` names, or {} for none.
constexpr std::string_view valued_option(std::string_view word) noexcept {
    for (const std::string_view name :
         {NEXT, ASCENSION, CELEBRATIONS, DIOCESE_OPTION, io::PROPER_OPTION, io::LANGUAGE_OPTION}) {
        if (io::names_option(word, name)) {
            return name;
        }
    }
    return {};
}

// The options besides --help and --version.
struct settings {
    long long next = -1; // --next N: this year and N after; -1 when not given
    ascension_day ascension = ascension_day::thursday;
    bool sundays = false;
    celebrations_in_file celebrations = celebrations_in_file::none;
    bool list_dioceses = false;              // --dioceses
    const proper_calendar* proper = nullptr; // --proper's, or none
    language told_in = language::english;
};

// Reads the value of `name` from `word` (--NAME=VALUE) or from the argument
// after it, at `index` + 1, which it then takes; says what is wrong and
// returns false for a value it cannot use.
bool read_option(std::string_view name, std::string_view word,
                 std::span<const char* const> arguments, std::size_t& index, settings& chosen,
                 const ics_invocation& invocation, ics_buffers& buffers,
                 io::byte_sink diagnostics) noexcept {
    std::size_t chosen_word = 0;
    // A parish's or diocese's own calendar, over its diocese's, whose
    // Ascension it then takes.
    if (name == io::PROPER_OPTION) {
        if (!io::read_proper_option(word, arguments, index, invocation.read_file, buffers.proper,
                                    diagnostics, PROGRAM)) {
            return false;
        }
        chosen.proper = &buffers.proper.calendar;
        chosen.ascension = calendar_of(buffers.proper.calendar, chosen.ascension).ascension;
        return true;
    }
    // The language of the events.
    if (name == io::LANGUAGE_OPTION) {
        int found = 0;
        if (!io::read_language(diagnostics, PROGRAM, word, arguments, index, found)) {
            return false;
        }
        chosen.told_in = static_cast<language>(found);
        return true;
    }
    if (name == ASCENSION) {
        if (!io::read_word(diagnostics, PROGRAM, name, word, arguments, index, ASCENSION_WORDS,
                           chosen_word)) {
            return false;
        }
        chosen.ascension = static_cast<ascension_day>(chosen_word);
        return true;
    }
    // A diocese's calendar: today, the Ascension as its province keeps it.
    if (name == DIOCESE_OPTION) {
        if (!io::read_name(diagnostics, PROGRAM, name, word, arguments, index, DIOCESE_KEYS,
                           DIOCESES_OPTION, chosen_word)) {
            return false;
        }
        chosen.ascension = calendar_of(DIOCESES[chosen_word]).ascension;
        return true;
    }
    if (name == CELEBRATIONS) {
        if (!io::read_word(diagnostics, PROGRAM, name, word, arguments, index, CELEBRATIONS_WORDS,
                           chosen_word)) {
            return false;
        }
        chosen.celebrations = static_cast<celebrations_in_file>(chosen_word);
        return true;
    }
    std::string_view value;
    if (!io::option_value(name, word, arguments, index, value)) {
        report_bad(diagnostics, "--next needs a number of years from 0 to 100", {}, "");
        return false;
    }
    // The number's range is the request's to check.
    if (!parse_number(value, LAST_YEAR, chosen.next) || chosen.next > MOST_NEXT_YEARS) {
        report_bad(diagnostics, "'", value, "' is not a number of years from 0 to 100 for --next");
        return false;
    }
    return true;
}

// A number of seconds since 1970 as a time stamp can show it: a clock
// outside that range gives the nearest it can.
constexpr long long clamped(long long seconds) noexcept {
    return seconds < 0 ? 0 : seconds > LAST_TIME_STAMP ? LAST_TIME_STAMP : seconds;
}

} // namespace

int run_ics_command(const ics_invocation& invocation, io::byte_sink output,
                    io::byte_sink diagnostics, ics_buffers& buffers) noexcept {
    clear_years(buffers.years);
    io::text_output out = io::text_output_on(output, buffers.output.data(), buffers.output.size());
    const std::span<const char* const> arguments = invocation.arguments;

    // The options first; then the years, the options and their values
    // passed over.
    settings chosen;
    switch (io::scan_options(arguments, [&](std::string_view word, std::size_t& index) {
        if (word == "--sundays") {
            chosen.sundays = true;
            return true;
        }
        if (word == DIOCESES_OPTION) {
            chosen.list_dioceses = true;
            return true;
        }
        if (const std::string_view name = valued_option(word); !name.empty()) {
            return read_option(name, word, arguments, index, chosen, invocation, buffers,
                               diagnostics);
        }
        report_bad(diagnostics, "unknown option '", word, "'");
        return false;
    })) {
    case io::options_ask::help:
        put_text_lines(out, HELP_BEFORE_RANGE, invocation.crlf_text);
        put_year_range(out);
        put_text_lines(out, HELP_AFTER_RANGE, invocation.crlf_text);
        return write_and_close(out, {}, diagnostics);
    case io::options_ask::version:
        io::put_version(out, PROGRAM, invocation.version, invocation.crlf_text);
        return write_and_close(out, {}, diagnostics);
    case io::options_ask::refused:
        return 2;
    case io::options_ask::run:
        break;
    }
    if (chosen.list_dioceses) {
        for (const diocese_record& see : DIOCESES) {
            for (const std::string_view piece :
                 {see.key, std::string_view{"\t"}, see.name, std::string_view{"\tprovince of "},
                  province_name(see)}) {
                io::put_text(out, piece);
            }
            put_text_lines(out, "\n", invocation.crlf_text);
        }
        return write_and_close(out, {}, diagnostics);
    }
    bool any_year = chosen.next >= 0;
    const auto takes_value = [](std::string_view word) {
        const std::string_view name = valued_option(word);
        return !name.empty() && word.size() == name.size();
    };
    if (!io::for_each_operand(arguments, takes_value, [&](std::string_view word) {
            any_year = true;
            return add_years(word, buffers.years, diagnostics);
        })) {
        return 2;
    }
    if (!any_year) {
        report_bad(diagnostics, "no year given", {}, "");
        return 2;
    }

    long long stamp_seconds = invocation.now;
    if (invocation.source_date_epoch != nullptr) {
        const std::string_view epoch = invocation.source_date_epoch;
        if (!parse_number(epoch, LAST_TIME_STAMP, stamp_seconds) ||
            stamp_seconds > LAST_TIME_STAMP) {
            report_bad(diagnostics, "SOURCE_DATE_EPOCH '", epoch,
                       "' is not a whole number of seconds from 1970 to 9999");
            return 2;
        }
    }
    // This year, for --next, is the clock's only when the clock can be
    // right: one before 1970 or past 9999 would pick some other year.
    if (chosen.next >= 0 && invocation.source_date_epoch == nullptr &&
        clamped(stamp_seconds) != stamp_seconds) {
        report_bad(diagnostics,
                   "the clock is out of range, not a time from 1970 to 9999: set "
                   "SOURCE_DATE_EPOCH for --next",
                   {}, "");
        return 1;
    }
    stamp_seconds = clamped(stamp_seconds);

    // --next N: this year, by the time of writing in UTC, and N after it, as
    // far as the last year a file holds.
    if (chosen.next >= 0) {
        const request_check check = add_next_years(buffers.years, chosen.next, stamp_seconds);
        if (check.problem != request_problem::none) {
            // "--next 100 from 9990 reaches 10090, past 9999, the last year
            // a calendar file holds"
            io::short_text<16> count;
            count << chosen.next;
            io::short_text<128> rest;
            rest << " from " << check.value << " reaches " << check.value + chosen.next << ", past "
                 << LAST_YEAR << ", the last year a calendar file holds";
            report_bad(diagnostics, "--next ", count.view(), rest.view());
            return 2;
        }
    }

    const request_check written = write_calendar(
        out,
        {buffers.years, stamp_seconds, invocation.release_time, invocation.version,
         chosen.ascension, chosen.sundays, chosen.celebrations,
         chosen.proper != nullptr ? &chosen.proper->layer : &UNITED_STATES,
         chosen.proper != nullptr ? chosen.proper->name.view() : std::string_view{},
         chosen.told_in == language::spanish ? &SPANISH_CALENDAR_TEXTS : &ENGLISH_CALENDAR_TEXTS},
        buffers.events);
    static_cast<void>(written); // a year is asked for: checked above
    return write_and_close(out, {}, diagnostics);
}

} // namespace orvantide::calendar_file
