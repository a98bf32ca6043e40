// Civil calendar arithmetic: leap years, ordinal days and weekdays.
//
// The civil reckoning is the Julian calendar up to and including 1582 and the
// Gregorian calendar from 1583 on; weekdays switch on 15 October 1582, the day
// after Julian 4 October. Every function is pure and constexpr, takes its
// arguments largest unit first (year, month, day) and returns its result by
// value, so the calendar can be checked at compile time as well as at run
// time.
#pragma once

#if __cplusplus < 202002L
#error "Orvantide's headers need C++20 or later: compile with -std=c++20 (or a later standard)"
#endif

#include <array>
#include <cstddef>

namespace orvantide {

// A date within a year: month 1..12, then day of the month.
struct month_day {
    int month;
    int day;

    friend constexpr bool operator==(const month_day&, const month_day&) = default;
};

// A date with its year.
struct year_month_day {
    int year;
    int month;
    int day;

    friend constexpr bool operator==(const year_month_day&, const year_month_day&) = default;
};

// Days in each month, January first, for a common and for a leap year.
inline constexpr std::array<int, 12> MONTH_LENGTHS_COMMON{31, 28, 31, 30, 31, 30,
                                                          31, 31, 30, 31, 30, 31};
inline constexpr std::array<int, 12> MONTH_LENGTHS_LEAP{31, 29, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};

namespace detail {

// An index into a constant table: the tables are indexed by the int values
// the calendar counts in, always in range by the callers' preconditions.
constexpr std::size_t slot(int index) noexcept {
    return static_cast<std::size_t>(index);
}

// Running totals of a month-length table: element m is the number of days in
// the months before month m + 1, and element 12 is the length of the year.
constexpr std::array<int, 13> days_before_months(const std::array<int, 12>& lengths) {
    std::array<int, 13> before{};
    for (int m = 0; m < 12; ++m) {
        before[slot(m + 1)] = before[slot(m)] + lengths[slot(m)];
    }
    return before;
}

// Looked up rather than summed on every call: an ordinal day is needed for
// nearly every row of every report.
inline constexpr std::array<int, 13> DAYS_BEFORE_MONTH_COMMON =
    days_before_months(MONTH_LENGTHS_COMMON);
inline constexpr std::array<int, 13> DAYS_BEFORE_MONTH_LEAP =
    days_before_months(MONTH_LENGTHS_LEAP);

// A date of the look-up table below, in two bytes instead of eight.
struct packed_month_day {
    unsigned char month;
    unsigned char day;
};

// The date of every ordinal day 1..366 of a year with these month lengths
// (element 0 is unused), so that turning an ordinal back into a date is one
// look-up instead of a walk through the months.
constexpr std::array<packed_month_day, 367> dates_of_ordinals(const std::array<int, 12>& lengths) {
    std::array<packed_month_day, 367> dates{};
    int ordinal = 1;
    for (int m = 0; m < 12; ++m) {
        for (int d = 1; d <= lengths[slot(m)]; ++d) {
            dates[slot(ordinal++)] = {static_cast<unsigned char>(m + 1),
                                      static_cast<unsigned char>(d)};
        }
    }
    return dates;
}

inline constexpr std::array<packed_month_day, 367> DATES_OF_ORDINALS_COMMON =
    dates_of_ordinals(MONTH_LENGTHS_COMMON);
inline constexpr std::array<packed_month_day, 367> DATES_OF_ORDINALS_LEAP =
    dates_of_ordinals(MONTH_LENGTHS_LEAP);

} // namespace detail

// A day of the week as a type of its own, numbered as weekday_of numbers
// them: a day's weekday is told by name, and no sum of two is a weekday.
enum class day_of_week : int { sunday, monday, tuesday, wednesday, thursday, friday, saturday };

// The last year of the Julian civil reckoning: the next day after 4 October
// 1582 was 15 October.
inline constexpr int LAST_JULIAN_CIVIL_YEAR = 1582;

// Whether `year` has a 29 February: every fourth year up to 1582 (Julian
// rule); from 1583 on every fourth year except the century years not
// divisible by 400 (Gregorian rule). Defined for every int.
[[nodiscard]] constexpr bool is_leap_year(int year) noexcept {
    if (year % 4 != 0) {
        return false;
    }
    if (year <= LAST_JULIAN_CIVIL_YEAR) {
        return true;
    }
    return year % 100 != 0 || year % 400 == 0;
}

// The number of days of `year`, 365 or 366, as the month lengths add up
// (1582 too: its ten skipped days are counted, as weekday_of counts them).
// Defined for every int.
[[nodiscard]] constexpr int days_in_year(int year) noexcept {
    return is_leap_year(year) ? 366 : 365;
}

// The ordinal day (1 on 1 January) of `year` `month` `day`.
// Precondition: 1 <= month <= 12. `day` is not range-checked: day 0 or a day
// past the month's end shifts the result, which is what lets the feast rules
// move a date by adding to its ordinal. Valid for every year.
[[nodiscard]] constexpr int day_of_year(int year, int month, int day) noexcept {
    const auto& before =
        is_leap_year(year) ? detail::DAYS_BEFORE_MONTH_LEAP : detail::DAYS_BEFORE_MONTH_COMMON;
    return day + before[detail::slot(month - 1)];
}

// The date of ordinal day `ordinal` of `year`: the inverse of day_of_year.
// Precondition: 1 <= ordinal <= days_in_year(year). Valid for every year.
[[nodiscard]] constexpr month_day month_day_of(int year, int ordinal) noexcept {
    const detail::packed_month_day date =
        (is_leap_year(year) ? detail::DATES_OF_ORDINALS_LEAP
                            : detail::DATES_OF_ORDINALS_COMMON)[detail::slot(ordinal)];
    return {date.month, date.day};
}

// A running count of days, 1 on 1 January of year 1, that adds every fourth
// year's leap day and takes away the Gregorian century leap days from 1700
// on (1700, 1800, 1900, 2100, ..., but not 2000, 2400, ...). It runs on
// through 5..14 October 1582, which the reform skipped, so it is Julian
// before them and ten days ahead of a Gregorian count after them.
// Preconditions: 1 <= year <= 99999, 1 <= month <= 12; `day` as for
// `day_of_year`.
[[nodiscard]] constexpr int running_day_number(int year, int month, int day) noexcept {
    const int p = year - 1; // whole years before this one
    const int century_correction = p >= 1600 ? p / 100 - 16 : 0;
    const int four_century_correction = p >= 2000 ? p / 400 - 4 : 0;
    return day_of_year(year, month, day) + p / 4 - century_correction + four_century_correction +
           365 * p;
}

namespace detail {
// The ten days the Gregorian reform skipped, in the running count.
inline constexpr int FIRST_SKIPPED_DAY = running_day_number(1582, 10, 5);
inline constexpr int LAST_SKIPPED_DAY = running_day_number(1582, 10, 14);
static_assert(FIRST_SKIPPED_DAY == 577738 && LAST_SKIPPED_DAY == FIRST_SKIPPED_DAY + 9);
} // namespace detail

// Whether `day` is a date of `month` of `year` in the civil calendar: from 1
// to the month's length, less 5..14 October 1582, the days the reform skipped.
// Precondition: 1 <= month <= 12. Valid for every year.
[[nodiscard]] constexpr bool is_civil_date(int year, int month, int day) noexcept {
    const int length =
        (is_leap_year(year) ? MONTH_LENGTHS_LEAP : MONTH_LENGTHS_COMMON)[detail::slot(month - 1)];
    const bool skipped = year == 1582 && month == 10 && day >= 5 && day <= 14;
    return day >= 1 && day <= length && !skipped;
}

// The number of days elapsed since 1 January of year 1, which is day 1: the
// running count less the ten days the reform skipped, so that Thursday
// 4 October 1582 and Friday 15 October 1582 are consecutive. Distances
// between days are then distances in time, across the reform too.
// Preconditions: 1 <= year <= 99999, is_civil_date(year, month, day).
[[nodiscard]] constexpr int day_number(int year, int month, int day) noexcept {
    const int n = running_day_number(year, month, day);
    return n > detail::LAST_SKIPPED_DAY
               ? n - (detail::LAST_SKIPPED_DAY - detail::FIRST_SKIPPED_DAY + 1)
               : n;
}

// The weekday of `year` `month` `day`: 0 = Sunday .. 6 = Saturday. True
// Julian weekdays up to 4 October 1582 and true Gregorian weekdays from
// 15 October 1582 on; the ten days 5..14 October 1582 that the reform
// skipped all come out as Thursday (4).
// Preconditions: 1 <= year <= 99999, 1 <= month <= 12, 1 <= day <= 31.
[[nodiscard]] constexpr int weekday_of(int year, int month, int day) noexcept {
    const int n = running_day_number(year, month, day);
    if (n < detail::FIRST_SKIPPED_DAY) {
        return (n + 5) % 7; // Julian weekdays: the count is 1 on a Saturday
    }
    if (n < detail::LAST_SKIPPED_DAY) {
        return 4; // the skipped days keep the weekday of 4 October
    }
    // Gregorian weekdays, ten days on: 15 October 1582 is a Friday, and the
    // last skipped day comes out as a Thursday like the others.
    return (n - 5) % 7;
}

// The reform as history has it: Thursday 4 October 1582 (Julian) was followed
// by Friday 15 October 1582 (Gregorian); 1 January of year 1 was a Saturday.
static_assert(running_day_number(1, 1, 1) == 1 && weekday_of(1, 1, 1) == 6);
static_assert(weekday_of(1582, 10, 4) == 4 && weekday_of(1582, 10, 15) == 5);
static_assert(day_of_year(2008, 12, 25) == 360 && day_of_year(2001, 1, 0) == 0);
static_assert(month_day_of(2008, 60) == month_day{2, 29} &&
              month_day_of(2007, 60) == month_day{3, 1});
static_assert(is_leap_year(1500) && !is_leap_year(1700) && days_in_year(2000) == 366);
static_assert(is_civil_date(1582, 10, 4) && !is_civil_date(1582, 10, 5) &&
              !is_civil_date(1582, 10, 14) && is_civil_date(1582, 10, 15));
static_assert(day_number(1582, 10, 15) == day_number(1582, 10, 4) + 1 && day_number(1, 1, 1) == 1);
static_assert(is_civil_date(1500, 2, 29) && !is_civil_date(1700, 2, 29) &&
              !is_civil_date(2001, 4, 31));

// Calls `each(month, day)` for every date of the civil calendar in `year`,
// in order (not 5..14 October 1582), while it returns true.
// Precondition: 1 <= year <= 99999.
template <class Each>
constexpr void for_each_civil_date(int year, Each each) noexcept {
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            if (is_civil_date(year, month, day) && !each(month, day)) {
                return;
            }
        }
    }
}

