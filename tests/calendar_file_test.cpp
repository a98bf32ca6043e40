// orvantide-ics, run as a user or a script runs it: arguments in, exact
// bytes, messages and exit status out, against the tests' own account of the
// calendar file. Its output is the same bytes on every platform; its
// messages go to a text stream.
#include "celebration_reference.hpp"
#include "liturgical_reference.hpp"
#include "program_expectations.hpp"
#include "reference.hpp"
#include "run_program.hpp"
#include "text_difference.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvantide {
namespace {

using testing::as_written;
using testing::output_kind;
using testing::program_result;
using testing::run_program;
using testing::same_text;

const std::string PROGRAM = "orvantide-ics";
const std::string VERSION = ORVANTIDE_VERSION;

// 13 February 2009, 23:31:30 UTC.
const std::string EPOCH = "SOURCE_DATE_EPOCH=1234567890";
const std::string STAMP = "20090213T233130Z";

program_result run_ics(std::vector<std::string> arguments,
                       std::vector<std::string> environment = {EPOCH},
                       output_kind stdout_kind = output_kind::capture) {
    return run_program({.program = PROGRAM,
                        .stdout_kind = stdout_kind,
                        .arguments = std::move(arguments),
                        .environment = std::move(environment)});
}

std::vector<int> years(int first, int last) {
    std::vector<int> all(static_cast<std::size_t>(last - first + 1));
    std::iota(all.begin(), all.end(), first);
    return all;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// When the rules last changed: the release, as every event's LAST-MODIFIED.
const std::string RELEASED = reference::utc_stamp(ORVANTIDE_RELEASE_EPOCH);

// `celebrations`: 0 none, 1 solemnities, 2 feasts, 3 memorials; with them,
// from 1970 on, a year's events are those of the celebrations kept.
std::string calendar(const std::vector<int>& of, const std::string& stamp = STAMP,
                     bool ascension_sunday = false, bool sundays = false, int celebrations = 0) {
    std::function<std::string(int)> more_events;
    if (sundays || celebrations > 0) {
        more_events = [&](int year) {
            if (celebrations > 0 && year >= 1970) {
                return reference::kept_events(year, stamp, RELEASED, ascension_sunday, sundays,
                                              celebrations);
            }
            return sundays ? reference::sunday_events(year, stamp, RELEASED, ascension_sunday) : "";
        };
    }
    const reference::calendar_texts texts[] = {
        {},
        {"Movable Feasts and Solemnities (United States)",
         "The movable feasts and the solemnities of the Roman Catholic calendar as kept in the "
         "United States\\, each on the day it is kept."},
        {"Movable Feasts\\, Solemnities and Feasts (United States)",
         "The movable feasts\\, the solemnities and the feasts of the Roman Catholic calendar as "
         "kept in the United States\\, each on the day it is kept."},
        {"Movable Feasts\\, Solemnities\\, Feasts and Memorials (United States)",
         "The movable feasts\\, the solemnities\\, the feasts and the obligatory memorials of the "
         "Roman Catholic calendar as kept in the United States\\, each on the day it is kept."},
    };
    return reference::calendar_file(of, stamp, VERSION, RELEASED, ascension_sunday, more_events,
                                    texts[celebrations],
                                    [&](int year) { return celebrations > 0 && year >= 1970; });
}

// What --help prints, as the command itself writes it; checked against the
// manual page by HelpAgreesWithTheManualPage.
const std::string& help() {
    static const std::string text = run_ics({"--help"}).output;
    return text;
}

// The words that begin with "--" in `text`, as the help and the manual page
// (where a dash is written \-) name the options; a lone "--" left out.
std::set<std::string> options_in(const std::string& written) {
    std::string text;
    for (std::size_t at = 0; at < written.size(); ++at) {
        if (!(written[at] == '\\' && at + 1 < written.size() && written[at + 1] == '-')) {
            text += written[at];
        }
    }
    std::set<std::string> options;
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) ||
                                     (end > at + 2 && text[end] == '-'))) {
            ++end;
        }
        if (end > at + 2) {
            options.insert(text.substr(at, end - at));
        }
    }
    return options;
}

// The first "YYYY to YYYY" in `text`, or "" when there is none.
std::string year_range_in(const std::string& text) {
    const auto is_year = [&](std::size_t at) {
        return at + 4 <= text.size() &&
               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at),
                           text.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    for (std::size_t at = text.find(" to "); at != std::string::npos;
         at = text.find(" to ", at + 1)) {
        if (at >= 4 && is_year(at - 4) && is_year(at + 4)) {
            return text.substr(at - 4, 12);
        }
    }
    return "";
}

