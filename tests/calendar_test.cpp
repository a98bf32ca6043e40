#include "calendar/civil_calendar.hpp"
#include "reference.hpp"

#include <chrono>
#include <gtest/gtest.h>

namespace orvantide {
namespace {

// The calendar is constexpr: these hold at compile time.
static_assert(day_of_year(25, 12, 2008) == 360);
static_assert(day_of_year(0, 1, 2001) == 0);
static_assert(weekday_of(1, 1, 1) == 6);
static_assert(weekday_of(15, 10, 1582) == 5);
static_assert(is_leap_year(1500) && !is_leap_year(1700));

using reference::gregorian_jdn;
using reference::julian_jdn;
using reference::month_length;
using reference::weekday_of_jdn;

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
    for (int year = 1583; year <= 32767; ++year) {
        ASSERT_EQ(is_leap_year(year), std::chrono::year(year).is_leap()) << year;
    }
}

TEST(DayOfYear, CountsFromFirstJanuaryAndShiftsOutOfRangeDays) {
    EXPECT_EQ(day_of_year(25, 12, 2008), 360);
    EXPECT_EQ(day_of_year(25, 12, 2007), 359);
    EXPECT_EQ(day_of_year(19, 3, 2000), 79);
    EXPECT_EQ(day_of_year(29, 2, 1500), 60); // Julian leap year
    EXPECT_EQ(day_of_year(29, 2, 1700), 60); // no 29 February: this is 1 March
    EXPECT_EQ(day_of_year(1, 3, 1700), 60);
    EXPECT_EQ(day_of_year(0, 1, 2008), 0);
    EXPECT_EQ(day_of_year(-1, 3, 2008), 59);
    EXPECT_EQ(day_of_year(32, 12, 2007), 366);
}

TEST(MonthDayOf, InvertsDayOfYearForEveryDayOfEveryYear) {
    for (int year = 1; year <= 99999; ++year) {
        int expected_day = 1;
        int expected_month = 1;
        const int length = is_leap_year(year) ? 366 : 365;
        for (int ordinal = 1; ordinal <= length; ++ordinal) {
            int day = 0;
            int month = 0;
            ASSERT_TRUE(month_day_of(ordinal, year, day, month)) << year << " " << ordinal;
            ASSERT_EQ(day, expected_day) << year << " " << ordinal;
            ASSERT_EQ(month, expected_month) << year << " " << ordinal;
            ASSERT_EQ(day_of_year(day, month, year), ordinal);
            if (++expected_day > month_length(expected_month, year)) {
                expected_day = 1;
                ++expected_month;
            }
        }
        ASSERT_EQ(expected_month, 13) << year;
    }
}

TEST(MonthDayOf, EdgesOfTheYear) {
    struct case_t {
        int ordinal;
        int year;
        int day;
        int month;
    };
    for (const auto c : {case_t{60, 2008, 29, 2},
                         {60, 2007, 1, 3},
                         {366, 2008, 31, 12},
                         {0, 2008, 0, 1},
                         {-1, 2007, -1, 1},
                         {-100, 1, -100, 1}}) {
        int day = 99;
        int month = 99;
        EXPECT_TRUE(month_day_of(c.ordinal, c.year, day, month)) << c.ordinal;
        EXPECT_EQ(day, c.day) << c.ordinal << " " << c.year;
        EXPECT_EQ(month, c.month) << c.ordinal << " " << c.year;
    }
}

TEST(MonthDayOf, PastTheEndOfTheYearGivesNoDateAndWritesNothing) {
    for (const auto& [ordinal, year] : {std::pair{366, 2007}, {367, 2008}, {100000, 1}}) {
        int day = 99;
        int month = 98;
        EXPECT_FALSE(month_day_of(ordinal, year, day, month)) << ordinal << " " << year;
        EXPECT_EQ(day, 99);
        EXPECT_EQ(month, 98);
    }
}

TEST(WeekdayOf, KnownDates) {
    struct case_t {
        int day;
        int month;
        int year;
        int weekday;
    };
    for (const auto c : {case_t{1, 1, 1, 6},
                         {4, 10, 1582, 4},
                         {15, 10, 1582, 5},
                         {25, 12, 2008, 4},
                         {1, 1, 2000, 6},
                         {1, 3, 1700, 1}}) {
        EXPECT_EQ(weekday_of(c.day, c.month, c.year), c.weekday)
            << c.day << "." << c.month << "." << c.year;
    }
}

TEST(WeekdayOf, TheDaysSkippedIn1582AreThursdays) {
    for (int day = 5; day <= 14; ++day) {
        EXPECT_EQ(weekday_of(day, 10, 1582), 4) << day;
    }
}

// Every date of years 1..99999: Julian weekdays up to 4 October 1582,
// Gregorian ones from 15 October 1582, checked against <chrono> as far as it
// reaches and against the day-number formulas everywhere.
TEST(WeekdayOf, MatchesIndependentReferencesForEveryDate) {
    namespace chr = std::chrono;
    for (int year = 1; year <= 99999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= month_length(month, year); ++day) {
                const int weekday = weekday_of(day, month, year);
                const bool gregorian =
                    year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
                const bool skipped = year == 1582 && month == 10 && day > 4 && day < 15;
                if (skipped) {
                    continue;
                }
                const long long jdn =
                    gregorian ? gregorian_jdn(year, month, day) : julian_jdn(year, month, day);
                ASSERT_EQ(weekday, weekday_of_jdn(jdn)) << day << "." << month << "." << year;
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
