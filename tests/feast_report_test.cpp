/*
 * Checks the movable-feast report at two levels: its printed text, taken through report_of, and
 * the month and day of its rows, taken from feasts_of through rows_of. Texts are compared with
 * literals and with the separate renderer in the reference namespace, rows with hand-written dates
 * and with rules restated as weekday and day-of-year conditions. Several tests sweep the years 1
 * to 99999, while the tables pin single years where a rule changes its outcome. The tests share no
 * state, so they can run in any order.
 */
#include "feast_report/feast_report.hpp"
#include "orvantide/calendar/civil_calendar.hpp"
#include "orvantide/feasts/feasts.hpp"
#include "program_output.hpp"
#include "reference.hpp"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace orvantide {
namespace {

using testing::report_of;

// Checks the year and the weekday of Christmas on the way, so a test that takes its rows here
// covers those two fields as well. The checks are EXPECTs because an ASSERT cannot be used in a
// function that returns a value; after a mismatch the rows are still returned and the caller goes
// on.
feast_rows rows_of(int year) {
    const feast_year computed = feasts_of(year);
    EXPECT_EQ(computed.year, year);
    EXPECT_EQ(computed.christmas_weekday, reference::civil_weekday(year, 12, 25)) << year;
    return computed.rows;
}

// A row of the program's as the tests' own date type, to compare and show.
reference::feast_date as_reference(const month_day& row) {
    return {row.month, row.day};
}

// Needs a report that ends in two line ends, with text before them; the result carries no line end
// itself.
std::string last_line(const std::string& report) {
    // The report ends in the last text line, a line end and an empty line.
    const auto end = report.size() - 2;
    // The search starts one character before the line end at `end`, otherwise it would find that
    // one and give an empty line. Adding 1 steps past the line end found.
    const auto start = report.rfind('\n', end - 1) + 1;
    return report.substr(start, end - start);
}

// Rows keep a fixed order and are not sorted by date: in 2008 the Annunciation, moved to Mar 31,
// still stands above Palm Sunday on Mar 16. A tab separates date and name.
TEST(FeastReport, Year2008ByteForByte) {
    EXPECT_EQ(report_of(2008),
              "\n\nMovable Feasts for 2008 (United States)\n"
              "Jan 6\tEpiphany (most dioceses)\n"
              "Jan 13\tBaptism of the Lord\n"
              "Feb 6\tAsh Wednesday\n"
              "Mar 19\tSt. Joseph\n"
              "Mar 31\tAnnunciation\n"
              "Mar 16\tPalm Sunday\n"
              "Mar 20\tHoly Thursday\n"
              "Mar 21\tGood Friday\n"
              "Mar 23\tEaster Sunday\n"
              "May 1\tAscension Thursday (most dioceses)\n"
              "May 11\tPentecost\n"
              "May 18\tHoly Trinity\n"
              "May 25\tCorpus Christi\n"
              "May 30\tSacred Heart\n"
              "May 31\tImmaculate Heart of Mary\n"
              "Nov 30\tAdvent I\n"
              "Dec 8\tImmaculate Conception\n"
              "Dec 28\tHoly Family\n"
              "\n"
              "Liturgical Year A. Advent I begins Year B. Christmas is on a Thursday.\n"
              "\n");
}

// The last line, for each weekday of Christmas and on both sides of 1968,
// when the reading cycle starts being shown.
TEST(FeastReport, LiturgicalYearLettersFrom1968AndChristmasWeekday) {
    for (const auto& [year, line] : {
             // Only this first entry names its type; the list's element type is deduced from it,
             // which lets the others be plain braces. It has to stay first or hand the std::pair
             // on to another entry.
             std::pair{1967, "Christmas is on a Monday."},
             {1968, "Liturgical Year C. Advent I begins Year A. Christmas is on a Wednesday."},
             {2000, "Liturgical Year B. Advent I begins Year C. Christmas is on a Monday."},
             {2011, "Liturgical Year A. Advent I begins Year B. Christmas is on a Sunday."},
             {2017, "Liturgical Year A. Advent I begins Year B. Christmas is on a Monday."},
             {2018, "Liturgical Year B. Advent I begins Year C. Christmas is on a Tuesday."},
             {2019, "Liturgical Year C. Advent I begins Year A. Christmas is on a Wednesday."},
             {2008, "Liturgical Year A. Advent I begins Year B. Christmas is on a Thursday."},
             {2015, "Liturgical Year B. Advent I begins Year C. Christmas is on a Friday."},
             {2021, "Liturgical Year B. Advent I begins Year C. Christmas is on a Saturday."},
             {1, "Christmas is on a Sunday."},
             {99999, "Liturgical Year C. Advent I begins Year A. Christmas is on a Saturday."},
         }) {
        EXPECT_EQ(last_line(report_of(year)), line) << year;
        EXPECT_EQ(last_line(reference::report(year)), line) << year << " (reference)";
    }
}

TEST(FeastReport, HeaderYearHasAtLeastFourDigits) {
    for (const auto& [year, header] : {
             std::pair{7, "\n\nMovable Feasts for 0007 (United States)\n"},
             {33, "\n\nMovable Feasts for 0033 (United States)\n"},
             {999, "\n\nMovable Feasts for 0999 (United States)\n"},
             {12345, "\n\nMovable Feasts for 12345 (United States)\n"},
         }) {
        // Compares only the start of the report. A report shorter than the header gives a shorter
        // string and fails too.
        EXPECT_EQ(report_of(year).substr(0, std::string(header).size()), header) << year;
    }
}

// Every year a report is printed for, through the whole report code: under
// the sanitizers this rules out overflow and out-of-range look-ups anywhere.
TEST(FeastReport, EveryYearFrom1To99999) {
    // The ASSERTs leave the test at the first bad year, so one fault does not print up to 99999
    // failures.
    for (int year = 1; year <= 99999; ++year) {
        const std::string report = report_of(year);
        char header[64];
        // The width in %04d is a minimum: 7 becomes 0007, while 12345 keeps its five digits. With
        // five digits the header takes 43 characters, well within the buffer.
        std::snprintf(header, sizeof header, "\n\nMovable Feasts for %04d (United States)\n", year);
        ASSERT_EQ(report.substr(0, std::strlen(header)), header);
        // A report may fill the limit exactly, but not pass it.
        ASSERT_LE(report.size(), static_cast<std::size_t>(MAX_REPORT_SIZE));
    }
}

// The whole report of every year, byte for byte, against the tests' own
// renderer: its own texts and formatting, dates from the published Easter and
// day-number formulas, each feast rule walked day by day.
TEST(FeastReport, MatchesTheIndependentRendererForEveryYear) {
    for (int year = 1; year <= 99999; ++year) {
        ASSERT_EQ(report_of(year), reference::report(year)) << year;
    }
}

// The rules at their boundaries, by hand-checked dates: each row checks the
// program and the tests' renderer alike, so they cannot share a mistake.
TEST(FeastRules, HandCheckedDatesAtTheBoundaries) {
    // `row` indexes both the program's rows and the reference's, so the two must keep the same row
    // order. Dates are written month first.
    struct case_t {
        int year;
        feast_row row;
        reference::feast_date date;
        const char* what;
    };
    // For example, Easter 2000 is 23 April, day 114 of a leap year; 46 days earlier is day 68,
    // which is 8 March. In 1700 Easter on 31 March is day 90, and day 44 is 13 February; counted
    // as a leap year it would come out as 14 February.
    const case_t cases[] = {
        {1961, ROW_ANNUNCIATION, {3, 25}, "Saturday before Palm Sunday: stays"},
        {1972, ROW_ANNUNCIATION, {3, 25}, "Saturday before Palm Sunday: stays"},
        {2051, ROW_ANNUNCIATION, {3, 25}, "Saturday before Palm Sunday: stays"},
        {2018, ROW_ANNUNCIATION, {4, 9}, "Palm Sunday: Easter + 8"},
        {2013, ROW_ANNUNCIATION, {4, 8}, "Monday of Holy Week"},
        {2016, ROW_ANNUNCIATION, {4, 4}, "Good Friday"},
        {2035, ROW_ANNUNCIATION, {4, 2}, "Easter Sunday"},
        {2008, ROW_ANNUNCIATION, {3, 31}, "Tuesday of Easter week"},
        {2285, ROW_ANNUNCIATION, {3, 30}, "Easter on 22 March: Wednesday of Easter week"},
        {2007, ROW_ANNUNCIATION, {3, 26}, "a Sunday of Lent: the Monday"},
        {2012, ROW_ANNUNCIATION, {3, 26}, "a Sunday of Lent: the Monday"},
        {2011, ROW_ANNUNCIATION, {3, 25}, "a Friday of Lent: stays"},
        {2011, ROW_EPIPHANY, {1, 2}, "the earliest Epiphany"},
        {2011, ROW_BAPTISM_OF_THE_LORD, {1, 9}, "the Sunday after"},
        {2008, ROW_EPIPHANY, {1, 6}, "Epiphany on 6 January"},
        {2008, ROW_BAPTISM_OF_THE_LORD, {1, 13}, "the Sunday after"},
        {2018, ROW_EPIPHANY, {1, 7}, "Epiphany on 7 January"},
        {2018, ROW_BAPTISM_OF_THE_LORD, {1, 8}, "the Monday"},
        {2017, ROW_EPIPHANY, {1, 8}, "the latest Epiphany"},
        {2017, ROW_BAPTISM_OF_THE_LORD, {1, 9}, "the Monday"},
        {2017, ROW_ST_JOSEPH, {3, 20}, "19 March a Sunday"},
        {2018, ROW_ST_JOSEPH, {3, 19}, "19 March a Monday"},
        {2016, ROW_ST_JOSEPH, {3, 19}, "19 March the Saturday before Palm Sunday"},
        {2008, ROW_ST_JOSEPH, {3, 19}, "in Holy Week: not moved"},
        {2013, ROW_IMMACULATE_CONCEPTION, {12, 9}, "8 December a Sunday"},
        {2012, ROW_IMMACULATE_CONCEPTION, {12, 8}, "8 December a Saturday"},
        {2011, ROW_HOLY_FAMILY, {12, 30}, "Christmas a Sunday"},
        {2017, ROW_HOLY_FAMILY, {12, 31}, "Christmas a Monday"},
        {2021, ROW_HOLY_FAMILY, {12, 26}, "Christmas a Saturday"},
        {2011, ROW_ADVENT_I, {11, 27}, "the earliest Advent I"},
        {2017, ROW_ADVENT_I, {12, 3}, "the latest Advent I"},
        {2008, ROW_ADVENT_I, {11, 30}, "Christmas a Thursday"},
        {2000, ROW_EASTER_SUNDAY, {4, 23}, "Easter"},
        {2000, ROW_ASH_WEDNESDAY, {3, 8}, "Easter - 46"},
        {2000, ROW_PALM_SUNDAY, {4, 16}, "Easter - 7"},
        {2000, ROW_HOLY_THURSDAY, {4, 20}, "Easter - 3"},
        {2000, ROW_GOOD_FRIDAY, {4, 21}, "Easter - 2"},
        {2000, ROW_ASCENSION_THURSDAY, {6, 1}, "Easter + 39"},
        {2000, ROW_PENTECOST, {6, 11}, "Easter + 49"},
        {2000, ROW_HOLY_TRINITY, {6, 18}, "Easter + 56"},
        {2000, ROW_CORPUS_CHRISTI, {6, 25}, "Easter + 63"},
        {2000, ROW_SACRED_HEART, {6, 30}, "Easter + 68"},
        {2000, ROW_IMMACULATE_HEART_OF_MARY, {7, 1}, "Easter + 69"},
        {1943, ROW_IMMACULATE_HEART_OF_MARY, {7, 3}, "the latest row of the Easter cycle"},
        {1818, ROW_ASH_WEDNESDAY, {2, 4}, "the earliest row of the Easter cycle"},
        {2008, ROW_ASH_WEDNESDAY, {2, 6}, "in a leap year"},
        {1700, ROW_ASH_WEDNESDAY, {2, 13}, "1700 not a leap year (Easter 31 March)"},
        {1500, ROW_ASH_WEDNESDAY, {3, 4}, "1500 a Julian leap year (Easter 19 April)"},
    };
    for (const auto& c : cases) {
        const feast_rows rows = rows_of(c.year);
        EXPECT_EQ(as_reference(rows[c.row]), c.date) << c.year << " " << c.what;
        EXPECT_EQ(reference::feasts_of(c.year).rows[c.row], c.date)
            << c.year << " " << c.what << " (reference)";
    }
}

// Checks the fixed feasts of one year together, so a transfer that is right by itself but disturbs
// another row shows up.
TEST(FixedFeasts, TransfersOfKnownYears) {
    struct case_t {
        int year;
        // The table below fills these by position, so their order must match its columns. Easter
        // comes first because the Annunciation's transfer depends on it.
        month_day easter, epiphany, baptism, joseph, annunciation, advent, conception, family;
    };
    // clang-format off
    const case_t cases[] = {
        {2007, {4, 8}, {1, 7}, {1, 8}, {3, 19}, {3, 26}, {12, 2}, {12, 8}, {12, 30}},   // 25 March a Sunday of Lent
        {2008, {3, 23}, {1, 6}, {1, 13}, {3, 19}, {3, 31}, {11, 30}, {12, 8}, {12, 28}}, // 25 March in Holy Week
        {2011, {4, 24}, {1, 2}, {1, 9}, {3, 19}, {3, 25}, {11, 27}, {12, 8}, {12, 30}},  // Christmas a Sunday
        {2013, {3, 31}, {1, 6}, {1, 13}, {3, 19}, {4, 8}, {12, 1}, {12, 9}, {12, 29}},   // 8 December a Sunday
        {2017, {4, 16}, {1, 8}, {1, 9}, {3, 20}, {3, 25}, {12, 3}, {12, 8}, {12, 31}},   // 19 March a Sunday
        {2018, {4, 1}, {1, 7}, {1, 8}, {3, 19}, {4, 9}, {12, 2}, {12, 8}, {12, 30}},     // 25 March Palm Sunday
        {2021, {4, 4}, {1, 3}, {1, 10}, {3, 19}, {3, 25}, {11, 28}, {12, 8}, {12, 26}},  // Christmas a Saturday
        {2024, {3, 31}, {1, 7}, {1, 8}, {3, 19}, {4, 8}, {12, 1}, {12, 9}, {12, 29}},    // leap year
        {2016, {3, 27}, {1, 3}, {1, 10}, {3, 19}, {4, 4}, {11, 27}, {12, 8}, {12, 30}},  // 25 March Good Friday
        {2035, {3, 25}, {1, 7}, {1, 8}, {3, 19}, {4, 2}, {12, 2}, {12, 8}, {12, 30}},    // 25 March Easter Sunday
    };
    // clang-format on
    const auto expect_row = [](const feast_rows& rows, feast_row row, month_day date, int year) {
        // Day and month are compared separately, so a failure shows which of them is wrong.
        EXPECT_EQ(rows[row].day, date.day) << year << " " << FEAST_NAMES[row];
        EXPECT_EQ(rows[row].month, date.month) << year << " " << FEAST_NAMES[row];
    };
    for (const auto& c : cases) {
        const feast_rows rows = rows_of(c.year);
        expect_row(rows, ROW_EASTER_SUNDAY, c.easter, c.year);
        expect_row(rows, ROW_EPIPHANY, c.epiphany, c.year);
        expect_row(rows, ROW_BAPTISM_OF_THE_LORD, c.baptism, c.year);
        expect_row(rows, ROW_ST_JOSEPH, c.joseph, c.year);
        expect_row(rows, ROW_ANNUNCIATION, c.annunciation, c.year);
        expect_row(rows, ROW_ADVENT_I, c.advent, c.year);
        expect_row(rows, ROW_IMMACULATE_CONCEPTION, c.conception, c.year);
        expect_row(rows, ROW_HOLY_FAMILY, c.family, c.year);
    }
}

TEST(FixedFeasts, WritesOnlyItsOwnRows) {
    feast_rows rows;
    // No real date has a month or day of -7, so a row that was never written stays recognisable.
    rows.fill({-7, -7});
    // The arguments are the year, Easter and Christmas as days of the year (83 and 360 in 2008),
    // and the weekday of Christmas counted from Sunday as 0, so 4 is Thursday.
    place_fixed_feasts(2008, day_of_year(2008, 3, 23), day_of_year(2008, 12, 25), 4, rows);
    for (int row = 0; row < FEAST_COUNT; ++row) {
        const bool own = row == ROW_EPIPHANY || row == ROW_BAPTISM_OF_THE_LORD ||
                         row == ROW_ST_JOSEPH || row == ROW_ANNUNCIATION || row == ROW_ADVENT_I ||
                         row == ROW_IMMACULATE_CONCEPTION || row == ROW_HOLY_FAMILY;
        // Works both ways: a row of the fixed feasts must have lost the marker, and any other row
        // must still hold it in both fields.
        EXPECT_EQ(rows[row].day == -7 && rows[row].month == -7, !own) << FEAST_NAMES[row];
    }
}

// Every row of every year is a real date, the Sunday feasts fall on Sundays
// wherever Easter is one, and each transfer lands where its rule says.
TEST(FeastRows, HoldTheirRulesInEveryYear) {
    // Sunday is 0 and Monday is 1 in the checks below.
    const auto weekday = [](const month_day& d, int year) {
        return weekday_of(year, d.month, d.day);
    };
    const auto ordinal = [](const month_day& d, int year) {
        return day_of_year(year, d.month, d.day);
    };
    for (int year = 1; year <= 99999; ++year) {
        const feast_rows rows = rows_of(year);
        for (int row = 0; row < FEAST_COUNT; ++row) {
            const int day = ordinal(rows[row], year);
            // Comes before the round trip, so that month_day_of is only asked about days the year
            // has.
            ASSERT_TRUE(day >= 1 && day <= days_in_year(year)) << year << " " << FEAST_NAMES[row];
            // Turning the day of the year back must give the same month and day; a pair that names
            // no real date cannot pass.
            ASSERT_TRUE(month_day_of(year, day) == rows[row]) << year << " " << FEAST_NAMES[row];
        }
        const int easter = ordinal(rows[ROW_EASTER_SUNDAY], year);
        const int christmas_weekday = weekday_of(year, 12, 25);

        const month_day& advent = rows[ROW_ADVENT_I];
        // These seven consecutive dates hold exactly one Sunday, so together with the weekday
        // check they fix the date: 27 November when Christmas is a Sunday, 3 December when it is a
        // Monday.
        ASSERT_TRUE((advent.month == 11 && advent.day >= 27) ||
                    (advent.month == 12 && advent.day <= 3))
            << year;
        ASSERT_EQ(weekday(advent, year), 0) << year;
        ASSERT_EQ(rows[ROW_EPIPHANY].month, 1);
        // Again seven dates in a row, 2 to 8 January, so the Sunday among them is unique.
        ASSERT_TRUE(rows[ROW_EPIPHANY].day >= 2 && rows[ROW_EPIPHANY].day <= 8) << year;
        ASSERT_EQ(weekday(rows[ROW_EPIPHANY], year), 0) << year;
        const month_day& baptism = rows[ROW_BAPTISM_OF_THE_LORD];
        ASSERT_EQ(baptism.month, 1);
        // An Epiphany on 2 to 6 January puts this feast a week later, on 9 to 13 January; one on
        // the 7th or 8th puts it on the next day, the 8th or 9th. Hence the range 8 to 13 and the
        // Monday expected below.
        ASSERT_TRUE((baptism.day >= 8 && baptism.day <= 13)) << year;
        ASSERT_EQ(weekday(baptism, year), rows[ROW_EPIPHANY].day >= 7 ? 1 : 0) << year;
        if (christmas_weekday == 0) {
            // With Christmas on a Sunday the next Sunday is 1 January, so no Sunday is left in the
            // year and the feast takes 30 December, a Friday.
            ASSERT_EQ(rows[ROW_HOLY_FAMILY].day, 30) << year;
        } else {
            ASSERT_EQ(weekday(rows[ROW_HOLY_FAMILY], year), 0) << year;
            ASSERT_GE(rows[ROW_HOLY_FAMILY].day, 26) << year;
        }
        // Both feasts give way to a Sunday by moving one day: 19 March to the 20th in 2017, 8
        // December to the 9th in 2013.
        ASSERT_NE(weekday(rows[ROW_ST_JOSEPH], year), 0) << year;
        ASSERT_NE(weekday(rows[ROW_IMMACULATE_CONCEPTION], year), 0) << year;
        const int annunciation = ordinal(rows[ROW_ANNUNCIATION], year);
        // Keeps the feast out of the days from Palm Sunday (Easter - 7) to the Saturday after
        // Easter (Easter + 6). The Saturday before Palm Sunday is still allowed: in 1961 Easter is
        // 2 April and 25 March, 8 days earlier, stays.
        ASSERT_TRUE(annunciation < easter - 7 || annunciation > easter + 6) << year;

        // From 1583 to 1752 the Easter row need not be a Sunday by weekday_of, so the rows counted
        // from Easter are not held to one. The Advent and Epiphany checks above apply in these
        // years too.
        if (year < 1583 || year > 1752) {
            for (const feast_row sunday : {ROW_PALM_SUNDAY, ROW_EASTER_SUNDAY, ROW_PENTECOST,
                                           ROW_HOLY_TRINITY, ROW_CORPUS_CHRISTI}) {
                ASSERT_EQ(weekday(rows[sunday], year), 0) << year << " " << FEAST_NAMES[sunday];
            }
            // Stands inside the same condition because a moved Annunciation is counted from
            // Easter: Easter + 8 is a Monday only where Easter is a Sunday.
            ASSERT_NE(weekday(rows[ROW_ANNUNCIATION], year), 0) << year;
        }
    }
}

} // namespace
} // namespace orvantide