// The help is the manual page's in short: the same options and the same
// range of years, on one screen of 24 lines of 80 columns.
TEST(CalendarFileArguments, HelpAgreesWithTheManualPage) {
    const auto result = run_ics({"--help"});
    EXPECT_EQ(result.runner_failure, "");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.errors, "");
    std::ifstream page_file(ORVANTIDE_SOURCE_DIR "/doc/orvantide-ics.1.in");
    const std::string page{std::istreambuf_iterator<char>(page_file), {}};
    ASSERT_FALSE(page.empty());
    const std::string& text = result.output;
    const std::string range = year_range_in(page);
    ASSERT_NE(range, "");
    EXPECT_NE(text.find("from " + range), std::string::npos) << range << "\n" << text;
    const auto options = page.find(".SH OPTIONS");
    ASSERT_NE(options, std::string::npos);
    EXPECT_EQ(options_in(text),
              options_in(page.substr(options, page.find("\n.SH", options + 1) - options)));
    EXPECT_NE(text.find("Usage: orvantide-ics"), std::string::npos);
    std::size_t lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line); ++lines) {
        EXPECT_LE(line.size(), 80U) << line;
    }
    EXPECT_LE(lines, 24U);
    EXPECT_EQ(text.back(), '\n');
    std::string bare;
    std::copy_if(text.begin(), text.end(), std::back_inserter(bare),
                 [](char c) { return c != '\r'; });
    EXPECT_EQ(text, as_written(bare)) << "the help's line ends are the platform's text's";
}

// The help's numbers are the command's: the most years --next takes is
// taken, one more refused.
TEST(CalendarFileArguments, HelpsNumbersAreTheBehaviours) {
    const std::string& text = help();
    const auto at = text.find("(N up to ");
    ASSERT_NE(at, std::string::npos) << text;
    const int most = std::stoi(text.substr(at + 9));
    EXPECT_EQ(run_ics({"--next", std::to_string(most)}).exit_status, 0) << most;
    EXPECT_EQ(run_ics({"--next", std::to_string(most + 1)}).exit_status, 2) << most + 1;
    const std::string range = year_range_in(text);
    ASSERT_EQ(range.size(), 12U) << text;
    for (const auto& [year, status] : {std::pair{range.substr(0, 4), 0}, {range.substr(8, 4), 0}}) {
        EXPECT_EQ(run_ics({year}).exit_status, status) << year;
    }
    EXPECT_EQ(run_ics({std::to_string(std::stoi(range.substr(0, 4)) - 1)}).exit_status, 2);
    EXPECT_EQ(run_ics({std::to_string(std::stoi(range.substr(8, 4)) + 1)}).exit_status, 2);
}

struct good_case {
    std::vector<std::string> arguments;
    std::string output;
    std::string epoch = EPOCH;
};

