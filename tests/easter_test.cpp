/*
 * Checks the computed Easter dates from several independent sides: a table of fixed dates, a
 * second algorithm, the limits of the range and the weekday. The sweeps start at year 1 except the
 * range check, which also takes zero and negative years. Most comparisons go through one small
 * adapter, which puts the result into the reference's date type.
 */
#include "orvantide/calendar/civil_calendar.hpp"
#include "orvantide/calendar/easter.hpp"
#include "reference.hpp"

#include <gtest/gtest.h>
#include <utility>

namespace orvantide {
namespace {

using reference::feast_date;

feast_date easter(int year) {
    const month_day d = easter_date(year);
    return {d.month, d.day};
}

TEST(EasterDate, KnownYears) {
    struct case_t {
        int year;
        feast_date easter;
    };
    // The entries 1752 and 1753 stand on either side of the change of computus; 1818 and 2285 give
    // the earliest possible date, 1943 and 2038 the latest. Only the first entry has to name its
    // type.
    for (const auto c : {case_t{1, {3, 27}},
                         {33, {4, 5}},
                         {1582, {4, 15}},
                         {1583, {3, 31}},
                         {1700, {3, 31}},
                         {1752, {3, 29}},
                         {1753, {4, 22}},
                         {1818, {3, 22}},
                         {1943, {4, 25}},
                         {2000, {4, 23}},
                         {2008, {3, 23}},
                         {2038, {4, 25}},
                         {2285, {3, 22}},
                         {12345, {4, 1}},
                         {99999, {3, 28}},
                         // Never printed, but computed before a year is rejected.
                         {0, {4, 11}},
                         {-5, {4, 3}}}) {
        EXPECT_EQ(easter(c.year), c.easter) << c.year;
    }
}

TEST(EasterDate, MatchesPublishedAlgorithmsForEveryYear) {
    for (int year = 1; year <= 99999; ++year) {
        // The boundary is a literal, so a wrong constant in the calendar code would show up here.
        const feast_date expected = year <= 1752 ? reference::meeus_julian_easter(year)
                                                 : reference::anonymous_gregorian_easter(year);
        ASSERT_EQ(easter(year), expected) << year;
    }
}

TEST(EasterDate, StaysBetween22MarchAnd25AprilForEveryYearTheDialogueCanProduce) {
    for (int year = -9999; year <= 99999; ++year) {
        const feast_date d = easter(year);
        ASSERT_TRUE((d.month == 3 && d.day >= 22 && d.day <= 31) ||
                    (d.month == 4 && d.day >= 1 && d.day <= 25))
            << year << ": " << d;
    }
}

// The range the public constants give is the computus's own, end to end:
// each computus reaches both ends of it, and never passes them.
TEST(EasterDate, TheEarliestAndLatestConstantsAreTheRangesEnds) {
    EXPECT_EQ(EARLIEST_EASTER_DAY, 22);
    EXPECT_EQ(LATEST_EASTER_DAY, 25);
    for (const auto& [first, last] :
         {std::pair{1, LAST_JULIAN_EASTER_YEAR}, std::pair{LAST_JULIAN_EASTER_YEAR + 1, 99999}}) {
        // Each flag stays set once its date has occurred; a date beyond the ends is caught by the
        // preceding test, not here.
        bool earliest = false;
        bool latest = false;
        for (int year = first; year <= last; ++year) {
            const month_day d = easter_date(year);
            earliest = earliest || d == month_day{3, EARLIEST_EASTER_DAY};
            latest = latest || d == month_day{4, LATEST_EASTER_DAY};
        }
        EXPECT_TRUE(earliest && latest) << first << ".." << last;
    }
}

// Read in the civil reckoning, Easter is a Sunday except from 1583 to 1752,
// when the Julian Easter falls in a Gregorian civil year.
TEST(EasterDate, FallsOnASundayInTheCivilReckoningOutside1583To1752) {
    for (int year = 1; year <= 99999; ++year) {
        const feast_date d = easter(year);
        const int weekday = weekday_of(year, d.month, d.day);
        // Sunday is 0. A Julian Sunday read as a Gregorian date falls 10 days early until 1699 and
        // 11 from 1700: -10 + 14 = 4, a Thursday, as on 31 March 1583, and -11 + 14 = 3, a
        // Wednesday, as on 29 March 1752.
        const int expected = year >= 1583 && year <= 1699   ? 4
                             : year >= 1700 && year <= 1752 ? 3
                                                            : 0;
        ASSERT_EQ(weekday, expected) << year;
    }
}

} // namespace
} // namespace orvantide
