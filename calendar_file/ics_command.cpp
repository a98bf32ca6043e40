#include "calendar_file/ics_command.hpp"

#include <algorithm>

#include "io/buffered_text.hpp"
#include "io/characters.hpp"
#include "io/decimal.hpp"

namespace orvantide::calendar_file {
namespace {

using io::after;
using io::is_option;
using io::parse_number;
using io::put_text_lines;

constexpr std::string_view PROGRAM = "orvantide-ics";

// The help, around the range of years, which comes from the constants.
constexpr std::string_view HELP_BEFORE_RANGE =
    "Usage: orvantide-ics [OPTION]... YEAR|FIRST-LAST...\n"
    "Writes the movable feasts of the years given, as kept in the United States,\n"
    "to standard output as an iCalendar file: one all-day event for each feast.\n"
    "\n"
    "Years run from ";
constexpr std::string_view HELP_AFTER_RANGE =
    "; FIRST-LAST stands for every year from FIRST to\n"
    "LAST. The years are written in ascending order, each once.\n"
    "\n"
    "  --next N          add this year and the N years after it (N up to 100)\n"
    "  --ascension=WHEN  the Ascension on thursday, as the report has it, or on\n"
    "                    sunday, where most dioceses keep it\n"
    "  --sundays         add each Sunday no feast is on, named as the Missal has it\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "An option given twice counts as given last.\n"
    "\n"
    "Each event's DTSTAMP is the time of writing, or SOURCE_DATE_EPOCH (whole\n"
    "seconds since 1970) when that is set; this year is that time's, in UTC.\n"
    "Exit status: 0 when the file is written, 1 when it cannot be written,\n"
    "2 for bad arguments.\n"
    "\n"
    "Examples: orvantide-ics 2025-2035 2040 > feasts.ics\n"
    "          orvantide-ics --next 10 --ascension=sunday > feed.ics\n";

// "1753 to 9999": the years a calendar file can hold.
void put_year_range(io::text_output& out) noexcept {
    constexpr std::string_view TO = " to ";
    char* at = io::reserve(out, 2 * io::MAX_DECIMAL_SIZE + std::ptrdiff_t{TO.size()});
    at = io::put_decimal(at, FIRST_YEAR, 1);
    at = std::copy(TO.begin(), TO.end(), at);
    io::commit(out, io::put_decimal(at, LAST_YEAR, 1));
}

// Tells in one line what is wrong with `quoted`; with `year_range`, the
// range of years follows.
void report_bad(io::byte_sink diagnostics, std::string_view before, std::string_view quoted,
                std::string_view after_quoted, bool year_range = false) noexcept {
    if (!year_range) {
        io::report_bad(diagnostics, PROGRAM, before, quoted, after_quoted);
        return;
    }
    constexpr std::size_t LONGEST_AFTER = 64;
    constexpr std::string_view TO = " to ";
    char text[LONGEST_AFTER + TO.size() + 2 * io::MAX_DECIMAL_SIZE];
    const std::string_view kept = after_quoted.substr(0, LONGEST_AFTER);
    char* end = std::copy(kept.begin(), kept.end(), text);
    end = io::put_decimal(end, FIRST_YEAR, 1);
    end = std::copy(TO.begin(), TO.end(), end);
    end = io::put_decimal(end, LAST_YEAR, 1);
    io::report_bad(diagnostics, PROGRAM, before, quoted,
                   {text, static_cast<std::size_t>(end - text)});
}

// Writes `text` to `output` and closes it; the exit status.
int write_and_close(io::text_output& out, std::string_view text,
                    io::byte_sink diagnostics) noexcept {
    io::put_text(out, text);
    return io::close_output(out, diagnostics, PROGRAM);
}

constexpr bool in_range(long long year) noexcept {
    return year >= FIRST_YEAR && year <= LAST_YEAR;
}

// Adds the years of one argument, YEAR or FIRST-LAST, to `years`; says what
// is wrong with it and returns false when it is not one of those.
bool add_years(std::string_view argument, ics_buffers& buffers,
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
    if (dash == std::string_view::npos) {
        last = first;
    }
    if (!in_range(first) || !in_range(last)) {
        report_bad(diagnostics, "'", argument, "' is not a year from ", true);
        return false;
    }
    if (last < first) {
        report_bad(diagnostics, "the range '", argument, "' ends before it starts");
        return false;
    }
    for (long long year = first; year <= last; ++year) {
        buffers.years[static_cast<std::size_t>(year - FIRST_YEAR)] = true;
    }
    return true;
}

// The options that take a value, as --NAME=VALUE or --NAME VALUE.
constexpr std::string_view NEXT = "--next";
constexpr std::string_view ASCENSION = io::ASCENSION_OPTION;
constexpr long long MOST_NEXT_YEARS = 100;

// The option with a value that `word` names, or {} for none.
constexpr std::string_view valued_option(std::string_view word) noexcept {
    for (const std::string_view name : {NEXT, ASCENSION}) {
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
};

// Reads the value of `name` from `word` (--NAME=VALUE) or from the argument
// after it, at `index` + 1, which it then takes; says what is wrong and
// returns false for a value it cannot use.
bool read_option(std::string_view name, std::string_view word,
                 std::span<const char* const> arguments, std::size_t& index, settings& chosen,
                 io::byte_sink diagnostics) noexcept {
    if (name == ASCENSION) {
        bool on_sunday = false;
        if (!io::read_ascension(diagnostics, PROGRAM, word, arguments, index, on_sunday)) {
            return false;
        }
        chosen.ascension = on_sunday ? ascension_day::sunday : ascension_day::thursday;
        return true;
    }
    std::string_view value;
    if (!io::option_value(name, word, arguments, index, value)) {
        report_bad(diagnostics, "--next needs a number of years from 0 to 100", {}, "");
        return false;
    }
    if (!parse_number(value, MOST_NEXT_YEARS, chosen.next) || chosen.next > MOST_NEXT_YEARS) {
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
    buffers.years.fill(false);
    io::text_output out = io::text_output_on(output, buffers.output.data(), buffers.output.size());
    const std::span<const char* const> arguments = invocation.arguments;

    // The options first, wherever they stand, as far as a lone "--"; the
    // first of them that fails or asks for help or the version decides.
    settings chosen;
    bool options_end = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view word = arguments[index];
        if (options_end || !is_option(word)) {
            continue;
        }
        if (word == "--") {
            options_end = true;
        } else if (word == "--help") {
            put_text_lines(out, HELP_BEFORE_RANGE, invocation.crlf_text);
            put_year_range(out);
            put_text_lines(out, HELP_AFTER_RANGE, invocation.crlf_text);
            return write_and_close(out, {}, diagnostics);
        } else if (word == "--version") {
            io::put_text(out, PROGRAM);
            io::put_text(out, " ");
            io::put_text(out, invocation.version.substr(0, MAX_VERSION_SIZE));
            put_text_lines(out, "\n", invocation.crlf_text);
            return write_and_close(out, {}, diagnostics);
        } else if (word == "--sundays") {
            chosen.sundays = true;
        } else if (const std::string_view name = valued_option(word); !name.empty()) {
            if (!read_option(name, word, arguments, index, chosen, diagnostics)) {
                return 2;
            }
        } else {
            report_bad(diagnostics, "unknown option '", word, "'");
            return 2;
        }
    }

    // Then the years, the options and their values passed over.
    options_end = false;
    bool any_year = chosen.next >= 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view word = arguments[index];
        if (!options_end && word == "--") {
            options_end = true;
            continue;
        }
        if (!options_end && is_option(word)) {
            const std::string_view name = valued_option(word);
            index += !name.empty() && word.size() == name.size() ? 1 : 0;
            continue;
        }
        if (!add_years(word, buffers, diagnostics)) {
            return 2;
        }
        any_year = true;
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
        constexpr long long DAY = 86400;
        const int this_year = date_of_unix_day(stamp_seconds / DAY).year;
        const long long last = this_year + chosen.next;
        if (last > LAST_YEAR) {
            // "--next 100 from 9990 reaches 10090, past 9999, the last year
            // a calendar file holds"
            char count[io::MAX_DECIMAL_SIZE];
            const char* const count_end = io::put_decimal(count, chosen.next, 1);
            constexpr std::string_view FROM = " from ";
            constexpr std::string_view REACHES = " reaches ";
            constexpr std::string_view PAST = ", past ";
            constexpr std::string_view LAST = ", the last year a calendar file holds";
            char rest[FROM.size() + REACHES.size() + PAST.size() + LAST.size() +
                      3 * io::MAX_DECIMAL_SIZE];
            char* at = std::copy(FROM.begin(), FROM.end(), rest);
            at = io::put_decimal(at, this_year, 1);
            at = std::copy(REACHES.begin(), REACHES.end(), at);
            at = io::put_decimal(at, last, 1);
            at = std::copy(PAST.begin(), PAST.end(), at);
            at = io::put_decimal(at, LAST_YEAR, 1);
            at = std::copy(LAST.begin(), LAST.end(), at);
            report_bad(diagnostics, "--next ", {count, static_cast<std::size_t>(count_end - count)},
                       {rest, static_cast<std::size_t>(at - rest)});
            return 2;
        }
        char range[2 * io::MAX_DECIMAL_SIZE + 1];
        char* end = io::put_decimal(range, this_year, 1);
        *end++ = '-';
        end = io::put_decimal(end, last, 1);
        if (!add_years({range, static_cast<std::size_t>(end - range)}, buffers, diagnostics)) {
            return 2;
        }
    }

    prepare_events(buffers.events,
                   {utc_time_stamp(stamp_seconds), utc_time_stamp(clamped(invocation.release_time)),
                    chosen.ascension, chosen.sundays});
    put_calendar_start(out, invocation.version);
    for (int year = FIRST_YEAR; year <= LAST_YEAR && out.error == 0; ++year) {
        if (buffers.years[static_cast<std::size_t>(year - FIRST_YEAR)]) {
            put_year_events(out, year, buffers.events);
        }
    }
    put_calendar_end(out);
    return write_and_close(out, {}, diagnostics);
}

} // namespace orvantide::calendar_file