TEST(CalendarFileArguments, GoodArgumentsWriteTheirOutput) {
    const std::string eleven_and_one = calendar(years(2025, 2035) + std::vector{2040});
    const good_case cases[] = {
        {{"2027"}, calendar({2027})},
        {{"2025-2035", "2040"}, eleven_and_one},
        {{"2040", "2030", "2025-2035", "2030-2030", "2040"}, eleven_and_one},
        {{"1753"}, calendar({1753})},
        {{"9999-9999"}, calendar({9999})},
        {{"1967-1968"}, calendar({1967, 1968})},
        {{"002027"}, calendar({2027})},
        {{std::string(30, '0') + "2027"}, calendar({2027})}, // zeros never overflow
        {{"--", "2027"}, calendar({2027})},
        {{"2027"}, calendar({2027}, "99991231T235959Z"), "SOURCE_DATE_EPOCH=253402300799"},
        {{"2027"}, calendar({2027}, "19700101T000000Z"), "SOURCE_DATE_EPOCH=0"},
        {{"--help"}, help()},
        {{"2027", "--help", "--version"}, help()},
        // Text, with the line ends of the platform's text (CR LF on Windows),
        // where the calendar file has its own.
        {{"--version"}, as_written("orvantide-ics " + VERSION + "\n")},
        {{"--version", "--bad"}, as_written("orvantide-ics " + VERSION + "\n")},
        {{"--help"}, help(), "SOURCE_DATE_EPOCH=never"},
        // The Ascension on the Sunday, in either form, and on the Thursday.
        {{"--ascension=sunday", "2027"}, calendar({2027}, STAMP, true)},
        {{"2027-2028", "--ascension", "sunday"}, calendar(years(2027, 2028), STAMP, true)},
        {{"--ascension=thursday", "2027"}, calendar({2027})},
        {{"--ascension=sunday", "--ascension=thursday", "2027"}, calendar({2027})},
        // A diocese's Ascension: Chicago's on the Sunday, Boston's on the Thursday.
        {{"--diocese=chicago", "2027"}, calendar({2027}, STAMP, true)},
        {{"--diocese", "chicago", "--diocese=boston", "2027"}, calendar({2027})},
        // Each Sunday that no feast is on, with the Ascension's Sunday a
        // feast's once it is kept there; before 1968 without the cycle.
        {{"--sundays", "2027"}, calendar({2027}, STAMP, false, true)},
        {{"2027", "--sundays", "--ascension=sunday"}, calendar({2027}, STAMP, true, true)},
        {{"--sundays", "1753", "1967-1968", "9999"},
         calendar({1753, 1967, 1968, 9999}, STAMP, false, true)},
        // The celebrations kept at or above a rank, from 1970, after the
        // Sundays; 1973 with two solemnities moved, 2008 with St. Joseph's.
        {{"--celebrations=solemnities", "2025"}, calendar({2025}, STAMP, false, false, 1)},
        {{"--celebrations", "feasts", "1969-1973", "2008"},
         calendar({1969, 1970, 1971, 1972, 1973, 2008}, STAMP, false, false, 2)},
        {{"--celebrations=memorials", "--sundays", "--ascension=sunday", "2027"},
         calendar({2027}, STAMP, true, true, 3)},
        {{"--celebrations=memorials", "--celebrations=solemnities", "9999"},
         calendar({9999}, STAMP, false, false, 1)},
        // This year and the next N, this year being SOURCE_DATE_EPOCH's (13
        // February 2009), alone or with other years.
        {{"--next", "0"}, calendar({2009})},
        {{"--next=2"}, calendar(years(2009, 2011))},
        {{"2000", "--next", "1", "2010"}, calendar({2000, 2009, 2010})},
        {{"--next", "100"}, calendar(years(2009, 2109))},
        // An option given twice counts as given last.
        {{"--next", "5", "--next=1"}, calendar(years(2009, 2010))},
    };
    for (const auto& [arguments, output, epoch] : cases) {
        const std::string what = ::testing::PrintToString(arguments) + " " + epoch;
        const auto result = run_ics(arguments, {epoch});
        EXPECT_EQ(result.runner_failure, "") << what;
        EXPECT_EQ(result.exit_status, 0) << what;
        EXPECT_PRED_FORMAT2(same_text, output, result.output) << what;
        EXPECT_EQ(result.errors, "") << what;
    }
}

struct bad_case {
    std::vector<std::string> arguments;
    std::string message; // between "orvantide-ics: " and " (see ...)"
    std::string epoch = EPOCH;
};

