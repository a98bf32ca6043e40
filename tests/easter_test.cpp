#include "calendar/civil_calendar.hpp"
#include "calendar/easter.hpp"
#include "reference.hpp"

#include <gtest/gtest.h>

namespace orvantide {
namespace {

using reference::feast_date;

constexpr feast_date easter(int year) {
    feast_date d{0, 0};
    easter_date(year, d.day, d.month);
    return d;
}

static_assert(easter(2008) == feast_date{23, 3});
static_assert(easter(1752) == feast_date{29, 3});

TEST(EasterDate, KnownYears) {
    struct case_t {
        int year;
        feast_date easter;
    };
    for (const auto c : {case_t{1, {27, 3}},
                         {33, {5, 4}},
                         {1582, {15, 4}},
                         {1583, {31, 3}},
                         {1700, {31, 3}},
                         {1752, {29, 3}},
                         {1753, {22, 4}},
                         {1818, {22, 3}},
                         {1943, {25, 4}},
                         {2000, {23, 4}},
                         {2008, {23, 3}},
                         {2038, {25, 4}},
                         {2285, {22, 3}},
                         {12345, {1, 4}},
                         {99999, {28, 3}},
                         // Never printed, but computed before a year is rejected.
                         {0, {11, 4}},
                         {-5, {3, 4}}}) {
        EXPECT_EQ(easter(c.year), c.easter) << c.year;
    }
}

TEST(EasterDate, MatchesPublishedAlgorithmsForEveryYear) {
    for (int year = 1; year <= 99999; ++year) {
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

// Read in the civil reckoning, Easter is a Sunday except from 1583 to 1752,
// when the Julian Easter falls in a Gregorian civil year.
TEST(EasterDate, FallsOnASundayInTheCivilReckoningOutside1583To1752) {
    for (int year = 1; year <= 99999; ++year) {
        const feast_date d = easter(year);
        const int weekday = weekday_of(d.day, d.month, year);
        const int expected = year >= 1583 && year <= 1699   ? 4
                             : year >= 1700 && year <= 1752 ? 3
                                                            : 0;
        ASSERT_EQ(weekday, expected) << year;
    }
}

} // namespace
} // namespace orvantide
