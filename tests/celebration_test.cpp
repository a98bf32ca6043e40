// Days that parish calendars of the United States print, chosen where
// celebrations meet: each transfer of an impeded solemnity, two solemnities
// on one day, Sundays that give way and Sundays that do not, memorials on
// privileged days, the decrees on both sides of their first year, the
// proper of the United States, and the holy days of obligation on both
// sides of 1993 and 2024.
#include "orvantide/feasts/dioceses.hpp"
#include "orvantide/feasts/liturgical_day.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orvantide {
namespace {

using rank = celebration_rank;
using color = liturgical_color;

struct known_celebration {
    int year, month, day;
    std::string_view key;
    rank kept_rank;
    color kept_color;
    bool obligation;
    std::string_view optional = ""; // the keys offered, each followed by its rank's first letter
};

constexpr known_celebration KNOWN[] = {
    // St. Joseph in Holy Week is kept on the Saturday before Palm Sunday.
    {2008, 3, 15, "joseph_spouse_of_mary", rank::solemnity, color::white, false},
    {2008, 3, 19, "holy_week_wednesday", rank::weekday, color::violet, false},
    {2035, 3, 17, "joseph_spouse_of_mary", rank::solemnity, color::white, false},
    {2035, 3, 19, "holy_week_monday", rank::weekday, color::violet, false},
    {2027, 3, 19, "joseph_spouse_of_mary", rank::solemnity, color::white, false},
    // The Annunciation in Holy Week or the Octave of Easter: the Monday
    // after the Second Sunday of Easter.
    {2008, 3, 31, "annunciation_of_the_lord", rank::solemnity, color::white, false},
    {2024, 3, 25, "holy_week_monday", rank::weekday, color::violet, false},
    {2024, 4, 8, "annunciation_of_the_lord", rank::solemnity, color::white, false},
    {2027, 3, 25, "holy_thursday", rank::triduum, color::white, false},
    {2027, 4, 5, "annunciation_of_the_lord", rank::solemnity, color::white, false},
    // On a Sunday of Lent, the Monday.
    {2012, 3, 25, "lent_5_sunday", rank::sunday, color::violet, true},
    {2012, 3, 26, "annunciation_of_the_lord", rank::solemnity, color::white, false},
    {2023, 3, 20, "joseph_spouse_of_mary", rank::solemnity, color::white, false},
    {1991, 12, 9, "immaculate_conception", rank::solemnity, color::white, false},
    // Until 1990, on a Sunday of Advent, Lent or Easter: the Saturday before.
    {1972, 3, 18, "joseph_spouse_of_mary", rank::solemnity, color::white, false},
    {1972, 3, 20, "lent_5_monday", rank::weekday, color::violet, false},
    {1973, 3, 24, "annunciation_of_the_lord", rank::solemnity, color::white, false},
    {1974, 12, 7, "immaculate_conception", rank::solemnity, color::white, false},
    {1974, 12, 9, "advent_2_monday", rank::weekday, color::violet, false},
    {1985, 12, 7, "immaculate_conception", rank::solemnity, color::white, false},
    {1990, 3, 24, "annunciation_of_the_lord", rank::solemnity, color::white, false},
    {1990, 3, 26, "lent_4_monday", rank::weekday, color::violet, false},
    // 1978: 19 March is Palm Sunday, 25 March Holy Saturday.
    {1978, 3, 18, "joseph_spouse_of_mary", rank::solemnity, color::white, false},
    {1978, 4, 3, "annunciation_of_the_lord", rank::solemnity, color::white, false},
    // The Sacred Heart on 24 June: the Nativity of John the Baptist the day before.
    {2022, 6, 23, "nativity_of_john_the_baptist", rank::solemnity, color::white, false},
    {2022, 6, 24, "sacred_heart_of_jesus", rank::solemnity, color::white, false},
    {2033, 6, 23, "nativity_of_john_the_baptist", rank::solemnity, color::white, false},
    {2044, 6, 23, "nativity_of_john_the_baptist", rank::solemnity, color::white, false},
    // 1973: Corpus Christi on 24 June, the Sacred Heart on 29 June.
    {1973, 6, 23, "nativity_of_john_the_baptist", rank::solemnity, color::white, false},
    {1973, 6, 24, "most_holy_body_and_blood_of_christ", rank::solemnity, color::white, true},
    {1973, 6, 28, "peter_and_paul_apostles", rank::solemnity, color::red, false},
    {1973, 6, 29, "sacred_heart_of_jesus", rank::solemnity, color::white, false},
    // The Immaculate Conception on the Second Sunday of Advent: the Monday,
    // of obligation from 2024 on.
    {2024, 12, 8, "advent_2_sunday", rank::sunday, color::violet, true},
    {2024, 12, 9, "immaculate_conception", rank::solemnity, color::white, true},
    {2019, 12, 9, "immaculate_conception", rank::solemnity, color::white, false},
    {2013, 12, 9, "immaculate_conception", rank::solemnity, color::white, false},
    {2025, 12, 8, "immaculate_conception", rank::solemnity, color::white, true},
    // Sundays in Ordinary Time that give way, and those that do not.
    {2025, 6, 29, "peter_and_paul_apostles", rank::solemnity, color::red, true},
    {2025, 11, 2, "all_souls", rank::solemnity, color::violet, true},
    {2025, 9, 14, "exaltation_of_the_holy_cross", rank::feast, color::red, true},
    {2025, 11, 9, "dedication_of_the_lateran_basilica", rank::feast, color::white, true},
    {2025, 8, 24, "ordinary_time_21_sunday", rank::sunday, color::green, true},
    {2027, 7, 4, "ordinary_time_14_sunday", rank::sunday, color::green, true},
    {2027, 12, 12, "advent_3_sunday", rank::sunday, color::rose, true},
    // Feasts on weekdays, and a feast within the Octave of Easter.
    {2025, 12, 26, "stephen_first_martyr", rank::feast, color::red, false},
    {2026, 2, 2, "presentation_of_the_lord", rank::feast, color::white, false},
    {2025, 4, 25, "easter_octave_friday", rank::solemnity, color::white, false},
    // Memorials: two at once are optional; Mary, Mother of the Church
    // prevails; on privileged weekdays they are commemorated.
    {2025, 6, 28, "ordinary_time_12_saturday", rank::weekday, color::green, false,
     "irenaeus o immaculate_heart_of_mary o blessed_virgin_mary_on_saturday o "},
    {2025, 6, 9, "mary_mother_of_the_church", rank::memorial, color::white, false},
    {2024, 5, 20, "mary_mother_of_the_church", rank::memorial, color::white, false},
    {2017, 6, 5, "boniface", rank::memorial, color::red, false},
    {2025, 12, 29, "christmas_octave_day_5", rank::weekday, color::white, false,
     "thomas_becket c "},
    {2027, 3, 17, "lent_5_wednesday", rank::weekday, color::violet, false, "patrick c "},
    {2026, 12, 21, "advent_december_21", rank::weekday, color::violet, false, "peter_canisius c "},
    // The decrees, each on both sides of its first year.
    {2015, 7, 22, "mary_magdalene", rank::memorial, color::white, false},
    {2016, 7, 22, "mary_magdalene", rank::feast, color::white, false},
    {2020, 7, 29, "martha", rank::memorial, color::white, false},
    {2021, 7, 29, "martha_mary_and_lazarus", rank::memorial, color::white, false},
    {2011, 10, 22, "ordinary_time_29_saturday", rank::weekday, color::green, false,
     "blessed_virgin_mary_on_saturday o "},
    {2012, 10, 22, "ordinary_time_29_monday", rank::weekday, color::green, false,
     "john_paul_ii o "},
    {2018, 5, 29, "ordinary_time_8_tuesday", rank::weekday, color::green, false},
    {2019, 5, 29, "easter_6_wednesday", rank::weekday, color::white, false, "paul_vi o "},
    {2024, 9, 5, "ordinary_time_22_thursday", rank::weekday, color::green, false},
    {2025, 9, 5, "ordinary_time_22_friday", rank::weekday, color::green, false,
     "teresa_of_calcutta o "},
    // The proper of the United States.
    // The Day of Prayer is no memorial: the day's saints are offered.
    {2027, 1, 22, "day_of_prayer_for_unborn_children", rank::weekday, color::violet, false},
    {2023, 1, 23, "day_of_prayer_for_unborn_children", rank::weekday, color::violet, false,
     "vincent_deacon o marianne_cope o "},
    {2017, 1, 23, "day_of_prayer_for_unborn_children", rank::weekday, color::violet, false,
     "vincent_deacon o marianne_cope o "},
    {2009, 1, 22, "day_of_prayer_for_unborn_children", rank::weekday, color::violet, false,
     "vincent_deacon o "},
    {2002, 1, 22, "ordinary_time_2_tuesday", rank::weekday, color::green, false,
     "vincent_deacon o "},
    {2025, 12, 12, "our_lady_of_guadalupe", rank::feast, color::white, false},
    {1980, 12, 12, "our_lady_of_guadalupe", rank::memorial, color::white, false},
    {1987, 12, 12, "our_lady_of_guadalupe", rank::memorial, color::white, false},
    {1988, 12, 12, "our_lady_of_guadalupe", rank::feast, color::white, false},
    // St. Jane Frances de Chantal: in the proper on 18 August while 12
    // December was Our Lady of Guadalupe's feast, from 2002 on 12 August.
    {1995, 8, 18, "ordinary_time_19_friday", rank::weekday, color::green, false,
     "jane_frances_de_chantal o "},
    {2005, 8, 12, "ordinary_time_19_friday", rank::weekday, color::green, false,
     "jane_frances_de_chantal o "},
    {2005, 8, 18, "ordinary_time_20_thursday", rank::weekday, color::green, false},
    {1987, 8, 18, "ordinary_time_20_tuesday", rank::weekday, color::green, false},
    {1988, 8, 18, "ordinary_time_20_thursday", rank::weekday, color::green, false,
     "jane_frances_de_chantal o "},
    {2001, 8, 18, "ordinary_time_19_saturday", rank::weekday, color::green, false,
     "jane_frances_de_chantal o blessed_virgin_mary_on_saturday o "},
    {2002, 8, 12, "ordinary_time_19_monday", rank::weekday, color::green, false,
     "jane_frances_de_chantal o "},
    // The Immaculate Heart of Mary, an optional memorial until 1996.
    {1990, 6, 23, "ordinary_time_11_saturday", rank::weekday, color::green, false,
     "immaculate_heart_of_mary o blessed_virgin_mary_on_saturday o "},
    {1997, 6, 7, "immaculate_heart_of_mary", rank::memorial, color::white, false},
    {1993, 6, 19, "ordinary_time_11_saturday", rank::weekday, color::green, false,
     "romuald o immaculate_heart_of_mary o blessed_virgin_mary_on_saturday o "},
    {1996, 6, 15, "immaculate_heart_of_mary", rank::memorial, color::white, false},
    {2027, 7, 14, "kateri_tekakwitha", rank::memorial, color::white, false},
    {2027, 9, 9, "peter_claver", rank::memorial, color::white, false},
    {2027, 10, 19, "john_de_brebeuf_isaac_jogues_and_companions", rank::memorial, color::red,
     false},
    {2027, 10, 20, "ordinary_time_29_wednesday", rank::weekday, color::green, false,
     "paul_of_the_cross o "},
    {2027, 11, 25, "ordinary_time_34_thursday", rank::weekday, color::green, false,
     "catherine_of_alexandria o thanksgiving_day o "},
    // Obligations on a Saturday or a Monday, before 1993 and after.
    {1992, 8, 15, "assumption_of_mary", rank::solemnity, color::white, true},
    {1993, 11, 1, "all_saints", rank::solemnity, color::white, false},
    {2020, 8, 15, "assumption_of_mary", rank::solemnity, color::white, false},
    {1990, 1, 1, "mary_mother_of_god", rank::solemnity, color::white, true},
    {2024, 1, 1, "mary_mother_of_god", rank::solemnity, color::white, false},
    {2025, 11, 1, "all_saints", rank::solemnity, color::white, false},
    {2027, 11, 1, "all_saints", rank::solemnity, color::white, false},
    {2028, 11, 1, "all_saints", rank::solemnity, color::white, true},
    {2025, 5, 29, "ascension_of_the_lord", rank::solemnity, color::white, true},
    {2025, 12, 25, "nativity_of_the_lord", rank::solemnity, color::white, true},
    // The first days of the reformed calendar.
    {1970, 1, 1, "mary_mother_of_god", rank::solemnity, color::white, true},
    {1970, 1, 2, "basil_and_gregory_nazianzen", rank::memorial, color::white, false},
    // The Triduum.
    {2025, 4, 18, "good_friday", rank::triduum, color::red, false},
    {2025, 4, 19, "holy_saturday", rank::triduum, color::none, false},
};

std::string offered(const liturgical_day& day) {
    std::string keys;
    for (int i = 0; i < day.optional_count; ++i) {
        const celebration& c = day.optional[static_cast<std::size_t>(i)];
        keys += std::string(c.key.view()) + (c.rank == rank::commemoration       ? " c "
                                             : c.rank == rank::optional_memorial ? " o "
                                                                                 : " ? ");
    }
    return keys;
}

TEST(Celebrations, KnownDaysOfParishCalendars) {
    for (const known_celebration& known : KNOWN) {
        const liturgical_day got = day_of(known.year, known.month, known.day);
        const auto where = testing::Message()
                           << known.year << "-" << known.month << "-" << known.day;
        EXPECT_EQ(got.celebration.key.view(), known.key) << where;
        EXPECT_EQ(got.celebration.rank, known.kept_rank) << where;
        EXPECT_EQ(got.color, known.kept_color) << where;
        EXPECT_EQ(got.obligation, known.obligation ? day_obligation::yes : day_obligation::no)
            << where;
        EXPECT_EQ(offered(got), known.optional) << where;
    }
}

TEST(Celebrations, TitlesAsTheMissalGivesThem) {
    EXPECT_EQ(day_of(2025, 6, 29).celebration.title, "Saints Peter and Paul, Apostles");
    EXPECT_EQ(day_of(2027, 12, 7).celebration.title,
              "Saint Ambrose, Bishop and Doctor of the Church");
    EXPECT_EQ(day_of(2027, 12, 14).celebration.title,
              "Saint John of the Cross, Priest and Doctor of the Church");
    EXPECT_EQ(day_of(2027, 12, 7, ascension_day::sunday).celebration.key, "ambrose");
    EXPECT_EQ(day_of(2026, 12, 8).celebration.title,
              "The Immaculate Conception of the Blessed Virgin Mary");
    EXPECT_EQ(day_of(2025, 12, 9).celebration.title, "Tuesday of the Second Week of Advent");
    EXPECT_EQ(day_of(2025, 12, 23).celebration.title, "December 23");
    EXPECT_EQ(day_of(2025, 3, 7).celebration.title, "Friday after Ash Wednesday");
    EXPECT_EQ(day_of(2025, 4, 16).celebration.title, "Wednesday of Holy Week");
    EXPECT_EQ(day_of(2025, 4, 21).celebration.title, "Monday within the Octave of Easter");
    EXPECT_EQ(day_of(2025, 9, 4).celebration.title,
              "Thursday of the Twenty-Second Week in Ordinary Time");
    EXPECT_EQ(day_of(2025, 12, 29).celebration.title,
              "The Fifth Day within the Octave of the Nativity of the Lord");
    EXPECT_EQ(day_of(2027, 1, 4).celebration.title, "Saint Elizabeth Ann Seton, Religious");
    EXPECT_EQ(day_of(2027, 1, 8).celebration.title, "Friday after Epiphany");
    EXPECT_EQ(day_of(2026, 1, 3).celebration.title, "January 3");
}

// A saint is Blessed until the canonization; a title as the US books give it.
TEST(Celebrations, TitlesOfTheirYears) {
    struct titled {
        int year, month, day;
        std::string_view title; // of the celebration kept, or else the first offered
    };
    constexpr titled TITLES[] = {
        {2013, 7, 1, "Blessed Junípero Serra, Priest"},
        {2015, 7, 1, "Blessed Junípero Serra, Priest"},
        {2016, 7, 1, "Saint Junípero Serra, Priest"},
        {2012, 7, 14, "Blessed Kateri Tekakwitha, Virgin"},
        {2014, 7, 14, "Saint Kateri Tekakwitha, Virgin"},
        {2013, 10, 22, "Blessed John Paul II, Pope"},
        {2014, 10, 22, "Saint John Paul II, Pope"},
        {2021, 12, 10, "Our Lady of Loreto"},
        {2017, 1, 23, "Day of Prayer for the Legal Protection of Unborn Children"},
        {2011, 1, 22, "Day of Penance for Violations to the Dignity of the Human Person"},
        {2003, 1, 22, "Day of Penance for Violations to the Dignity of the Human Person"},
        {2012, 1, 23, "Day of Prayer for the Legal Protection of Unborn Children"},
    };
    for (const titled& known : TITLES) {
        const liturgical_day got = day_of(known.year, known.month, known.day);
        const celebration& shown =
            got.celebration.rank == rank::weekday && got.optional_count > 0 &&
                    got.celebration.key.view() != "day_of_prayer_for_unborn_children"
                ? got.optional[0]
                : got.celebration;
        EXPECT_EQ(shown.title.view(), known.title)
            << known.year << "-" << known.month << "-" << known.day;
    }
}

// Where the report's row of a day has its celebration kept.
TEST(Celebrations, EachReportRowSaysWhereItsCelebrationIsKept) {
    struct row_kept {
        int year, month, day;
        feast_keeping keeping;
        month_day on;
    };
    constexpr row_kept ROWS[] = {
        {2008, 3, 19, feast_keeping::elsewhere, {3, 15}},
        {1978, 3, 20, feast_keeping::elsewhere, {3, 18}},
        {1974, 12, 9, feast_keeping::elsewhere, {12, 7}},
        {2008, 3, 31, feast_keeping::here, {}},
        {1991, 12, 9, feast_keeping::here, {}},
        {2017, 6, 24, feast_keeping::not_kept, {}},
        {1990, 6, 23, feast_keeping::offered, {}},
        {1969, 3, 19, feast_keeping::not_computed, {}},
    };
    for (const row_kept& known : ROWS) {
        const liturgical_day got = day_of(known.year, known.month, known.day);
        const auto where = testing::Message()
                           << known.year << "-" << known.month << "-" << known.day;
        ASSERT_EQ(got.feast_count, 1) << where;
        EXPECT_EQ(got.feasts_kept[0].keeping, known.keeping) << where;
        EXPECT_EQ(got.feasts_kept[0].on, known.on) << where;
    }
}

TEST(Celebrations, TheAscensionOnSundayMovesItsObligation) {
    EXPECT_EQ(day_of(2025, 5, 29, ascension_day::sunday).celebration.key, "easter_6_thursday");
    EXPECT_EQ(day_of(2025, 5, 29, ascension_day::sunday).obligation, day_obligation::no);
    const liturgical_day sunday = day_of(2025, 6, 1, ascension_day::sunday);
    EXPECT_EQ(sunday.celebration.key, "ascension_of_the_lord");
    EXPECT_EQ(sunday.obligation, day_obligation::yes);
    EXPECT_EQ(day_of(2025, 6, 1).celebration.key, "easter_7_sunday");
}

// Dioceses on both sides of the provinces' line: a see of each of the six
// provinces that keep the Ascension on Thursday, and of others.
TEST(Celebrations, EachDioceseKeepsTheAscensionAsItsProvince) {
    struct see {
        std::string_view key;
        ascension_day ascension;
    };
    constexpr see SEES[] = {
        {"boston", ascension_day::thursday},
        {"portland", ascension_day::thursday},
        {"bridgeport", ascension_day::thursday},
        {"brooklyn", ascension_day::thursday},
        {"paterson", ascension_day::thursday},
        {"pittsburgh", ascension_day::thursday},
        {"lincoln", ascension_day::thursday},
        {"grand-island", ascension_day::thursday},
        {"chicago", ascension_day::sunday},
        {"portland-in-oregon", ascension_day::sunday},
        {"los-angeles", ascension_day::sunday},
        {"galveston-houston", ascension_day::sunday},
        {"st-thomas", ascension_day::sunday},
        {"fairbanks", ascension_day::sunday},
        {"st-paul-and-minneapolis", ascension_day::sunday},
        {"scranton", ascension_day::thursday},
    };
    for (const see& known : SEES) {
        const int at = diocese_at(known.key);
        ASSERT_GE(at, 0) << known.key;
        const liturgical_calendar calendar = calendar_of(DIOCESES[static_cast<std::size_t>(at)]);
        EXPECT_EQ(calendar.ascension, known.ascension) << known.key;
        const liturgical_day thursday = day_of(calendar_year_of(feasts_of(2027), calendar), 5, 6);
        EXPECT_EQ(thursday.obligation == day_obligation::yes,
                  known.ascension == ascension_day::thursday)
            << known.key;
    }
    EXPECT_EQ(diocese_at("bostn"), -1);
    EXPECT_EQ(DIOCESES.size(), 175U);
}

TEST(Celebrations, NoneBeforeTheReformedCalendar) {
    const liturgical_day before = day_of(1969, 12, 8);
    EXPECT_EQ(before.celebration.key.view(), "");
    EXPECT_EQ(before.optional_count, 0);
    EXPECT_EQ(before.obligation, day_obligation::not_computed);
    EXPECT_EQ(before.color, color::white); // the report's Immaculate Conception
    EXPECT_EQ(day_of(1970, 1, 1).celebration.key, "mary_mother_of_god");
}

} // namespace
} // namespace orvantide