// The Gregorian date of day `days` of the Unix count (0 on 1 January 1970):
// the date of a time stamp, which is Gregorian on both sides of the reform.
// Counted from 1 March of year 0, so that each leap day ends its year.
// Precondition: 0 <= days <= 2932896 (31 December 9999); valid for that range.
[[nodiscard]] constexpr year_month_day date_of_unix_day(long long days) noexcept {
    const long long z = days + 719468; // days since 1 March of year 0
    const long long era = z / 146097;  // 400-year cycles
    const long long day_of_era = z - era * 146097;
    const long long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long long day_of_march_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long long march_month = (5 * day_of_march_year + 2) / 153; // 0 = March
    const int month = static_cast<int>(march_month < 10 ? march_month + 3 : march_month - 9);
    return {static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0)), month,
            static_cast<int>(day_of_march_year - (153 * march_month + 2) / 5 + 1)};
}

// The seconds of a day in the Unix count, which has no leap seconds.
inline constexpr long long SECONDS_PER_DAY = 86400;

// The last second of 9999 in the Unix count, the latest time whose date has
// four digits.
inline constexpr long long LAST_UNIX_SECOND_OF_9999 = 253402300799;

static_assert(date_of_unix_day(0) == year_month_day{1970, 1, 1});
static_assert(date_of_unix_day(LAST_UNIX_SECOND_OF_9999 / SECONDS_PER_DAY) ==
              year_month_day{9999, 12, 31});
static_assert(date_of_unix_day(2932896) == year_month_day{9999, 12, 31});

} // namespace orvantide