TEST(CalendarFileArguments, BadArgumentsAreRefusedInOneLine) {
    const bad_case cases[] = {
        {{"--next"}, "--next needs a number of years from 0 to 100"},
        {{"--next", "101"}, "'101' is not a number of years from 0 to 100 for --next"},
        {{"--next=-1"}, "'-1' is not a number of years from 0 to 100 for --next"},
        {{"--next="}, "'' is not a number of years from 0 to 100 for --next"},
        {{"--next", "x", "--help"}, "'x' is not a number of years from 0 to 100 for --next"},
        {{"--next", "1"},
         "--next 1 from 9999 reaches 10000, past 9999, the last year a calendar file holds",
         "SOURCE_DATE_EPOCH=253402300799"},
        {{"--next", "100"},
         "--next 100 from 9990 reaches 10090, past 9999, the last year a calendar file holds",
         "SOURCE_DATE_EPOCH=253087000000"},
        {{"--ascension"}, "--ascension needs thursday or sunday"},
        {{"--ascension=Sunday", "2027"}, "'Sunday' is not thursday or sunday for --ascension"},
        {{"2027", "--ascension", "friday"}, "'friday' is not thursday or sunday for --ascension"},
        {{"--ascension=sunday"}, "no year given"},
        {{"--ascension=", "2027"}, "'' is not thursday or sunday for --ascension"},
        {{"--celebrations=saints", "2027"},
         "'saints' is not solemnities, feasts or memorials for --celebrations"},
        {{"2027", "--celebrations"}, "--celebrations needs solemnities, feasts or memorials"},
        {{"--diocese=new-yrok", "2027"},
         "'new-yrok' is not a name for --diocese (the closest: new-york, newark); orvantide-ics "
         "--dioceses lists them"},
        {{"--celebrations=", "2027"},
         "'' is not solemnities, feasts or memorials for --celebrations"},
        {{"--", "--", "2027"}, "'--' is not a year or a range of years"},
        {{"2027", "--", "--next", "1"}, "'--next' is not a year or a range of years"},
        {{"--nexts", "1"}, "unknown option '--nexts'"},
        {{}, "no year given"},
        {{"--"}, "no year given"},
        {{"1752"}, "'1752' is not a year from 1753 to 9999"},
        {{"10000"}, "'10000' is not a year from 1753 to 9999"},
        {{"0"}, "'0' is not a year from 1753 to 9999"},
        {{"99999999999999999999999"}, "'99999999999999999999999' is not a year from 1753 to 9999"},
        {{"1752-1760"}, "'1752-1760' is not a year from 1753 to 9999"},
        {{"9990-10000"}, "'9990-10000' is not a year from 1753 to 9999"},
        {{"2027", "1000"}, "'1000' is not a year from 1753 to 9999"},
        {{"2030-2029"}, "the range '2030-2029' ends before it starts"},
        {{"2027x"}, "'2027x' is not a year or a range of years"},
        {{""}, "'' is not a year or a range of years"},
        {{"-"}, "'-' is not a year or a range of years"},
        {{"2020-"}, "'2020-' is not a year or a range of years"},
        {{"2020--2025"}, "'2020--2025' is not a year or a range of years"},
        {{"+2027"}, "'+2027' is not a year or a range of years"},
        {{"2 027"}, "'2 027' is not a year or a range of years"},
        {{"20\n27"}, "'20?27' is not a year or a range of years"},
        {{"\x1b[31m2027"}, "'?[31m2027' is not a year or a range of years"}, // no escapes
        {{"--", "--help"}, "'--help' is not a year or a range of years"},
        {{std::string(70, 'x')},
         "'" + std::string(64, 'x') + "...' is not a year or a range of years"},
        // Shown whole up to 64 bytes, cut with "..." from 65 on.
        {{std::string(63, 'x')},
         "'" + std::string(63, 'x') + "' is not a year or a range of years"},
        {{std::string(64, 'x')},
         "'" + std::string(64, 'x') + "' is not a year or a range of years"},
        {{std::string(65, 'x')},
         "'" + std::string(64, 'x') + "...' is not a year or a range of years"},
        // Control bytes, DEL among them, shown as '?', so that no terminal
        // sees them.
        {{"\x7f"
          "2027"},
         "'?2027' is not a year or a range of years"},
        {{"20\t27\r\x01"},
         "'20?27?"
         "?' is not a year or a range of years"},
        // Characters outside ASCII that look like digits, dashes and
        // options are none of them, on every platform: a '?' for each byte.
        {{"\uff12\uff10\uff12\uff17"},
         "'" + std::string(12, '?') + "' is not a year or a range of years"},
        {{"\uff12\uff10\uff12\uff15\uff0d\uff12\uff10\uff12\uff17"},
         "'" + std::string(27, '?') + "' is not a year or a range of years"},
        {{"2025\u20132027"},
         "'2025" + std::string(3, '?') + "2027' is not a year or a range of years"},
        {{"\uff0d\uff0dhelp"},
         "'" + std::string(6, '?') + "help' is not a year or a range of years"},
        {{"2027"},
         "SOURCE_DATE_EPOCH '" + std::string(3, '?') +
             "' is not a whole number of seconds from 1970 to 9999",
         "SOURCE_DATE_EPOCH=\uff11"},
        // Years too long for any integer: refused, never overflowed.
        {{std::string(19, '9')}, "'" + std::string(19, '9') + "' is not a year from 1753 to 9999"},
        {{std::string(20, '9')}, "'" + std::string(20, '9') + "' is not a year from 1753 to 9999"},
        {{"2027-" + std::string(40, '9')},
         "'2027-" + std::string(40, '9') + "' is not a year from 1753 to 9999"},
        {{"--foo", "--help"}, "unknown option '--foo'"},
        {{"2027", "-h"}, "unknown option '-h'"},
        {{"-2027"}, "unknown option '-2027'"},
        {{"2027"},
         "SOURCE_DATE_EPOCH '1.5' is not a whole number of seconds from 1970 to 9999",
         "SOURCE_DATE_EPOCH=1.5"},
        {{"2027"},
         "SOURCE_DATE_EPOCH '' is not a whole number of seconds from 1970 to 9999",
         "SOURCE_DATE_EPOCH="},
        {{"2027"},
         "SOURCE_DATE_EPOCH '-1' is not a whole number of seconds from 1970 to 9999",
         "SOURCE_DATE_EPOCH=-1"},
        {{"2027"},
         "SOURCE_DATE_EPOCH '253402300800' is not a whole number of seconds from 1970 to 9999",
         "SOURCE_DATE_EPOCH=253402300800"},
    };
    for (const auto& [arguments, message, epoch] : cases) {
        const std::string what = ::testing::PrintToString(arguments) + " " + epoch;
        const auto result = run_ics(arguments, {epoch});
        EXPECT_EQ(result.runner_failure, "") << what;
        EXPECT_EQ(result.exit_status, 2) << what;
        EXPECT_EQ(result.output, "") << what;
        EXPECT_EQ(result.errors,
                  as_written("orvantide-ics: " + message + " (see orvantide-ics --help)\n"))
            << what;
    }
}

