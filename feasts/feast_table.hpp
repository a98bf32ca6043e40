// The eighteen rows of a report: their order, names and, for the rows that
// hang on Easter, their distance from it.
#pragma once

#include "../calendar/civil_calendar.hpp"

#include <array>
#include <string_view>

namespace orvantide {

// The number of rows of every year: FEAST_NAMES, the rows of a computed year.
inline constexpr int FEAST_COUNT = 18;

// The rows in report order, which is not date order.
enum feast_row : int {
    ROW_EPIPHANY,
    ROW_BAPTISM_OF_THE_LORD,
    ROW_ASH_WEDNESDAY,
    ROW_ST_JOSEPH,
    ROW_ANNUNCIATION,
    ROW_PALM_SUNDAY,
    ROW_HOLY_THURSDAY,
    ROW_GOOD_FRIDAY,
    ROW_EASTER_SUNDAY,
    ROW_ASCENSION_THURSDAY,
    ROW_PENTECOST,
    ROW_HOLY_TRINITY,
    ROW_CORPUS_CHRISTI,
    ROW_SACRED_HEART,
    ROW_IMMACULATE_HEART_OF_MARY,
    ROW_ADVENT_I,
    ROW_IMMACULATE_CONCEPTION,
    ROW_HOLY_FAMILY,
};

// One date per row, in report order.
using feast_rows = std::array<month_day, FEAST_COUNT>;

// Each row's name, exactly as the report prints it.

inline constexpr std::array<std::string_view, FEAST_COUNT> FEAST_NAMES{
    "Epiphany (most dioceses)",
    "Baptism of the Lord",
    "Ash Wednesday",
    "St. Joseph",
    "Annunciation",
    "Palm Sunday",
    "Holy Thursday",
    "Good Friday",
    "Easter Sunday",
    "Ascension Thursday (most dioceses)",
    "Pentecost",
    "Holy Trinity",
    "Corpus Christi",
    "Sacred Heart",
    "Immaculate Heart of Mary",
    "Advent I",
    "Immaculate Conception",
    "Holy Family",
};

// The weekdays' names, by weekday number (0 = Sunday).
inline constexpr std::array<std::string_view, 7> WEEKDAY_NAMES{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The rows that hang on Easter, each a fixed number of days from it.
struct easter_cycle_feast {
    feast_row row;
    int days_after_easter;
};

inline constexpr std::array<easter_cycle_feast, 11> EASTER_CYCLE{{
    {ROW_ASH_WEDNESDAY, -46},
    {ROW_PALM_SUNDAY, -7},
    {ROW_HOLY_THURSDAY, -3},
    {ROW_GOOD_FRIDAY, -2},
    {ROW_EASTER_SUNDAY, 0},
    {ROW_ASCENSION_THURSDAY, 39},
    {ROW_PENTECOST, 49},
    {ROW_HOLY_TRINITY, 56},
    {ROW_CORPUS_CHRISTI, 63},
    {ROW_SACRED_HEART, 68},
    {ROW_IMMACULATE_HEART_OF_MARY, 69},
}};

} // namespace orvantide
