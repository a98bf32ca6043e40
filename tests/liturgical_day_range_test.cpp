// Every day of every year 1..99999, the model against the tests' own
// account of the liturgical year, in memory. Run in blocks of years, so that
// the blocks run side by side.
#include "celebration_reference.hpp"
#include "liturgical_reference.hpp"
#include "orvantide/feasts/liturgical_day.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvantide {
namespace {

// Checks day_of against a separately written reference, over the days the reference lists for each
// year. The parameterised test walks a block of years; each year goes through the comparison of
// season, week, Sunday, feasts and cycles, and from FIRST_CELEBRATION_YEAR on through that of the
// celebrations too. Enumerators are turned into the reference's words by tables indexed with the
// enumerator's value, so a table must keep the order of its enum. A failed ASSERT_TRUE leaves only
// the comparison function it stands in, so the test itself asks for a fatal failure after each
// year.
std::string season_name(liturgical_season season) {
    static const char* const names[] = {"advent", "christmas", "ordinary",
                                        "lent",   "triduum",   "easter"};
    return names[static_cast<int>(season)];
}

std::string color_name(liturgical_color color) {
    // The empty name stands for no colour, which the reference also writes as an empty string, as
    // on Holy Saturday.
    static const char* const names[] = {"", "violet", "white", "green", "red", "rose"};
    return names[static_cast<int>(color)];
}

std::string rank_name(celebration_rank rank) {
    static const char* const names[] = {"solemnity",     "feast",  "memorial", "optional_memorial",
                                        "commemoration", "sunday", "weekday",  "triduum"};
    return names[static_cast<int>(rank)];
}

// Equality of two celebrations is decided on this text, so both overloads must put the same fields
// in the same order with the same punctuation.
std::string shown(const reference::celebrated& c) {
    return c.key + " '" + c.title + "' " + c.rank + " " + c.color;
}
std::string shown(const celebration& c) {
    return std::string(c.key.view()) + " '" + std::string(c.title.view()) + "' " +
           rank_name(c.rank) + " " + color_name(c.color);
}

// The celebrations of one year's days against the reference's, both ways of
// keeping the Ascension; stops at the first difference.
void expect_celebrations_as_reference(int year) {
    const feast_year computed = feasts_of(year);
    for (const bool on_sunday : {false, true}) {
        const ascension_day ascension = on_sunday ? ascension_day::sunday : ascension_day::thursday;
        for (const reference::celebration_entry& expected :
             reference::celebration_year(year, on_sunday)) {
            const liturgical_day got = day_of(computed, expected.month, expected.day, ascension);
            std::string got_optional;
            // Only the first optional_count entries are filled in for the day. Joined in order,
            // they make a missing, extra or reordered celebration change the text.
            for (int i = 0; i < got.optional_count; ++i) {
                got_optional += shown(got.optional[static_cast<std::size_t>(i)]) + "; ";
            }
            std::string expected_optional;
            for (const reference::celebrated& c : expected.optional) {
                expected_optional += shown(c) + "; ";
            }
            // The last condition is needed because not_computed is also unequal to yes: without
            // it, a day never computed would pass wherever the reference expects no obligation.
            const bool same = shown(got.celebration) == shown(expected.kept) &&
                              got_optional == expected_optional &&
                              color_name(got.color) == expected.color &&
                              (got.obligation == day_obligation::yes) == expected.obligation &&
                              got.obligation != day_obligation::not_computed;
            ASSERT_TRUE(same) << year << "-" << expected.month << "-" << expected.day
                              << (on_sunday ? " (Ascension on Sunday)" : "") << ": expected "
                              << shown(expected.kept) << " [" << expected_optional << "] "
                              << (expected.obligation ? "obligation" : "") << ", got "
                              << shown(got.celebration) << " [" << got_optional << "] "
                              << (got.obligation == day_obligation::yes ? "obligation" : "");
        }
    }
}

// Compares one year's days, both ways of keeping the Ascension; stops at the
// first difference. From 1970 the colour is the celebration's, which
// expect_celebrations_as_reference compares.
void expect_year_as_reference(int year) {
    const feast_year computed = feasts_of(year);
    for (const bool on_sunday : {false, true}) {
        const ascension_day ascension = on_sunday ? ascension_day::sunday : ascension_day::thursday;
        for (const reference::day_entry& expected : reference::liturgical_year(year, on_sunday)) {
            const liturgical_day got = day_of(computed, expected.month, expected.day, ascension);
            std::vector<std::string> feasts;
            for (int i = 0; i < got.feast_count; ++i) {
                feasts.emplace_back(got.feasts[static_cast<std::size_t>(i)]);
            }
            // The reference's colour here knows only season, Sunday and feast rows. On 29 June
            // 2025 it has the green of the Thirteenth Sunday, while day_of gives the red of Peter
            // and Paul, hence the year condition on the colour.
            const bool same =
                got.date == year_month_day{year, expected.month, expected.day} &&
                static_cast<int>(got.weekday) == expected.weekday &&
                season_name(got.season) == expected.season && got.week == expected.week &&
                got.sunday == expected.sunday &&
                (year >= FIRST_CELEBRATION_YEAR || color_name(got.color) == expected.color) &&
                got.sunday_cycle == expected.sunday_cycle &&
                got.weekday_cycle == expected.weekday_cycle && feasts == expected.feasts;
            ASSERT_TRUE(same) << year << "-" << expected.month << "-" << expected.day
                              << (on_sunday ? " (Ascension on Sunday)" : "") << ": expected "
                              << expected.season << " week " << expected.week << " '"
                              << expected.sunday << "' " << expected.color << ", got "
                              << season_name(got.season) << " week " << got.week << " '"
                              << got.sunday << "' " << color_name(got.color);
        }
    }
}

// The parameter is the number of a block, from 0, not a year.
class EveryDay : public testing::TestWithParam<int> {};

// Tied to the Range below: ten blocks of 10000 reach 99999, so a smaller block needs more of them.
constexpr int BLOCK = 10000;

TEST_P(EveryDay, AsTheReferenceHasIt) {
    const int first = GetParam() * BLOCK + 1;
    // Block 0 covers 1 to 10000; block 9 starts at 90001 and is cut at 99999, because feasts_of
    // stops the program for the year 100000.
    const int last = first + BLOCK - 1 < 99999 ? first + BLOCK - 1 : 99999;
    for (int year = first; year <= last; ++year) {
        expect_year_as_reference(year);
        if (year >= FIRST_CELEBRATION_YEAR) {
            expect_celebrations_as_reference(year);
        }
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LiturgicalDay, EveryDay, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& block) {
                             // GoogleTest wants unique names of letters and digits here; block 0
                             // becomes Years1To10000.
                             return "Years" + std::to_string(block.param * BLOCK + 1) + "To" +
                                    std::to_string(block.param * BLOCK + BLOCK);
                         });

} // namespace
} // namespace orvantide
