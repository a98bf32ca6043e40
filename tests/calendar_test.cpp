/*
 * Google Test cases that hold the civil calendar functions to two kinds of evidence: short tables
 * of fixed dates, and long walks over the years compared with std::chrono and the reference
 * formulas. Two rules meet in them, Julian up to 4 October 1582 and Gregorian from 15 October, so
 * the ten dates between get cases of their own. The long walks use ASSERT, which ends a test at
 * its first mismatch, while the tables use EXPECT and go on to report the other wrong rows.
 */
#include "orvantide/calendar/civil_calendar.hpp"
#include "reference.hpp"

#include <chrono>
#include <gtest/gtest.h>

namespace orvantide {
namespace {

using reference::gregorian_jdn;
using reference::julian_jdn;
using reference::month_length;
using reference::weekday_of_jdn;

// 1500 is a leap year by the Julian rule but would not be by the Gregorian one; 1700, 1800 and
// 1900 drop out because a century year must then divide by 400.
TEST(LeapYear, JulianUpTo1582AndGregorianAfter) {
    struct case_t {
        int year;
        bool leap;
    };
    for (const auto c : {case_t{4, true},
                         {100, true},
                         {1500, true},
                         {1582, false},
                         {1584, true},
                         {1600, true},
                         {1700, false},
                         {1800, false},
                         {1900, false},
                         {2000, true},
                         {2008, true},
                         {2100, false},
                         {99996, true},
                         {99999, false}}) {
        EXPECT_EQ(is_leap_year(c.year), c.leap) << c.year;
    }
    // std::chrono::year applies the Gregorian rule to early years too, so the comparison starts at
    // 1583; its range ends at 32767.
    for (int year = 1583; year <= 32767; ++year) {
        ASSERT_EQ(is_leap_year(year), std::chrono::year(year).is_leap()) << year;
    }
}

// The days the report's calendar has: each month's length, Julian up to 1582,
// and no 5..14 October 1582.
TEST(IsCivilDate, MatchesTheMonthLengthsAndTheReform) {
    for (int year = 1; year <= 99999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Running from 0 to 32 tries days outside both ends of a month, whatever its length.
            for (int day = 0; day <= 32; ++day) {
                const bool skipped = year == 1582 && month == 10 && day > 4 && day < 15;
                ASSERT_EQ(is_civil_date(year, month, day),
                          day >= 1 && day <= month_length(year, month) && !skipped)
                    << day << "." << month << "." << year;
            }
        }
    }
}

// Out-of-range days are counted on from the start of their month instead of being refused. In 2008
// March begins after 31 + 29 = 60 days, so day -1 gives 59; in 2007 December begins after 334
// days, so day 32 gives 366.
TEST(DayOfYear, CountsFromFirstJanuaryAndShiftsOutOfRangeDays) {
    EXPECT_EQ(day_of_year(2008, 12, 25), 360);
    EXPECT_EQ(day_of_year(2007, 12, 25), 359);
    EXPECT_EQ(day_of_year(2000, 3, 19), 79);
    EXPECT_EQ(day_of_year(1500, 2, 29), 60); // Julian leap year
    EXPECT_EQ(day_of_year(1700, 2, 29), 60); // no 29 February: this is 1 March
    EXPECT_EQ(day_of_year(1700, 3, 1), 60);
    EXPECT_EQ(day_of_year(2008, 1, 0), 0);
    EXPECT_EQ(day_of_year(2008, 3, -1), 59);
    EXPECT_EQ(day_of_year(2007, 12, 32), 366);
}

TEST(MonthDayOf, InvertsDayOfYearForEveryDayOfEveryYear) {
    for (int year = 1; year <= 99999; ++year) {
        int expected_day = 1;
        int expected_month = 1;
        // 1582 has 365 days here as well: the ten dropped dates keep their ordinals, so 31
        // December stays number 365.
        ASSERT_EQ(days_in_year(year), is_leap_year(year) ? 366 : 365) << year;
        for (int ordinal = 1; ordinal <= days_in_year(year); ++ordinal) {
            const month_day date = month_day_of(year, ordinal);
            ASSERT_EQ(date.day, expected_day) << year << " " << ordinal;
            ASSERT_EQ(date.month, expected_month) << year << " " << ordinal;
            ASSERT_EQ(day_of_year(year, date.month, date.day), ordinal);
            // The expected date is stepped forward by month lengths alone, independently of both
            // functions under test.
            if (++expected_day > month_length(year, expected_month)) {
                expected_day = 1;
                ++expected_month;
            }
        }
        // The month reaches 13 only after the last day of December, so a year that ends too early
        // or too late shows here.
        ASSERT_EQ(expected_month, 13) << year;
    }
}

TEST(MonthDayOf, EdgesOfTheYear) {
    struct case_t {
        int year;
        int ordinal;
        month_day date;
    };
    // Ordinal 60 is where leap years part: 31 + 29 makes it 29 February in 2008, but 1 March in
    // 2007.
    for (const auto c : {case_t{2008, 60, {2, 29}},
                         {2007, 60, {3, 1}},
                         {2008, 366, {12, 31}},
                         {2007, 365, {12, 31}},
                         {1582, 365, {12, 31}},
                         {1, 1, {1, 1}}}) {
        EXPECT_EQ(month_day_of(c.year, c.ordinal), c.date) << c.year << " " << c.ordinal;
    }
}

TEST(WeekdayOf, KnownDates) {
    struct case_t {
        int year;
        int month;
        int day;
        int weekday;
    };
    // Weekdays count from Sunday as 0. The reform dropped dates but no weekday, so Thursday 4
    // October 1582 (4) is followed by Friday 15 October (5).
    for (const auto c : {case_t{1, 1, 1, 6},
                         {1582, 10, 4, 4},
                         {1582, 10, 15, 5},
                         {2008, 12, 25, 4},
                         {2000, 1, 1, 6},
                         {1700, 3, 1, 1}}) {
        EXPECT_EQ(weekday_of(c.year, c.month, c.day), c.weekday)
            << c.day << "." << c.month << "." << c.year;
    }
}

TEST(WeekdayOf, TheDaysSkippedIn1582AreThursdays) {
    for (int day = 5; day <= 14; ++day) {
        EXPECT_EQ(weekday_of(1582, 10, day), 4) << day;
    }
}

// Every date of years 1..99999: Julian weekdays up to 4 October 1582,
// Gregorian ones from 15 October 1582, checked against <chrono> as far as it
// reaches and against the day-number formulas everywhere.
TEST(WeekdayOf, MatchesIndependentReferencesForEveryDate) {
    namespace chr = std::chrono;
    for (int year = 1; year <= 99999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= month_length(year, month); ++day) {
                const int weekday = weekday_of(year, month, day);
                const bool gregorian =
                    year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
                const bool skipped = year == 1582 && month == 10 && day > 4 && day < 15;
                // The skipped dates belong to neither formula; the test before this one fixes
                // their weekday.
                if (skipped) {
                    continue;
                }
                const long long jdn =
                    gregorian ? gregorian_jdn(year, month, day) : julian_jdn(year, month, day);
                ASSERT_EQ(weekday, weekday_of_jdn(jdn)) << day << "." << month << "." << year;
                // Beyond year 32767 std::chrono cannot hold the date, and the day-number formula
                // is the sole check.
                if (gregorian && year <= 32767) {
                    const chr::year_month_day date{chr::year(year),
                                                   chr::month(static_cast<unsigned>(month)),
                                                   chr::day(static_cast<unsigned>(day))};
                    ASSERT_EQ(static_cast<unsigned>(weekday),
                              chr::weekday(chr::sys_days(date)).c_encoding())
                        << day << "." << month << "." << year;
                }
            }
        }
    }
}

} // namespace
} // namespace orvantide
