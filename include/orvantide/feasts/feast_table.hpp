// The eighteen rows of a report, one record each: its order, stable key,
// name, the celebration it shows and, for the rows that hang on
// Easter, its distance from it.
#pragma once

#include "../calendar/civil_calendar.hpp"
#include "liturgical_color.hpp"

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

// The rows that do not hang on Easter, placed by place_fixed_feasts.
inline constexpr int NOT_ON_EASTER = 1000;

// One row of the report.
struct feast_record {
    feast_row row;
    std::string_view key;  // stable, lowercase snake_case: the calendar file's UIDs are made of
                           // it, whatever the name becomes
    std::string_view name; // exactly as the report prints it
    int days_after_easter; // for the rows that hang on Easter, else NOT_ON_EASTER
    std::string_view celebration; // the key of the celebration the row shows (its colour is
                                  // the celebration's), which the calendar may keep on
                                  // another day than the report's
};

namespace detail::feast_words {
// clang-format off
inline constexpr std::array<feast_record, FEAST_COUNT> FEAST_RECORDS{{
    {ROW_EPIPHANY, "epiphany_most_dioceses", "Epiphany (most dioceses)", NOT_ON_EASTER, "epiphany_of_the_lord"},
    {ROW_BAPTISM_OF_THE_LORD, "baptism_of_the_lord", "Baptism of the Lord", NOT_ON_EASTER, "baptism_of_the_lord"},
    {ROW_ASH_WEDNESDAY, "ash_wednesday", "Ash Wednesday", -46, "ash_wednesday"},
    {ROW_ST_JOSEPH, "st_joseph", "St. Joseph", NOT_ON_EASTER, "joseph_spouse_of_mary"},
    {ROW_ANNUNCIATION, "annunciation", "Annunciation", NOT_ON_EASTER, "annunciation_of_the_lord"},
    {ROW_PALM_SUNDAY, "palm_sunday", "Palm Sunday", -7, "palm_sunday"},
    {ROW_HOLY_THURSDAY, "holy_thursday", "Holy Thursday", -3, "holy_thursday"},
    {ROW_GOOD_FRIDAY, "good_friday", "Good Friday", -2, "good_friday"},
    {ROW_EASTER_SUNDAY, "easter_sunday", "Easter Sunday", 0, "easter_sunday"},
    {ROW_ASCENSION_THURSDAY, "ascension_thursday_most_dioceses", "Ascension Thursday (most dioceses)", 39, "ascension_of_the_lord"},
    {ROW_PENTECOST, "pentecost", "Pentecost", 49, "pentecost_sunday"},
    {ROW_HOLY_TRINITY, "holy_trinity", "Holy Trinity", 56, "most_holy_trinity"},
    {ROW_CORPUS_CHRISTI, "corpus_christi", "Corpus Christi", 63, "most_holy_body_and_blood_of_christ"},
    {ROW_SACRED_HEART, "sacred_heart", "Sacred Heart", 68, "sacred_heart_of_jesus"},
    {ROW_IMMACULATE_HEART_OF_MARY, "immaculate_heart_of_mary", "Immaculate Heart of Mary", 69, "immaculate_heart_of_mary"},
    {ROW_ADVENT_I, "advent_i", "Advent I", NOT_ON_EASTER, "advent_1_sunday"},
    {ROW_IMMACULATE_CONCEPTION, "immaculate_conception", "Immaculate Conception", NOT_ON_EASTER, "immaculate_conception"},
    {ROW_HOLY_FAMILY, "holy_family", "Holy Family", NOT_ON_EASTER, "holy_family"},
}};
// clang-format on
} // namespace detail::feast_words

// The rows, in report order.
inline constexpr const std::array<feast_record, FEAST_COUNT>& FEAST_RECORDS =
    detail::feast_words::FEAST_RECORDS;

namespace detail {
constexpr bool records_in_report_order() noexcept {
    for (int row = 0; row < FEAST_COUNT; ++row) {
        if (FEAST_RECORDS[static_cast<std::size_t>(row)].row != row) {
            return false;
        }
    }
    return true;
}
static_assert(records_in_report_order());
} // namespace detail

// Each row's name, exactly as the report prints it.
inline constexpr std::array<std::string_view, FEAST_COUNT> FEAST_NAMES = [] {
    std::array<std::string_view, FEAST_COUNT> names{};
    for (std::size_t row = 0; row < names.size(); ++row) {
        names[row] = FEAST_RECORDS[row].name;
    }
    return names;
}();

// The months' names, by month number (1 = January; 0 is no month).
inline constexpr std::array<std::string_view, 13> MONTH_NAMES{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// The weekdays' names, by weekday number (0 = Sunday).
inline constexpr std::array<std::string_view, 7> WEEKDAY_NAMES{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The rows that hang on Easter, each a fixed number of days from it.
struct easter_cycle_feast {
    feast_row row;
    int days_after_easter;
};

inline constexpr std::array<easter_cycle_feast, 11> EASTER_CYCLE = [] {
    std::array<easter_cycle_feast, 11> cycle{};
    std::size_t count = 0;
    for (const feast_record& record : FEAST_RECORDS) {
        if (record.days_after_easter != NOT_ON_EASTER && count < cycle.size()) {
            cycle[count++] = {record.row, record.days_after_easter};
        }
    }
    return cycle;
}();
static_assert([] {
    std::size_t count = 0;
    for (const feast_record& record : FEAST_RECORDS) {
        count += record.days_after_easter != NOT_ON_EASTER ? 1 : 0;
    }
    return count == EASTER_CYCLE.size();
}());

} // namespace orvantide
