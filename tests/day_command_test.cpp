// orvantide-day, run as a user or a script runs it: arguments in, exact
// bytes, messages and exit status out. Its JSON is checked against the
// library's days over a table of years, written here from the documented
// keys; its text against the documented lines.
#include "orvantide/feasts/liturgical_day.hpp"
#include "program_expectations.hpp"
#include "run_program.hpp"
#include "text_difference.hpp"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvantide {
namespace {

using testing::as_written;
using testing::output_kind;
using testing::program_result;
using testing::run_program;
using testing::same_text;

// Holds the name that run_day passes to the program runner, which the tests use to start the
// command. Expected JSON is built from the inside out: day_of gives a day, json_line writes it,
// json_of_year joins a year of them, and the test compares that with the program's output. That
// comparison takes its days from the library itself, so particular dates, titles and ranks are
// pinned by the hand-written cases instead. Refusals expect status 2, an empty output and one
// exact message. Each run gets its own arguments and environment, and the tests share no changing
// state, so their order does not matter.
const std::string PROGRAM = "orvantide-day";

// Both vectors are taken by value and moved into the run, so callers can pass braced lists or
// named vectors that they go on using. The default environment entry names SOURCE_DATE_EPOCH
// without a value; tests whose result depends on today pass "SOURCE_DATE_EPOCH=..." instead.
program_result run_day(std::vector<std::string> arguments,
                       std::vector<std::string> environment = {"SOURCE_DATE_EPOCH"},
                       output_kind stdout_kind = output_kind::capture) {
    // Designated initializers must follow the order in which the members are declared, so a
    // reordered options struct breaks this call at compile time.
    return run_program({.program = PROGRAM,
                        .stdout_kind = stdout_kind,
                        .arguments = std::move(arguments),
                        .environment = std::move(environment)});
}

// Empty text becomes a bare null, and anything else is put in quotes as it stands. Nothing is
// escaped, so the text must hold no quote, backslash or control character, or the expected line
// would not be valid JSON.
std::string json_string(std::string_view text) {
    return text.empty() ? "null" : "\"" + std::string(text) + "\"";
}

// The width of four is a minimum, not a limit: year 5 gives "0005-03-08" and year 10000 gives
// "10000-01-01". Callers that cut the year off the front must allow for the fifth digit.
std::string date_text(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// The JSON line of a day of the library's, as the manual page lists its keys.
std::string json_line(const liturgical_day& day) {
    // The enumerator's integer value is the index into each of these tables, so their order must
    // follow the library's enums. A value inserted in the middle of an enum shifts the words after
    // it, and one added at the end reads past the table until its word is added here.
    static const char* const weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    static const char* const seasons[] = {"advent", "christmas", "ordinary",
                                          "lent",   "triduum",   "easter"};
    // The first colour is empty on purpose: json_string turns it into null, so a day without a
    // colour needs no case of its own.
    static const char* const colors[] = {"", "violet", "white", "green", "red", "rose"};
    // The keys are written in the fixed order in which they are compared, so moving one here makes
    // the test fail even though the JSON means the same. Absent values are marked in three ways:
    // NO_WEEK for the week, an empty text for the Sunday's name, and zero for the Sunday cycle
    // letter. Each comes out as an unquoted null. A weekday cycle other than 1 or 2 is null too.
    std::string line = "{\"date\":\"" + date_text(day.date.year, day.date.month, day.date.day) +
                       "\",\"weekday\":\"" + weekdays[static_cast<int>(day.weekday)] +
                       "\",\"season\":\"" + seasons[static_cast<int>(day.season)] +
                       "\",\"week\":" + (day.week == NO_WEEK ? "null" : std::to_string(day.week)) +
                       ",\"sunday\":" + json_string(day.sunday) +
                       ",\"color\":" + json_string(colors[static_cast<int>(day.color)]) +
                       ",\"sunday_cycle\":" +
                       (day.sunday_cycle ? json_string(std::string(1, day.sunday_cycle)) : "null") +
                       ",\"weekday_cycle\":" +
                       (day.weekday_cycle == 1   ? "\"I\""
                        : day.weekday_cycle == 2 ? "\"II\""
                                                 : "null") +
                       ",\"feasts\":[";
    // The comma goes before each item but the first, so an empty list stays "[]" and no comma
    // trails. The feasts here are plain names; what became of each one follows under
    // "feasts_kept".
    for (int i = 0; i < day.feast_count; ++i) {
        line += (i > 0 ? "," : "") + json_string(day.feasts[static_cast<std::size_t>(i)]);
    }
    // Also indexed by the enumerator's value, so the order must match the library's ranks.
    static const char* const ranks[] = {"solemnity",     "feast",  "memorial", "optional_memorial",
                                        "commemoration", "sunday", "weekday",  "triduum"};
    // Shared by the day's celebration and its optional ones, so both are written with the same
    // four keys in the same order. The title and key go through json_string and would be null when
    // empty, while the rank is quoted directly because the table has a word at each index.
    const auto object = [&](const celebration& c) {
        return "{\"key\":" + json_string(c.key.view()) +
               ",\"title\":" + json_string(c.title.view()) + ",\"rank\":\"" +
               ranks[static_cast<int>(c.rank)] +
               "\",\"color\":" + json_string(colors[static_cast<int>(c.color)]) + "}";
    };
    // The obligation doubles as the sign that celebrations were computed at all. When it is
    // not_computed, the celebration, the obligation and the kept feasts are null, but "optional"
    // is still a list. 1969-12-08 shows it:
    // "celebration":null,"optional":[],"obligation":null,"feasts_kept":null.
    const bool celebrated = day.obligation != day_obligation::not_computed;
    line +=
        "],\"celebration\":" + (celebrated ? object(day.celebration) : "null") + ",\"optional\":[";
    for (int i = 0; i < day.optional_count; ++i) {
        line += (i > 0 ? "," : "") + object(day.optional[static_cast<std::size_t>(i)]);
    }
    // The explicit std::string is needed because both operands would otherwise be character
    // pointers, which cannot be added.
    line += std::string("],\"obligation\":") +
            (!celebrated                             ? "null"
             : day.obligation == day_obligation::yes ? "true"
                                                     : "false") +
            ",\"feasts_kept\":";
    // Ends the object early with a null where the list would stand. An empty list means something
    // else: a computed day with no feasts.
    if (!celebrated) {
        return line + "null}\n";
    }
    // These words are quoted directly and not passed through json_string, so index 0 would give an
    // empty string here, not null.
    static const char* const keepings[] = {"", "here", "elsewhere", "offered", "not_kept"};
    line += "[";
    // feasts_kept runs parallel to feasts: entry i tells what became of the feast named at i, and
    // both use feast_count. Only a feast kept elsewhere has a date, made of its own month and day
    // with the year of the day being written. St. Joseph on 2008-03-19 is kept elsewhere, on
    // "2008-03-15".
    for (int i = 0; i < day.feast_count; ++i) {
        const feast_kept& kept = day.feasts_kept[static_cast<std::size_t>(i)];
        line += std::string(i > 0 ? "," : "") + "{\"keeping\":\"" +
                keepings[static_cast<int>(kept.keeping)] + "\",\"on\":" +
                (kept.keeping == feast_keeping::elsewhere
                     ? "\"" + date_text(day.date.year, kept.on.month, kept.on.day) + "\""
                     : "null") +
                "}";
    }
    return line + "]}\n";
}

// Tries 31 days in each month and lets is_civil_date drop those that do not exist, so no month
// lengths are repeated here. That also leaves out days skipped by the change of calendar, such as
// 1582-10-10. Lines are joined in date order, which the comparison depends on.
std::string json_of_year(int year, ascension_day ascension) {
    std::string text;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            if (is_civil_date(year, month, day)) {
                text += json_line(day_of(year, month, day, ascension));
            }
        }
    }
    return text;
}

