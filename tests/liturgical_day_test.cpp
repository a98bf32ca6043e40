// Days whose place in the liturgical year a parish calendar prints, and the
// edges of the rules: the seasons' first and last days, the weeks that do
// not follow on, the reform of 1582 and the years 1583..1752.
#include "orvantide/feasts/liturgical_day.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string_view>
#include <vector>

namespace orvantide {
namespace {

using season = liturgical_season;
using color = liturgical_color;

struct known_day {
    int year, month, day;
    season expected_season;
    int week;
    std::string_view sunday;
    color expected_color;
    char sunday_cycle;
    int weekday_cycle;
};

constexpr std::string_view NONE = "";

// As the Ordo of each year has them (Ascension on Thursday).
constexpr known_day KNOWN_DAYS[] = {
    // Advent: its first day, Gaudete, its last day; Christmas from the 25th.
    {2024, 12, 1, season::advent, 1, "First Sunday of Advent", color::violet, 'C', 0},
    {2024, 11, 30, season::ordinary, 34, NONE, color::red, 'B', 2}, // St. Andrew
    {2024, 12, 15, season::advent, 3, "Third Sunday of Advent", color::rose, 'C', 0},
    {2024, 12, 24, season::advent, 4, NONE, color::violet, 'C', 0},
    {2024, 12, 25, season::christmas, NO_WEEK, NONE, color::white, 'C', 0},
    {2022, 12, 25, season::christmas, NO_WEEK, "The Nativity of the Lord", color::white, 'A', 0},
    {2023, 1, 1, season::christmas, NO_WEEK, "Mary, the Holy Mother of God", color::white, 'A', 0},
    {2024, 12, 29, season::christmas, NO_WEEK, "The Holy Family of Jesus, Mary and Joseph",
     color::white, 'C', 0},
    // The Baptism on a Sunday, and on the Monday after a late Epiphany.
    {2025, 1, 5, season::christmas, NO_WEEK, "The Epiphany of the Lord", color::white, 'C', 0},
    {2025, 1, 12, season::christmas, NO_WEEK, "The Baptism of the Lord", color::white, 'C', 0},
    {2025, 1, 13, season::ordinary, 1, NONE, color::green, 'C', 1},
    {2025, 1, 19, season::ordinary, 2, "Second Sunday in Ordinary Time", color::green, 'C', 1},
    {2024, 1, 8, season::christmas, NO_WEEK, NONE, color::white, 'B', 0},
    {2024, 1, 9, season::ordinary, 1, NONE, color::green, 'B', 2},
    {2024, 1, 14, season::ordinary, 2, "Second Sunday in Ordinary Time", color::green, 'B', 2},
    // Lent: Ash Wednesday's days, Laetare, Palm Sunday, the Triduum.
    {2025, 3, 4, season::ordinary, 8, NONE, color::green, 'C', 1},
    {2025, 3, 5, season::lent, 0, NONE, color::violet, 'C', 0},
    {2025, 3, 8, season::lent, 0, NONE, color::violet, 'C', 0},
    {2025, 3, 9, season::lent, 1, "First Sunday of Lent", color::violet, 'C', 0},
    {2025, 3, 30, season::lent, 4, "Fourth Sunday of Lent", color::rose, 'C', 0},
    {2025, 4, 13, season::lent, 6, "Palm Sunday of the Passion of the Lord", color::red, 'C', 0},
    {2025, 4, 16, season::lent, 6, NONE, color::violet, 'C', 0},
    {2025, 4, 17, season::triduum, NO_WEEK, NONE, color::white, 'C', 0},
    {2025, 4, 18, season::triduum, NO_WEEK, NONE, color::red, 'C', 0},
    {2025, 4, 19, season::triduum, NO_WEEK, NONE, color::none, 'C', 0},
    // Easter Time to Pentecost, then Ordinary Time counted back from Advent.
    {2025, 4, 20, season::easter, 1, "Easter Sunday of the Resurrection of the Lord", color::white,
     'C', 0},
    {2025, 4, 27, season::easter, 2, "Second Sunday of Easter (or of Divine Mercy)", color::white,
     'C', 0},
    {2025, 5, 29, season::easter, 6, NONE, color::white, 'C', 0},
    {2025, 6, 1, season::easter, 7, "Seventh Sunday of Easter", color::white, 'C', 0},
    {2025, 6, 8, season::easter, NO_WEEK, "Pentecost Sunday", color::red, 'C', 0},
    {2025, 6, 9, season::ordinary, 10, NONE, color::white, 'C', 1}, // Mary, Mother of the Church
    {2025, 6, 15, season::ordinary, 11, "The Most Holy Trinity", color::white, 'C', 1},
    {2025, 6, 22, season::ordinary, 12, "The Most Holy Body and Blood of Christ", color::white, 'C',
     1},
    {2025, 6, 29, season::ordinary, 13, "Thirteenth Sunday in Ordinary Time", color::red, 'C',
     1}, // Peter and Paul
    {2025, 8, 24, season::ordinary, 21, "Twenty-First Sunday in Ordinary Time", color::green, 'C',
     1},
    {2025, 11, 23, season::ordinary, 34, "Our Lord Jesus Christ, King of the Universe",
     color::white, 'C', 1},
    // 2027: weeks 1 to 5 before Lent, 7 to 34 after Pentecost.
    {2027, 2, 9, season::ordinary, 5, NONE, color::green, 'B', 1},
    {2027, 5, 17, season::ordinary, 7, NONE, color::white, 'B', 1}, // Mary, Mother of the Church
    // No reading cycles before 1968.
    {1967, 6, 4, season::ordinary, 9, "Ninth Sunday in Ordinary Time", color::green, '\0', 0},
    // 1583..1752: the report's Easter is not a Sunday; no weeks, no Sunday
    // names, the feasts' colours.
    // names, the feasts' colours. 1700's Easter row is Wednesday 31 March,
    // its Holy Thursday a Sunday, its Pentecost a Wednesday.
    {1700, 3, 24, season::lent, NO_WEEK, NONE, color::red, '\0', 0},
    {1700, 3, 25, season::lent, NO_WEEK, NONE, color::violet, '\0', 0},
    {1700, 3, 28, season::triduum, NO_WEEK, NONE, color::white, '\0', 0},
    {1700, 3, 29, season::triduum, NO_WEEK, NONE, color::red, '\0', 0},
    {1700, 3, 30, season::triduum, NO_WEEK, NONE, color::none, '\0', 0},
    {1700, 3, 31, season::easter, NO_WEEK, NONE, color::white, '\0', 0},
    {1700, 5, 19, season::easter, NO_WEEK, NONE, color::red, '\0', 0},
    {1700, 5, 20, season::ordinary, NO_WEEK, NONE, color::green, '\0', 0},
    {1700, 11, 28, season::advent, NO_WEEK, NONE, color::violet, '\0', 0},
};

TEST(LiturgicalDay, KnownDaysOfParishCalendars) {
    for (const known_day& known : KNOWN_DAYS) {
        const liturgical_day got = day_of(known.year, known.month, known.day);
        const auto where = testing::Message()
                           << known.year << "-" << known.month << "-" << known.day;
        EXPECT_EQ(got.season, known.expected_season) << where;
        EXPECT_EQ(got.week, known.week) << where;
        EXPECT_EQ(got.sunday, known.sunday) << where;
        EXPECT_EQ(got.color, known.expected_color) << where;
        EXPECT_EQ(got.sunday_cycle, known.sunday_cycle) << where;
        EXPECT_EQ(got.weekday_cycle, known.weekday_cycle) << where;
    }
}

std::vector<std::string_view> feasts_on(const liturgical_day& day) {
    return {day.feasts.begin(), day.feasts.begin() + day.feast_count};
}

TEST(LiturgicalDay, AscensionOnSundayMovesTheFeastAndNamesTheSunday) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(feasts_on(day_of(2025, 5, 29)), V{"Ascension Thursday (most dioceses)"});
    EXPECT_EQ(feasts_on(day_of(2025, 5, 29, ascension_day::sunday)), V{});
    const liturgical_day sunday = day_of(2025, 6, 1, ascension_day::sunday);
    EXPECT_EQ(feasts_on(sunday), V{"Ascension (Sunday, most dioceses)"});
    EXPECT_EQ(sunday.sunday, "The Ascension of the Lord");
    EXPECT_EQ(sunday.week, 7);
    EXPECT_EQ(sunday.color, color::white);
}

TEST(LiturgicalDay, DaysWithSeveralFeastsKeepTheReportsOrder) {
    // 1749: St. Joseph, untransferred, on the report's Palm Sunday row.
    const feast_year computed = feasts_of(1749);
    ASSERT_EQ(computed.rows[ROW_PALM_SUNDAY], computed.rows[ROW_ST_JOSEPH]);
    const month_day both = computed.rows[ROW_ST_JOSEPH];
    const liturgical_day day = day_of(computed, both.month, both.day);
    EXPECT_EQ(feasts_on(day), (std::vector<std::string_view>{"St. Joseph", "Palm Sunday"}));
    EXPECT_EQ(day.color, color::white); // the first feast's
}

TEST(LiturgicalDay, AWeekAcrossTheReformHasSevenDays) {
    // Thursday 4 and Friday 15 October 1582 are one day apart, in one week.
    const liturgical_day thursday = day_of(1582, 10, 4);
    const liturgical_day friday = day_of(1582, 10, 15);
    EXPECT_EQ(thursday.weekday, day_of_week::thursday);
    EXPECT_EQ(friday.weekday, day_of_week::friday);
    EXPECT_EQ(thursday.week, friday.week);
    EXPECT_EQ(day_of(1582, 10, 17).week, friday.week + 1);
    EXPECT_EQ(day_of(1582, 11, 21).week, LAST_ORDINARY_WEEK); // Christ the King's week
}

} // namespace
} // namespace orvantide