// "This year" for --next is the year of the time of writing in UTC, at its
// first and its last second, from SOURCE_DATE_EPOCH or from the clock.
TEST(CalendarFile, NextCountsFromThisYearInUtc) {
    struct case_t {
        long long seconds;
        int year;
    };
    for (const auto [seconds, year] : {case_t{1735689600, 2025}, // 2025-01-01T00:00:00Z
                                       {1767225599, 2025},       // 2025-12-31T23:59:59Z
                                       {1767225600, 2026},       // 2026-01-01T00:00:00Z
                                       {0, 1970},                // the first second
                                       {253402300799 - 86400, 9999}}) {
        const auto result =
            run_ics({"--next", "0"}, {"SOURCE_DATE_EPOCH=" + std::to_string(seconds)});
        EXPECT_EQ(result.exit_status, 0) << seconds;
        EXPECT_PRED_FORMAT2(same_text, calendar({year}, reference::utc_stamp(seconds)),
                            result.output)
            << seconds;
    }
    // Without SOURCE_DATE_EPOCH, the clock's year: this year or, at midnight
    // on New Year's Eve, the next.
    const auto before = std::chrono::system_clock::now();
    const auto result = run_ics({"--next", "0"}, {"SOURCE_DATE_EPOCH"});
    const auto after = std::chrono::system_clock::now();
    const auto year_of = [](std::chrono::system_clock::time_point at) {
        return int(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(at)).year());
    };
    EXPECT_EQ(result.exit_status, 0);
    const std::string uid = "UID:" + std::to_string(year_of(before)) + "-epiphany";
    EXPECT_TRUE(result.output.find(uid) != std::string::npos ||
                result.output.find("UID:" + std::to_string(year_of(after)) + "-epiphany") !=
                    std::string::npos)
        << result.output.substr(0, 400);
}

// The clock itself past 2038, when a 32-bit time_t has run out, and near the
// end of 9999, moved by libfaketime on every Linux build (qemu-user asks
// the host's clock for the program, so the library goes into qemu, not the
// program).
TEST(CalendarFile, TheClockPast2038AndNearTheEndOf9999) {
    const std::string target = testing::target_platform();
    if (target == "windows" || target == "wasi") {
        GTEST_SKIP() << "a test of the Linux builds";
    }
    const std::string library = ORVANTIDE_FAKETIME;
    ASSERT_NE(library, "") << "libfaketime is missing: install the Debian package faketime";
    for (const auto& [clock, stamp] : {std::pair{"@2040-01-01 00:00:00", "20400101T000000Z"},
                                       {"@2106-02-07 06:28:16", "21060207T062816Z"},
                                       {"@9999-12-31 23:59:00", "99991231T235900Z"}}) {
        const auto result =
            run_ics({"2027"}, {"SOURCE_DATE_EPOCH", "TZ=UTC", "LD_PRELOAD=" + library,
                               std::string("FAKETIME=") + clock, "QEMU_UNSET_ENV=LD_PRELOAD",
                               "ASAN_OPTIONS=verify_asan_link_order=0"});
        EXPECT_EQ(result.exit_status, 0) << clock;
        EXPECT_EQ(result.errors, "") << clock;
        EXPECT_NE(result.output.find(std::string("DTSTAMP:") + stamp + "\r\n"), std::string::npos)
            << clock << ": " << result.output.substr(0, 600);
    }
}

// A clock before 1970 cannot say which year this is: --next (and
// orvantide-day's today) refuse it; a DTSTAMP alone is the nearest it can
// show. Moved by libfaketime on every Linux build; under WASI it moves the
// launcher's clock, which tells the module that it cannot count it, and the
// programs must refuse that as they refuse 1960, not take it for 1970.
TEST(CalendarFile, AClockBefore1970IsRefusedForThisYear) {
    if (testing::target_platform() == "windows") {
        GTEST_SKIP() << "a test of the Linux builds and of WASI";
    }
    const std::string library = ORVANTIDE_FAKETIME;
    ASSERT_NE(library, "") << "libfaketime is missing: install the Debian package faketime";
    const std::vector<std::string> clock{
        "SOURCE_DATE_EPOCH",         "TZ=UTC",
        "LD_PRELOAD=" + library,     "FAKETIME=@1960-01-01 00:00:00",
        "QEMU_UNSET_ENV=LD_PRELOAD", "ASAN_OPTIONS=verify_asan_link_order=0"};
    const std::string out_of_range = "the clock is out of range, not a time from 1970 to 9999: ";
    const auto next = run_ics({"--next", "0"}, clock);
    EXPECT_EQ(next.exit_status, 1);
    EXPECT_EQ(next.output, "");
    EXPECT_EQ(next.errors,
              as_written("orvantide-ics: " + out_of_range +
                         "set SOURCE_DATE_EPOCH for --next (see orvantide-ics --help)\n"));
    const auto stamped = run_ics({"2027"}, clock);
    EXPECT_EQ(stamped.exit_status, 0);
    EXPECT_NE(stamped.output.find("DTSTAMP:19700101T000000Z\r\n"), std::string::npos);
    const auto today = run_program({.program = "orvantide-day", .environment = clock});
    EXPECT_EQ(today.exit_status, 1);
    EXPECT_EQ(today.output, "");
    EXPECT_EQ(today.errors,
              as_written("orvantide-day: " + out_of_range +
                         "set SOURCE_DATE_EPOCH for today (see orvantide-day --help)\n"));
}