// The years where the rules change, and a few in between.
TEST(DayCommand, JsonOfEveryDayOfATableOfYearsAsTheLibraryHasIt) {
    for (const int year : {1, 4, 1582, 1583, 1600, 1700, 1752, 1753, 1967, 1968, 2008, 2024, 2025,
                           2026, 2027, 2038, 9999, 10000, 99999}) {
        // The program wants a year of at least four digits, so the zeros of date_text are kept: 4
        // gives "0004-01-01" and then "0004". Above 9999 five characters are taken, or 10000 would
        // be asked for as "1000".
        std::string year_text = date_text(year, 1, 1).substr(0, year > 9999 ? 5 : 4);
        const auto thursday = run_day({"--json", year_text});
        EXPECT_EQ(thursday.exit_status, 0) << year;
        EXPECT_EQ(thursday.errors, "") << year;
        // No --ascension is given in this loop, so it also pins Thursday as the default.
        EXPECT_PRED_FORMAT2(same_text, as_written(json_of_year(year, ascension_day::thursday)),
                            thursday.output)
            << year;
    }
    // The options stand after the year and before it in different runs, so their place must not
    // matter. The Sunday Ascension is compared for a single year, as it is the option's effect
    // that is tested here.
    const auto sunday = run_day({"2027", "--ascension=sunday", "--json"});
    EXPECT_PRED_FORMAT2(same_text, as_written(json_of_year(2027, ascension_day::sunday)),
                        sunday.output);
}

