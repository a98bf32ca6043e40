// The date of Easter Sunday.
#pragma once

#include "civil_calendar.hpp"

namespace orvantide {

// The last year reckoned by the Julian computus. Easter follows the calendar
// of Britain and its colonies, which changed in September 1752, after that
// year's Easter; the civil arithmetic switches in 1582 instead.
inline constexpr int LAST_JULIAN_EASTER_YEAR = 1752;

// The range of Easter in either computus: 22 March to 25 April.
inline constexpr int EARLIEST_EASTER_DAY = 22; // of March
inline constexpr int LATEST_EASTER_DAY = 25;   // of April

// Easter Sunday of `year`: 22..31 March or 1..25 April. Julian computus for
// years up to and including 1752, Gregorian computus after it. The result is the date in the
// calendar of its computus and is not converted between calendars. Accepts
// every year from -9999 to 99999 (no overflow); the dates are the standard
// ones for years 1..99999.
[[nodiscard]] constexpr month_day easter_date(int year) noexcept {
    const int golden_number = year % 19 + 1;
    int sunday_letter = 0; // fixes on which weekdays the year's dates fall
    int full_moon = 0;     // days from 21 March to the paschal full moon
    if (year <= LAST_JULIAN_EASTER_YEAR) {
        sunday_letter = (year + year / 4 + 5) % 7;
        full_moon = (3 - 11 * golden_number - 7) % 30;
    } else {
        sunday_letter = (year + year / 4 - year / 100 + year / 400) % 7;
        // The solar correction follows the dropped leap days; the lunar
        // correction moves the moon one day in about 312.5 years.
        const int solar = (year - 1600) / 100 - (year - 1600) / 400;
        const int lunar = (year - 1400) / 100 * 8 / 25;
        full_moon = (3 - 11 * golden_number + solar - lunar) % 30;
    }
    if (sunday_letter < 0) {
        sunday_letter += 7;
    }
    if (full_moon < 0) {
        full_moon += 30;
    }
    // The paschal full moon never falls later than 18 April: a moon 29 days
    // after 21 March is taken as 28, and one 28 days after as 27 in the
    // second half of the lunar cycle.
    if (full_moon == 29) {
        full_moon = 28;
    } else if (full_moon == 28 && golden_number > 11) {
        full_moon = 27;
    }
    // Easter is the first Sunday strictly after the paschal full moon.
    int days_to_sunday = (4 - full_moon - sunday_letter) % 7;
    if (days_to_sunday < 0) {
        days_to_sunday += 7;
    }
    const int after_21_march = days_to_sunday + full_moon + 1;
    if (after_21_march < 11) {
        return {3, 21 + after_21_march};
    }
    return {4, after_21_march - 10};
}

// Known Easters: the last Julian one, the first Gregorian one after the
// switch, and both ends of the range.
static_assert(easter_date(1752) == month_day{3, 29} && easter_date(1753) == month_day{4, 22});
static_assert(easter_date(2008) == month_day{3, 23} && easter_date(1818) == month_day{3, 22});
static_assert(easter_date(1943) == month_day{4, 25} && easter_date(2038) == month_day{4, 25});

} // namespace orvantide