// The clock's own edges are times: 1970-01-01T00:00:00 and, but under WASI,
// whose clock ends in 2554, 9999-12-31T23:59:59 tell today.
TEST(CalendarFile, TheClocksEdgesAreToday) {
    const std::string target = testing::target_platform();
    if (target == "windows") {
        GTEST_SKIP() << "a test of the Linux builds and of WASI";
    }
    const std::string library = ORVANTIDE_FAKETIME;
    ASSERT_NE(library, "") << "libfaketime is missing: install the Debian package faketime";
    std::vector<std::pair<std::string, std::string>> edges{{"@1970-01-01 00:00:00", "1970-01-01"}};
    if (target != "wasi") {
        edges.emplace_back("@9999-12-31 23:59:59", "9999-12-31");
    }
    for (const auto& [clock, date] : edges) {
        const auto today =
            run_program({.program = "orvantide-day",
                         .arguments = {"--json"},
                         .environment = {"SOURCE_DATE_EPOCH", "TZ=UTC", "LD_PRELOAD=" + library,
                                         "FAKETIME=" + clock, "QEMU_UNSET_ENV=LD_PRELOAD",
                                         "ASAN_OPTIONS=verify_asan_link_order=0"}});
        EXPECT_EQ(today.exit_status, 0) << clock << ": " << today.errors;
        EXPECT_TRUE(today.output.starts_with("{\"date\":\"" + date + "\"")) << clock;
    }
}

// Today is the local date, where the UTC date is the day after (8 p.m. in
// Los Angeles) or the day before (6 a.m. at Kiritimati, UTC+14).
TEST(CalendarFile, TodayIsTheLocalDateEitherSideOfUtc) {
    const std::string target = testing::target_platform();
    if (target == "windows" || target == "wasi") {
        GTEST_SKIP() << "a test of the Linux builds, whose clock libfaketime moves";
    }
    const std::string library = ORVANTIDE_FAKETIME;
    ASSERT_NE(library, "") << "libfaketime is missing: install the Debian package faketime";
    for (const auto& [zone, clock] : {std::pair{"America/Los_Angeles", "@2027-03-07 20:00:00"},
                                      std::pair{"Pacific/Kiritimati", "@2027-03-07 06:00:00"}}) {
        const auto today =
            run_program({.program = "orvantide-day",
                         .arguments = {"--json"},
                         .environment = {"SOURCE_DATE_EPOCH", std::string("TZ=") + zone,
                                         "LD_PRELOAD=" + library, std::string("FAKETIME=") + clock,
                                         "QEMU_UNSET_ENV=LD_PRELOAD",
                                         "ASAN_OPTIONS=verify_asan_link_order=0"}});
        EXPECT_EQ(today.exit_status, 0) << zone << ": " << today.errors;
        EXPECT_TRUE(today.output.starts_with("{\"date\":\"2027-03-07\""))
            << zone << ": " << today.output;
    }
}

// On the Sunday, only the Ascension's event differs: its date, three days
// on, and its name; its UID and every other byte stay.
TEST(CalendarFile, AscensionOnSundayMovesOnlyThatEvent) {
    const auto thursday = run_ics({"1753-9999"});
    const auto sunday = run_ics({"1753-9999", "--ascension=sunday"});
    ASSERT_EQ(sunday.exit_status, 0);
    EXPECT_PRED_FORMAT2(same_text, calendar(years(1753, 9999), STAMP, true), sunday.output);
    std::istringstream a(thursday.output);
    std::istringstream b(sunday.output);
    std::size_t differing = 0;
    std::string uid;
    for (std::string line, other; std::getline(a, line) && std::getline(b, other);) {
        uid = line.rfind("UID:", 0) == 0 ? line : uid;
        if (line != other) {
            ++differing;
            EXPECT_NE(uid.find("-ascension-thursday-most-dioceses@"), std::string::npos) << uid;
            EXPECT_TRUE(line.rfind("DTSTART", 0) == 0 || line.rfind("SUMMARY", 0) == 0) << line;
        }
    }
    EXPECT_EQ(differing, 2U * (9999 - 1753 + 1));
}