// Lines that do not apply to a day are left out altogether, and a blank line separates one day
// from the next. The order of the lines is part of what is checked.
TEST(DayCommand, TextOfDaysAsAPersonReadsThem) {
    struct case_t {
        std::vector<std::string> arguments;
        std::string output;
    };
    // Expected once before the first day, however many days follow, and after the paragraph on the
    // years before 1970 when both apply. The 1749 case has both; the year 5 case has only the
    // other.
    const std::string note =
        "From 1583 to 1752 the feasts' Easter is the Julian computus's date laid on\n"
        "the Gregorian calendar, which is not a Sunday: the days of those years have\n"
        "no week and no Sunday's name.\n\n";
    const std::string before_1970 =
        "Saints' days and the other celebrations are computed from 1970, the first\n"
        "year of the reformed calendar: the days before it show the Proper of Time.\n\n";
    // Each case is one whole run, so several dates in a case also check the order and separation
    // of the days. Where the report's feast is not kept on its date, the "Feasts" line says so in
    // brackets: kept on another date, optional, or not kept that year.
    const case_t cases[] = {
        {{"2027-03-07"},
         "2027-03-07 Sunday\nFourth Sunday of Lent\nRank: Sunday\nColour: rose\n"
         "Holy day of obligation\nReadings: Sunday Year B\n"},
        {{"2027-02-10", "2027-05-17"},
         "2027-02-10 Wednesday\nAsh Wednesday\nRank: weekday\nColour: violet\n"
         "Lent, Ash Wednesday\nReadings: Sunday Year B\nFeasts: Ash Wednesday\n\n"
         "2027-05-17 Monday\nThe Blessed Virgin Mary, Mother of the Church\nRank: memorial\n"
         "Colour: white\nOrdinary Time, week 7\nReadings: Sunday Year B, weekday Year I\n"},
        {{"2025-04-19"},
         "2025-04-19 Saturday\nHoly Saturday\nRank: Paschal Triduum\n"
         "Colour: none, no Mass by day\nPaschal Triduum\nReadings: Sunday Year C\n"},
        {{"--ascension", "sunday", "2025-06-01"},
         "2025-06-01 Sunday\nThe Ascension of the Lord\nRank: solemnity\nColour: white\n"
         "Holy day of obligation\nReadings: Sunday Year C\n"
         "Feasts: Ascension (Sunday, most dioceses)\n"},
        // A Sunday kept as a solemnity, its own Sunday's name after it, its
        // obligation the Sunday's.
        {{"2025-06-29"},
         "2025-06-29 Sunday\nSaints Peter and Paul, Apostles\nRank: solemnity\nColour: red\n"
         "Holy day of obligation (Sunday)\nThirteenth Sunday in Ordinary Time\n"
         "Readings: Sunday Year C, weekday Year I\n"},
        // Two memorials make both optional; a privileged weekday commemorates.
        {{"2025-06-28", "2025-12-29"},
         "2025-06-28 Saturday\nSaturday of the Twelfth Week in Ordinary Time\nRank: weekday\n"
         "Colour: green\nOptional memorials: Saint Irenaeus, Bishop and Martyr; The Immaculate "
         "Heart of the Blessed Virgin Mary; Memorial of the Blessed Virgin Mary on Saturday\n"
         "Ordinary Time, week 12\nReadings: Sunday Year C, weekday Year I\n"
         "Feasts: Immaculate Heart of Mary (the report's date; optional this year)\n\n"
         "2025-12-29 Monday\nThe Fifth Day within the Octave of the Nativity of the Lord\n"
         "Rank: weekday\nColour: white\nCommemorations: Saint Thomas Becket, Bishop and Martyr\n"
         "Christmas Time\nReadings: Sunday Year A\n"},
        // A report row whose celebration the calendar keeps elsewhere, or
        // not at all that year.
        {{"2008-03-19", "2017-06-24"},
         "2008-03-19 Wednesday\nWednesday of Holy Week\nRank: weekday\nColour: violet\n"
         "Lent, week 6\nReadings: Sunday Year A\n"
         "Feasts: St. Joseph (the report's date; kept on 15 March)\n\n"
         "2017-06-24 Saturday\nThe Nativity of Saint John the Baptist\nRank: solemnity\n"
         "Colour: white\nOrdinary Time, week 11\nReadings: Sunday Year A, weekday Year I\n"
         "Feasts: Immaculate Heart of Mary (the report's date; not kept this year)\n"},
        {{"0005-03-08"},
         before_1970 + "0005-03-08 Sunday\nSecond Sunday of Lent\nColour: violet\n"},
        {{"1749-03-19", "1749-03-20"},
         before_1970 + note +
             "1749-03-19 Wednesday\nLent\nColour: white\nFeasts: St. Joseph; Palm Sunday\n\n"
             "1749-03-20 Thursday\nLent\nColour: violet\n"},
        // A diocese's Ascension, and the later of two options.
        {{"--diocese=boston", "2027-05-06"},
         "2027-05-06 Thursday\nThe Ascension of the Lord\nRank: solemnity\nColour: white\n"
         "Holy day of obligation\nEaster Time, week 6\nReadings: Sunday Year B\n"
         "Feasts: Ascension Thursday (most dioceses)\n"},
        {{"--diocese", "chicago", "2027-05-09"},
         "2027-05-09 Sunday\nThe Ascension of the Lord\nRank: solemnity\nColour: white\n"
         "Holy day of obligation\nReadings: Sunday Year B\n"
         "Feasts: Ascension (Sunday, most dioceses)\n"},
        {{"--diocese=chicago", "--ascension=thursday", "2027-05-06"},
         "2027-05-06 Thursday\nThe Ascension of the Lord\nRank: solemnity\nColour: white\n"
         "Holy day of obligation\nEaster Time, week 6\nReadings: Sunday Year B\n"
         "Feasts: Ascension Thursday (most dioceses)\n"},
        // Thanksgiving Day is a Mass of its own, not a memorial.
        {{"2027-11-25"},
         "2027-11-25 Thursday\nThursday of the Thirty-Fourth Week in Ordinary Time\n"
         "Rank: weekday\nColour: green\n"
         "Optional memorials: Saint Catherine of Alexandria, Virgin and Martyr\n"
         "Proper Masses: Thanksgiving Day\nOrdinary Time, week 34\n"
         "Readings: Sunday Year B, weekday Year I\n"},
        // A year with zeros before it, as every face takes it.
        {{"02027-03-07"},
         "2027-03-07 Sunday\nFourth Sunday of Lent\nRank: Sunday\nColour: rose\n"
         "Holy day of obligation\nReadings: Sunday Year B\n"},
        {{"--", "2024-12-25"},
         "2024-12-25 Wednesday\nThe Nativity of the Lord\nRank: solemnity\nColour: white\n"
         "Holy day of obligation\nChristmas Time\nReadings: Sunday Year C\n"},
        // Today: the date of SOURCE_DATE_EPOCH in UTC, 13 February 2009.
        {{},
         "2009-02-13 Friday\nFriday of the Fifth Week in Ordinary Time\nRank: weekday\n"
         "Colour: green\nOrdinary Time, week 5\nReadings: Sunday Year B, weekday Year I\n"},
        {{"--json", "--ascension=sunday", "--ascension=thursday", "2025-05-29"},
         "{\"date\":\"2025-05-29\",\"weekday\":\"Thursday\",\"season\":\"easter\",\"week\":6,"
         "\"sunday\":null,\"color\":\"white\",\"sunday_cycle\":\"C\",\"weekday_cycle\":null,"
         "\"feasts\":[\"Ascension Thursday (most dioceses)\"],\"celebration\":{\"key\":"
         "\"ascension_of_the_lord\",\"title\":\"The Ascension of the Lord\",\"rank\":"
         "\"solemnity\",\"color\":\"white\"},\"optional\":[],\"obligation\":true,"
         "\"feasts_kept\":[{\"keeping\":\"here\",\"on\":null}]}\n"},
        {{"--json", "2008-03-19", "1969-12-08"},
         "{\"date\":\"2008-03-19\",\"weekday\":\"Wednesday\",\"season\":\"lent\",\"week\":6,"
         "\"sunday\":null,\"color\":\"violet\",\"sunday_cycle\":\"A\",\"weekday_cycle\":null,"
         "\"feasts\":[\"St. Joseph\"],\"celebration\":{\"key\":\"holy_week_wednesday\","
         "\"title\":\"Wednesday of Holy Week\",\"rank\":\"weekday\",\"color\":\"violet\"},"
         "\"optional\":[],\"obligation\":false,"
         "\"feasts_kept\":[{\"keeping\":\"elsewhere\",\"on\":\"2008-03-15\"}]}\n"
         "{\"date\":\"1969-12-08\",\"weekday\":\"Monday\",\"season\":\"advent\",\"week\":2,"
         "\"sunday\":null,\"color\":\"white\",\"sunday_cycle\":\"B\",\"weekday_cycle\":null,"
         "\"feasts\":[\"Immaculate Conception\"],\"celebration\":null,\"optional\":[],"
         "\"obligation\":null,\"feasts_kept\":null}\n"},
    };
    // A case is named by its printed arguments, so a failure can be traced without counting rows.
    for (const auto& [arguments, output] : cases) {
        const std::string what = ::testing::PrintToString(arguments);
        // All cases get the same clock, though only the one without arguments depends on it.
        // 1234567890 seconds are 14288 whole days and 84690 seconds, which is 23:31:30 UTC on 13
        // February. A program that used local time east of UTC by half an hour or more would
        // answer the 14th.
        const auto result = run_day(arguments, {"SOURCE_DATE_EPOCH=1234567890"});
        EXPECT_EQ(result.runner_failure, "") << what;
        EXPECT_EQ(result.exit_status, 0) << what;
        EXPECT_PRED_FORMAT2(same_text, as_written(output), result.output) << what;
        EXPECT_EQ(result.errors, "") << what;
    }
}