namespace orvantide {
namespace {

// A year or date from outside: the try_ forms say none; the plain ones stop
// the program rather than give a value, in this build with NDEBUG too.
TEST(CheckedYear, OutOfRangeGivesNoValue) {
    for (const int year :
         {0, -1, 100000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(is_feast_year(year)) << year;
        EXPECT_FALSE(try_feasts_of(year).has_value()) << year;
        EXPECT_FALSE(try_day_of(year, 1, 1).has_value()) << year;
    }
    for (const auto& [year, month, day] :
         {std::array{2027, 2, 29}, std::array{1582, 10, 5}, std::array{2027, 0, 1},
          std::array{2027, 13, 1}, std::array{2027, 4, 31}, std::array{2027, 1, 0}}) {
        EXPECT_FALSE(is_feast_date(year, month, day)) << year << "-" << month << "-" << day;
        EXPECT_FALSE(try_day_of(year, month, day).has_value());
    }
    EXPECT_EQ(try_feasts_of(99999)->year, 99999);
    EXPECT_EQ(try_day_of(1582, 10, 15)->weekday, day_of_week::friday);
}

TEST(CheckedYearDeathTest, OutOfRangeStopsTheProgram) {
    volatile int year = 0; // not a constant: the check is the run-time one
    EXPECT_DEATH(static_cast<void>(feasts_of(year)), "");
    year = 100000;
    EXPECT_DEATH(static_cast<void>(feasts_of(year)), "");
    volatile int day = 30;
    EXPECT_DEATH(static_cast<void>(day_of(2027, 2, day)), "");
    EXPECT_DEATH(static_cast<void>(day_of(feasts_of(2027), 2, day)), "");
}

} // namespace
} // namespace orvantide