// With --sundays, each Sunday of a year is an event once: the feast's on
// it, or its own, named for the Sunday and the year of its readings.
TEST(CalendarFile, SundaysNameEachSundayOnce) {
    const auto result = run_ics({"--sundays", "2027"});
    ASSERT_EQ(result.exit_status, 0);
    std::map<std::string, int> events_on;
    for (std::size_t at = result.output.find("DTSTART;VALUE=DATE:"); at != std::string::npos;
         at = result.output.find("DTSTART;VALUE=DATE:", at + 1)) {
        ++events_on[result.output.substr(at + 19, 8)];
    }
    using namespace std::chrono;
    int sundays = 0;
    for (sys_days day = sys_days{2027y / January / Sunday[1]}; day < sys_days{2028y / 1 / 1};
         day += days{7}) {
        const std::chrono::year_month_day date{day};
        char text[16];
        std::snprintf(text, sizeof text, "2027%02u%02u", unsigned(date.month()),
                      unsigned(date.day()));
        EXPECT_EQ(events_on[text], 1) << text;
        ++sundays;
    }
    EXPECT_EQ(sundays, 52);
    EXPECT_NE(result.output.find("UID:2027-sunday-0228@orvantide\r\n"), std::string::npos);
    EXPECT_NE(result.output.find("SUMMARY:Third Sunday of Lent (Year B)\r\n"), std::string::npos);
}

// With celebrations, over 1970-2100 and every combination of ranks and
// Sundays: at most one event a day; every UID of the year, a hyphenated
// key and the domain; each report row's UID of its year at most once, and
// only the Immaculate Heart's ever missing (in years it is not kept and its
// day has another event); the mark on every event of a holy day of
// obligation, and on no other. Then every event as the reference has it.
TEST(CalendarFile, CelebrationsAreOneEventADayOverTheYears) {
    std::set<std::string> obligations; // "YYYYMMDD", by the reference
    for (int year = 1970; year <= 2100; ++year) {
        for (const auto& day : reference::celebration_year(year, false)) {
            char date[16];
            std::snprintf(date, sizeof date, "%04d%02d%02d", year, day.month, day.day);
            if (day.obligation) {
                obligations.insert(date);
            }
        }
    }
    const char* const ranks[] = {"solemnities", "feasts", "memorials"};
    for (int rank = 1; rank <= 3; ++rank) {
        for (const bool sundays : {false, true}) {
            std::vector<std::string> arguments{std::string("--celebrations=") + ranks[rank - 1],
                                               "1970-2100"};
            if (sundays) {
                arguments.emplace_back("--sundays");
            }
            const std::string what = ::testing::PrintToString(arguments);
            const auto result = run_ics(arguments);
            ASSERT_EQ(result.exit_status, 0) << what;
            std::set<std::string> dates;
            std::map<std::string, int> row_uids;
            for (std::size_t at = result.output.find("BEGIN:VEVENT"); at != std::string::npos;
                 at = result.output.find("BEGIN:VEVENT", at + 1)) {
                const std::string event =
                    result.output.substr(at, result.output.find("END:VEVENT", at) - at);
                const std::size_t uid_at = event.find("UID:") + 4;
                const std::string uid = event.substr(uid_at, event.find('\r', uid_at) - uid_at);
                const std::string date = event.substr(event.find("DTSTART;VALUE=DATE:") + 19, 8);
                EXPECT_TRUE(dates.insert(date).second) << what << " " << date;
                EXPECT_EQ(uid.substr(0, 4), date.substr(0, 4)) << what << " " << uid;
                EXPECT_EQ(uid.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz-", 5),
                          uid.size() - 10)
                    << what << " " << uid;
                EXPECT_EQ(uid.substr(uid.size() - 10), "@orvantide") << what << " " << uid;
                const std::string key = uid.substr(5, uid.size() - 15);
                if (std::find(std::begin(reference::UID_KEYS), std::end(reference::UID_KEYS),
                              key) != std::end(reference::UID_KEYS)) {
                    ++row_uids[uid];
                }
                EXPECT_EQ(event.find("CATEGORIES:Holy day of obligation\r\n") != std::string::npos,
                          obligations.count(date) == 1)
                    << what << " " << date;
            }
            for (int year = 1970; year <= 2100; ++year) {
                for (const char* key : reference::UID_KEYS) {
                    const std::string uid = std::to_string(year) + "-" + key + "@orvantide";
                    const int count = row_uids.count(uid) != 0 ? row_uids[uid] : 0;
                    EXPECT_TRUE(count == 1 ||
                                (count == 0 && std::string(key) == "immaculate-heart-of-mary"))
                        << what << " " << uid << " " << count;
                }
            }
            EXPECT_PRED_FORMAT2(same_text, calendar(years(1970, 2100), STAMP, false, sundays, rank),
                                result.output)
                << what;
        }
    }
}