// Two refusals must be told apart: a word that lacks the form or has a year out of range, and a
// well-formed date that the calendar lacks. "2027-3-07" is the first kind, "2027-13-01" the
// second, and "0000-01-01" is the first because of its year.
TEST(DayCommand, BadArgumentsAreRefusedInOneLine) {
    // The epoch has a default, so only cases about the clock name a third member; the rest run
    // with the variable named but given no value.
    struct case_t {
        std::vector<std::string> arguments;
        std::string message; // between "orvantide-day: " and " (see ...)"
        std::string epoch = "SOURCE_DATE_EPOCH";
    };
    // Begins with the closing quote of the refused word, so a case supplies the opening quote and
    // the word: "'abc" and this give "'abc' is not a date ...". For the empty argument the result
    // begins with two quotes.
    const std::string not_a_date = "' is not a date YYYY-MM-DD or a year YYYY from 0001 to 99999";
    // In this table {{""}} is one empty argument, which is refused as a date, while {{}} is no
    // argument at all, which asks for today and so reaches the check of SOURCE_DATE_EPOCH. Extra
    // zeros do not widen the range: "0100000" is refused like "100000".
    const case_t cases[] = {
        {{"2027-02-30"}, "'2027-02-30' is not a day of the calendar"},
        {{"1582-10-10"}, "'1582-10-10' is not a day of the calendar"},
        {{"2027-02-29"}, "'2027-02-29' is not a day of the calendar"},
        {{"2027-04-00"}, "'2027-04-00' is not a day of the calendar"},
        {{"0"}, "'0" + not_a_date},
        {{"0000"}, "'0000" + not_a_date},
        {{"0000-01-01"}, "'0000-01-01" + not_a_date},
        {{"100000"}, "'100000" + not_a_date},
        {{"0100000"}, "'0100000" + not_a_date},
        {{"abc"}, "'abc" + not_a_date},
        {{""}, "'" + not_a_date},
        {{"2027-3-07"}, "'2027-3-07" + not_a_date},
        {{"2027-03-7"}, "'2027-03-7" + not_a_date},
        // Of the form, but no month of the calendar, as day 32 is no day.
        {{"2027-13-01"}, "'2027-13-01' is not a day of the calendar"},
        {{"2027-00-01"}, "'2027-00-01' is not a day of the calendar"},
        {{"2027-03-07x"}, "'2027-03-07x" + not_a_date},
        {{"2027-03-ab"}, "'2027-03-ab" + not_a_date},
        {{"2027-ab-03"}, "'2027-ab-03" + not_a_date},
        {{"2027-03-+7"}, "'2027-03-+7" + not_a_date},
        {{"2027/03/07"}, "'2027/03/07" + not_a_date},
        {{"2027-03-07", "2027-02-30"}, "'2027-02-30' is not a day of the calendar"},
        {{"--", "--json"}, "'--json" + not_a_date},
        {{"--jsn"}, "unknown option '--jsn'"},
        {{"-2027"}, "unknown option '-2027'"},
        {{"--ascension"}, "--ascension needs thursday or sunday"},
        {{"--ascension=friday", "2027"}, "'friday' is not thursday or sunday for --ascension"},
        {{"--diocese=bostn", "2027"},
         "'bostn' is not a name for --diocese (the closest: boston); orvantide-day --dioceses "
         "lists them"},
        {{"--diocese=atlantis"},
         "'atlantis' is not a name for --diocese (the closest: "
         "atlanta); orvantide-day --dioceses lists them"},
        {{"2027", "--diocese"}, "--diocese needs a name: orvantide-day --dioceses lists them"},
        {{},
         "SOURCE_DATE_EPOCH 'x' is not a whole number of seconds from 1970 to 9999",
         "SOURCE_DATE_EPOCH=x"},
        // One second past the end of 9999.
        {{},
         "SOURCE_DATE_EPOCH '253402300800' is not a whole number of seconds from 1970 to 9999",
         "SOURCE_DATE_EPOCH=253402300800"},
        // After "--" every word is a date, "--help" and a second "--" too.
        {{"--", "--help"}, "'--help" + not_a_date},
        {{"--", "--", "2027-03-07"}, "'--" + not_a_date},
    };
    // The epoch is part of the label because the cases without arguments differ only in it.
    for (const auto& [arguments, message, epoch] : cases) {
        const std::string what = ::testing::PrintToString(arguments) + " " + epoch;
        const auto result = run_day(arguments, {epoch});
        EXPECT_EQ(result.runner_failure, "") << what;
        EXPECT_EQ(result.exit_status, 2) << what;
        // Matters most where a good date comes before the bad one: the good day must not have been
        // written.
        EXPECT_EQ(result.output, "") << what;
        // The whole error text is compared, so a second message or a usage text after the first
        // fails the test.
        EXPECT_EQ(result.errors,
                  as_written("orvantide-day: " + message + " (see orvantide-day --help)\n"))
            << what;
    }
}

// Today at the edges of SOURCE_DATE_EPOCH's range and of a day.
TEST(DayCommand, TodayAtTheEdgesOfTheEpoch) {
    // The first element is spelled std::pair because the element type is deduced from it; the
    // braced ones after it are converted to that type. 86399 is the last second of the first day
    // and 86400 the first of the next. 253402300799 is the last second of 9999, and one more is
    // refused in the test of bad arguments.
    for (const auto& [epoch, date] : {std::pair{"0", "1970-01-01"},
                                      {"86399", "1970-01-01"},
                                      {"86400", "1970-01-02"},
                                      {"253402300799", "9999-12-31"}}) {
        const auto result = run_day({"--json"}, {std::string("SOURCE_DATE_EPOCH=") + epoch});
        EXPECT_EQ(result.exit_status, 0) << epoch;
        // Only the start of the line is compared, as the date alone is in question and the rest of
        // the day is tested elsewhere.
        EXPECT_TRUE(result.output.starts_with(std::string("{\"date\":\"") + date + "\""))
            << epoch << ": " << result.output.substr(0, 40);
    }
}

// A bad date among many leaves the output empty, however much the others
// would have written first.
TEST(DayCommand, ABadDateAfterManyYearsWritesNothing) {
    // The bad word comes last, after 61 good years. The program therefore has to check all its
    // arguments before its first write, or hold the output back until it has.
    std::vector<std::string> arguments;
    for (int year = 2000; year <= 2060; ++year) {
        arguments.push_back(std::to_string(year));
    }
    arguments.emplace_back("bad");
    const auto result = run_day(arguments);
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.output, "");
}