// A feed that moves on a year changes only the years that change: the
// calendar's own lines are the same whatever years it holds, and each year
// common to both files is the same bytes in each.
TEST(CalendarFile, AFeedRollsOverQuietly) {
    const auto before = run_ics({"2025-2030"});
    const auto after = run_ics({"2026-2031", "2040"});
    ASSERT_EQ(before.exit_status, 0);
    ASSERT_EQ(after.exit_status, 0);
    const auto head = [](const std::string& file) {
        return file.substr(0, file.find("BEGIN:VEVENT"));
    };
    EXPECT_EQ(head(before.output), head(after.output));
    const auto events_of = [](const std::string& file, int year) {
        std::string events;
        const std::string uid = "UID:" + std::to_string(year) + "-";
        for (std::size_t at = file.find("BEGIN:VEVENT"); at != std::string::npos;
             at = file.find("BEGIN:VEVENT", at + 1)) {
            const std::string event = file.substr(at, file.find("END:VEVENT", at) - at);
            events += event.find(uid) != std::string::npos ? event : "";
        }
        return events;
    };
    for (int year = 2026; year <= 2030; ++year) {
        EXPECT_FALSE(events_of(before.output, year).empty()) << year;
        EXPECT_EQ(events_of(before.output, year), events_of(after.output, year)) << year;
    }
}

// Every year a calendar file can hold, against the tests' own reference:
// every date, name, letter and line, with CR LF line ends on every platform.
TEST(CalendarFile, EveryYearAsTheReferenceHasIt) {
    const auto result = run_ics({"1753-9999"});
    EXPECT_EQ(result.runner_failure, "");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_PRED_FORMAT2(same_text, calendar(years(1753, 9999)), result.output);
    EXPECT_EQ(result.errors, "");
}

// The form RFC 5545 asks for, whatever the years: every line ended by CR LF
// and at most 75 octets long.
TEST(CalendarFile, LinesEndInCrLfAndFitSeventyFiveOctets) {
    const auto result = run_ics({"1753-1760", "2000-2100", "9990-9999"});
    ASSERT_EQ(result.exit_status, 0);
    std::size_t start = 0;
    std::size_t lines = 0;
    while (start < result.output.size()) {
        const auto end = result.output.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "an unended line at byte " << start;
        ASSERT_LE(end - start, 75U) << result.output.substr(start, end - start);
        ASSERT_EQ(result.output.find('\n', start), end + 1) << "a bare line feed";
        ++lines;
        start = end + 2;
    }
    EXPECT_GT(lines, 0U);
}

// The same arguments under one SOURCE_DATE_EPOCH give the same bytes;
// without it the stamp is the time of writing.
TEST(CalendarFile, SameBytesUnderOneEpochAndTheClockWithout) {
    const auto first = run_ics({"2025-2035"});
    const auto second = run_ics({"2025-2035"});
    EXPECT_EQ(first.exit_status, 0);
    EXPECT_EQ(first.output, second.output);

    using namespace std::chrono;
    const auto stamp_of = [](sys_seconds when) {
        const auto day = floor<days>(when);
        const std::chrono::year_month_day date{day};
        const hh_mm_ss time{when - day};
        char text[64];
        std::snprintf(text, sizeof text, "%04d%02u%02uT%02ld%02ld%02lldZ", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                      long(time.minutes().count()), static_cast<long long>(time.seconds().count()));
        return std::string(text);
    };
    const auto before = floor<seconds>(system_clock::now());
    const auto result = run_ics({"2027"}, {"SOURCE_DATE_EPOCH"});
    const auto after = floor<seconds>(system_clock::now());
    ASSERT_EQ(result.exit_status, 0);
    const auto at = result.output.find("DTSTAMP:");
    ASSERT_NE(at, std::string::npos);
    const std::string stamp = result.output.substr(at + 8, 16);
    EXPECT_TRUE(stamp_of(before) <= stamp && stamp <= stamp_of(after))
        << stamp << " not from " << stamp_of(before) << " to " << stamp_of(after);
    EXPECT_PRED_FORMAT2(same_text, calendar({2027}, stamp), result.output);
}

const std::string WRITE_FAILURE = "orvantide-ics: cannot write standard output: ";

TEST(CalendarFileFailures, UnwritableOutputFailsWithAMessage) {
    struct case_t {
        output_kind kind;
        const char* reason;
    };
    for (const auto [kind, reason] : {case_t{output_kind::full_device, "No space left on device"},
                                      {output_kind::closed, "Bad file descriptor"}}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"2027"}, {"1753-9999"}, {"--help"}, {"--version"}}) {
            testing::expect_failure(run_ics(arguments, {EPOCH}, kind), WRITE_FAILURE, reason,
                                    reason + (" " + arguments[0]));
        }
    }
}

} // namespace
} // namespace orvantide