// Each reading cycle, A from Advent I of 2025 on.
TEST(DayCommand, EveryYearOfReadingsIsTold) {
    // The Saturday before Advent still has Year C and the Sunday after it has Year A, so the
    // change is caught on the exact day. The newline at the end of each text matters: without it
    // "Sunday Year A" would also match a line that goes on with a weekday year.
    for (const auto& [date, readings] :
         {std::pair{"2025-11-30", "Readings: Sunday Year A\n"},
          {"2025-11-29", "Readings: Sunday Year C, weekday Year I\n"},
          {"2026-11-29", "Readings: Sunday Year B\n"}}) {
        const auto result = run_day({date});
        EXPECT_NE(result.output.find(as_written(readings)), std::string::npos)
            << date << ": " << result.output;
    }
}

// The year before --help must not be answered: the output has to begin with the usage line. The
// version is joined to the text at compile time, so ORVANTIDE_VERSION must be a string literal.
TEST(DayCommand, HelpAndVersion) {
    const auto help = run_day({"2027", "--help"});
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: orvantide-day [OPTION]... [DATE|YEAR]..."))
        << help.output;
    EXPECT_NE(help.output.find("Years run from 0001 to 99999"), std::string::npos) << help.output;
    const auto version = run_day({"--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.output, as_written("orvantide-day " ORVANTIDE_VERSION "\n"));
}

// Each kind of broken output is tried with a single day and with three years of JSON, so the
// failure must be reported for a short output as well as a long one.
TEST(DayCommandFailures, UnwritableOutputFailsWithAMessage) {
    for (const auto& [kind, reason] :
         {std::pair{output_kind::full_device, "No space left on device"},
          std::pair{output_kind::closed, "Bad file descriptor"}}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"2027-03-07"}, {"--json", "2027", "2028", "2029"}}) {
            // The system's reason is expected after the program's own words, and the label adds
            // the first argument to it to tell the short run from the long.
            testing::expect_failure(run_day(arguments, {"SOURCE_DATE_EPOCH"}, kind),
                                    "orvantide-day: cannot write standard output: ", reason,
                                    reason + (" " + arguments[0]));
        }
    }
}

} // namespace
} // namespace orvantide

namespace orvantide {
namespace {

// The list of dioceses, a line each: the name --diocese takes, the see's, its
// province; the same from both commands.
TEST(DayCommand, DiocesesAreListedWithTheirProvinces) {
    // The listing is asked for alone, without a date, and must succeed.
    const auto day = run_day({"--dioceses"});
    EXPECT_EQ(day.exit_status, 0);
    const std::string listed = day.output;
    // Declaring the element as std::string turns each literal into a string, which lets the
    // newline be added below. The samples include names that cannot be derived from one another,
    // such as "portland" and "Portland (Maine)", and sees whose province bears another name.
    for (const std::string line :
         {"anchorage-juneau\tAnchorage-Juneau\tprovince of Anchorage-Juneau",
          "boston\tBoston\tprovince of Boston", "portland\tPortland (Maine)\tprovince of Boston",
          "st-paul-and-minneapolis\tSt. Paul and Minneapolis\tprovince of "
          "St. Paul and Minneapolis",
          "galveston-houston\tGalveston-Houston\tprovince of Galveston-Houston",
          "st-thomas\tSt. Thomas in the Virgin Islands\tprovince of Washington"}) {
        EXPECT_NE(listed.find(as_written(line + "\n")), std::string::npos) << line;
    }
    // Each line has three fields and so two tabs, which makes 350 tabs for 175 dioceses. Adding or
    // removing a diocese changes this count.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\t'), 2 * 175);
    // The other command's list is compared as a whole with the first, so the two must agree in
    // order and spelling as well as in content.
    const auto ics =
        testing::run_program({.program = "orvantide-ics", .arguments = {"--dioceses"}});
    EXPECT_EQ(ics.exit_status, 0);
    EXPECT_EQ(ics.output, listed);
}

} // namespace
} // namespace orvantide
