// The Latin-rite dioceses and archdioceses of the United States, each with
// its ecclesiastical province, and what a diocese's calendar is made of:
// today the calendar of the United States, with the Ascension kept as its
// province keeps it. Header-only and constexpr; nothing here allocates,
// throws or does I/O.
#pragma once

#include "precedence.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvantide {

// An ecclesiastical province, named by its metropolitan see.
struct province_record {
    std::string_view key; // the metropolitan see's, as a diocese's
    bool ascension_on_thursday;
};

// A diocese or archdiocese: its name for the command line (its see's name
// in lowercase ASCII with hyphens), its name as written, its province.
struct diocese_record {
    std::string_view key;
    std::string_view name;
    std::string_view province;
};

namespace detail::diocese_words {

// The provinces of Boston, Hartford, New York, Newark, Philadelphia and
// Omaha keep the Ascension on its Thursday; every other on the Seventh
// Sunday of Easter.
// clang-format off
inline constexpr province_record PROVINCES[] = {
    {"anchorage-juneau", false}, {"atlanta", false}, {"baltimore", false}, {"boston", true},
    {"chicago", false}, {"cincinnati", false}, {"denver", false}, {"detroit", false},
    {"dubuque", false}, {"galveston-houston", false}, {"hartford", true},
    {"indianapolis", false}, {"kansas-city-in-kansas", false}, {"los-angeles", false},
    {"louisville", false}, {"miami", false}, {"milwaukee", false}, {"mobile", false},
    {"new-orleans", false}, {"new-york", true}, {"newark", true}, {"oklahoma-city", false},
    {"omaha", true}, {"philadelphia", true}, {"portland-in-oregon", false},
    {"san-antonio", false}, {"san-francisco", false}, {"santa-fe", false}, {"seattle", false},
    {"st-louis", false}, {"st-paul-and-minneapolis", false}, {"washington", false},
};

// Each province's metropolitan see first, then its suffragan sees, as the
// Catholic directories of the United States list them (2026). The
// Archdiocese for the Military Services, the Eastern Catholic eparchies and
// the sees of Puerto Rico and the Pacific, which belong to other
// conferences, are not here.
inline constexpr diocese_record DIOCESES[] = {
    {"anchorage-juneau", "Anchorage-Juneau", "anchorage-juneau"},
    {"fairbanks", "Fairbanks", "anchorage-juneau"},
    {"atlanta", "Atlanta", "atlanta"},
    {"charleston", "Charleston", "atlanta"},
    {"charlotte", "Charlotte", "atlanta"},
    {"raleigh", "Raleigh", "atlanta"},
    {"savannah", "Savannah", "atlanta"},
    {"baltimore", "Baltimore", "baltimore"},
    {"arlington", "Arlington", "baltimore"},
    {"richmond", "Richmond", "baltimore"},
    {"wheeling-charleston", "Wheeling-Charleston", "baltimore"},
    {"wilmington", "Wilmington", "baltimore"},
    {"boston", "Boston", "boston"},
    {"burlington", "Burlington", "boston"},
    {"fall-river", "Fall River", "boston"},
    {"manchester", "Manchester", "boston"},
    {"portland", "Portland (Maine)", "boston"},
    {"springfield-in-massachusetts", "Springfield in Massachusetts", "boston"},
    {"worcester", "Worcester", "boston"},
    {"chicago", "Chicago", "chicago"},
    {"belleville", "Belleville", "chicago"},
    {"joliet", "Joliet", "chicago"},
    {"peoria", "Peoria", "chicago"},
    {"rockford", "Rockford", "chicago"},
    {"springfield-in-illinois", "Springfield in Illinois", "chicago"},
    {"cincinnati", "Cincinnati", "cincinnati"},
    {"cleveland", "Cleveland", "cincinnati"},
    {"columbus", "Columbus", "cincinnati"},
    {"steubenville", "Steubenville", "cincinnati"},
    {"toledo", "Toledo", "cincinnati"},
    {"youngstown", "Youngstown", "cincinnati"},
    {"denver", "Denver", "denver"},
    {"cheyenne", "Cheyenne", "denver"},
    {"colorado-springs", "Colorado Springs", "denver"},
    {"pueblo", "Pueblo", "denver"},
    {"detroit", "Detroit", "detroit"},
    {"gaylord", "Gaylord", "detroit"},
    {"grand-rapids", "Grand Rapids", "detroit"},
    {"kalamazoo", "Kalamazoo", "detroit"},
    {"lansing", "Lansing", "detroit"},
    {"marquette", "Marquette", "detroit"},
    {"saginaw", "Saginaw", "detroit"},
    {"dubuque", "Dubuque", "dubuque"},
    {"davenport", "Davenport", "dubuque"},
    {"des-moines", "Des Moines", "dubuque"},
    {"sioux-city", "Sioux City", "dubuque"},
    {"galveston-houston", "Galveston-Houston", "galveston-houston"},
    {"austin", "Austin", "galveston-houston"},
    {"beaumont", "Beaumont", "galveston-houston"},
    {"brownsville", "Brownsville", "galveston-houston"},
    {"corpus-christi", "Corpus Christi", "galveston-houston"},
    {"tyler", "Tyler", "galveston-houston"},
    {"victoria", "Victoria in Texas", "galveston-houston"},
    {"hartford", "Hartford", "hartford"},
    {"bridgeport", "Bridgeport", "hartford"},
    {"norwich", "Norwich", "hartford"},
    {"providence", "Providence", "hartford"},
    {"indianapolis", "Indianapolis", "indianapolis"},
    {"evansville", "Evansville", "indianapolis"},
    {"fort-wayne-south-bend", "Fort Wayne-South Bend", "indianapolis"},
    {"gary", "Gary", "indianapolis"},
    {"lafayette-in-indiana", "Lafayette in Indiana", "indianapolis"},
    {"kansas-city-in-kansas", "Kansas City in Kansas", "kansas-city-in-kansas"},
    {"dodge-city", "Dodge City", "kansas-city-in-kansas"},
    {"salina", "Salina", "kansas-city-in-kansas"},
    {"wichita", "Wichita", "kansas-city-in-kansas"},
    {"los-angeles", "Los Angeles", "los-angeles"},
    {"fresno", "Fresno", "los-angeles"},
    {"monterey", "Monterey in California", "los-angeles"},
    {"orange", "Orange in California", "los-angeles"},
    {"san-bernardino", "San Bernardino", "los-angeles"},
    {"san-diego", "San Diego", "los-angeles"},
    {"louisville", "Louisville", "louisville"},
    {"covington", "Covington", "louisville"},
    {"knoxville", "Knoxville", "louisville"},
    {"lexington", "Lexington", "louisville"},
    {"memphis", "Memphis", "louisville"},
    {"nashville", "Nashville", "louisville"},
    {"miami", "Miami", "miami"},
    {"orlando", "Orlando", "miami"},
    {"palm-beach", "Palm Beach", "miami"},
    {"pensacola-tallahassee", "Pensacola-Tallahassee", "miami"},
    {"st-augustine", "St. Augustine", "miami"},
    {"st-petersburg", "St. Petersburg", "miami"},
    {"venice", "Venice in Florida", "miami"},
    {"milwaukee", "Milwaukee", "milwaukee"},
    {"green-bay", "Green Bay", "milwaukee"},
    {"la-crosse", "La Crosse", "milwaukee"},
    {"madison", "Madison", "milwaukee"},
    {"superior", "Superior", "milwaukee"},
    {"mobile", "Mobile", "mobile"},
    {"biloxi", "Biloxi", "mobile"},
    {"birmingham", "Birmingham in Alabama", "mobile"},
    {"jackson", "Jackson", "mobile"},
    {"new-orleans", "New Orleans", "new-orleans"},
    {"alexandria", "Alexandria", "new-orleans"},
    {"baton-rouge", "Baton Rouge", "new-orleans"},
    {"houma-thibodaux", "Houma-Thibodaux", "new-orleans"},
    {"lafayette", "Lafayette (Louisiana)", "new-orleans"},
    {"lake-charles", "Lake Charles", "new-orleans"},
    {"shreveport", "Shreveport", "new-orleans"},
    {"new-york", "New York", "new-york"},
    {"albany", "Albany", "new-york"},
    {"brooklyn", "Brooklyn", "new-york"},
    {"buffalo", "Buffalo", "new-york"},
    {"ogdensburg", "Ogdensburg", "new-york"},
    {"rochester", "Rochester", "new-york"},
    {"rockville-centre", "Rockville Centre", "new-york"},
    {"syracuse", "Syracuse", "new-york"},
    {"newark", "Newark", "newark"},
    {"camden", "Camden", "newark"},
    {"metuchen", "Metuchen", "newark"},
    {"paterson", "Paterson", "newark"},
    {"trenton", "Trenton", "newark"},
    {"oklahoma-city", "Oklahoma City", "oklahoma-city"},
    {"little-rock", "Little Rock", "oklahoma-city"},
    {"tulsa", "Tulsa", "oklahoma-city"},
    {"omaha", "Omaha", "omaha"},
    {"grand-island", "Grand Island", "omaha"},
    {"lincoln", "Lincoln", "omaha"},
    {"philadelphia", "Philadelphia", "philadelphia"},
    {"allentown", "Allentown", "philadelphia"},
    {"altoona-johnstown", "Altoona-Johnstown", "philadelphia"},
    {"erie", "Erie", "philadelphia"},
    {"greensburg", "Greensburg", "philadelphia"},
    {"harrisburg", "Harrisburg", "philadelphia"},
    {"pittsburgh", "Pittsburgh", "philadelphia"},
    {"scranton", "Scranton", "philadelphia"},
    {"portland-in-oregon", "Portland in Oregon", "portland-in-oregon"},
    {"baker", "Baker", "portland-in-oregon"},
    {"boise", "Boise", "portland-in-oregon"},
    {"great-falls-billings", "Great Falls-Billings", "portland-in-oregon"},
    {"helena", "Helena", "portland-in-oregon"},
    {"san-antonio", "San Antonio", "san-antonio"},
    {"amarillo", "Amarillo", "san-antonio"},
    {"dallas", "Dallas", "san-antonio"},
    {"el-paso", "El Paso", "san-antonio"},
    {"fort-worth", "Fort Worth", "san-antonio"},
    {"laredo", "Laredo", "san-antonio"},
    {"lubbock", "Lubbock", "san-antonio"},
    {"san-angelo", "San Angelo", "san-antonio"},
    {"san-francisco", "San Francisco", "san-francisco"},
    {"honolulu", "Honolulu", "san-francisco"},
    {"las-vegas", "Las Vegas", "san-francisco"},
    {"oakland", "Oakland", "san-francisco"},
    {"reno", "Reno", "san-francisco"},
    {"sacramento", "Sacramento", "san-francisco"},
    {"salt-lake-city", "Salt Lake City", "san-francisco"},
    {"san-jose", "San Jose in California", "san-francisco"},
    {"santa-rosa", "Santa Rosa in California", "san-francisco"},
    {"stockton", "Stockton", "san-francisco"},
    {"santa-fe", "Santa Fe", "santa-fe"},
    {"gallup", "Gallup", "santa-fe"},
    {"las-cruces", "Las Cruces", "santa-fe"},
    {"phoenix", "Phoenix", "santa-fe"},
    {"tucson", "Tucson", "santa-fe"},
    {"seattle", "Seattle", "seattle"},
    {"spokane", "Spokane", "seattle"},
    {"yakima", "Yakima", "seattle"},
    {"st-louis", "St. Louis", "st-louis"},
    {"jefferson-city", "Jefferson City", "st-louis"},
    {"kansas-city-st-joseph", "Kansas City-St. Joseph", "st-louis"},
    {"springfield-cape-girardeau", "Springfield-Cape Girardeau", "st-louis"},
    {"st-paul-and-minneapolis", "St. Paul and Minneapolis", "st-paul-and-minneapolis"},
    {"bismarck", "Bismarck", "st-paul-and-minneapolis"},
    {"crookston", "Crookston", "st-paul-and-minneapolis"},
    {"duluth", "Duluth", "st-paul-and-minneapolis"},
    {"fargo", "Fargo", "st-paul-and-minneapolis"},
    {"new-ulm", "New Ulm", "st-paul-and-minneapolis"},
    {"rapid-city", "Rapid City", "st-paul-and-minneapolis"},
    {"st-cloud", "St. Cloud", "st-paul-and-minneapolis"},
    {"sioux-falls", "Sioux Falls", "st-paul-and-minneapolis"},
    {"winona-rochester", "Winona-Rochester", "st-paul-and-minneapolis"},
    {"washington", "Washington", "washington"},
    {"st-thomas", "St. Thomas in the Virgin Islands", "washington"},
};
// clang-format on
inline constexpr std::size_t DIOCESES_COUNT = std::size(DIOCESES);

} // namespace detail::diocese_words

inline constexpr std::span<const province_record> PROVINCES{detail::diocese_words::PROVINCES};
inline constexpr std::span<const diocese_record> DIOCESES{detail::diocese_words::DIOCESES};

namespace detail {

// A diocese's key as the command line writes it: lowercase ASCII words
// joined by single hyphens.
constexpr bool is_see_key(std::string_view key) noexcept {
    if (key.empty() || key.front() == '-' || key.back() == '-' ||
        key.find("--") != std::string_view::npos) {
        return false;
    }
    for (const char c : key) {
        if (!((c >= 'a' && c <= 'z') || c == '-')) {
            return false;
        }
    }
    return true;
}

// The province of `key`'s place in PROVINCES, or -1.
constexpr int province_at(std::string_view key) noexcept {
    for (std::size_t i = 0; i < PROVINCES.size(); ++i) {
        if (PROVINCES[i].key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Every key a see's, once; every diocese in a province, whose metropolitan
// see comes first among its dioceses; six provinces keep the Thursday.
constexpr bool dioceses_are_well_formed() noexcept {
    std::size_t thursdays = 0;
    for (const province_record& province : PROVINCES) {
        thursdays += province.ascension_on_thursday ? 1 : 0;
        bool metropolitan_first = false;
        for (std::size_t i = 0; i < DIOCESES.size(); ++i) {
            if (DIOCESES[i].province == province.key) {
                metropolitan_first = DIOCESES[i].key == province.key;
                break;
            }
        }
        if (!metropolitan_first) {
            return false;
        }
    }
    for (std::size_t i = 0; i < DIOCESES.size(); ++i) {
        if (!is_see_key(DIOCESES[i].key) || DIOCESES[i].name.empty() ||
            province_at(DIOCESES[i].province) < 0) {
            return false;
        }
        for (std::size_t j = i + 1; j < DIOCESES.size(); ++j) {
            if (DIOCESES[j].key == DIOCESES[i].key) {
                return false;
            }
        }
    }
    return thursdays == 6;
}
static_assert(dioceses_are_well_formed());

} // namespace detail

// The dioceses' keys, in DIOCESES' order.
inline constexpr auto DIOCESE_KEYS = [] {
    std::array<std::string_view, detail::diocese_words::DIOCESES_COUNT> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = DIOCESES[i].key;
    }
    return keys;
}();

// The option that chooses a diocese's calendar, as the commands name it, and
// the one that lists them.
inline constexpr std::string_view DIOCESE_OPTION = "--diocese";
inline constexpr std::string_view DIOCESES_OPTION = "--dioceses";

// The place of the diocese named `key` in DIOCESES, or -1 for none.
[[nodiscard]] constexpr int diocese_at(std::string_view key) noexcept {
    for (std::size_t i = 0; i < DIOCESES.size(); ++i) {
        if (DIOCESES[i].key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The province of `diocese`, as its metropolitan see is named.
[[nodiscard]] constexpr std::string_view province_name(const diocese_record& diocese) noexcept {
    for (const diocese_record& see : DIOCESES) {
        if (see.key == diocese.province) {
            return see.name;
        }
    }
    return {};
}

// The calendar of `diocese`: the calendar of the United States, with the
// Ascension on its Thursday where its province keeps it so, else on the
// Sunday after.
[[nodiscard]] constexpr liturgical_calendar calendar_of(const diocese_record& diocese) noexcept {
    const int province = detail::province_at(diocese.province);
    const bool thursday = province >= 0 && PROVINCES[detail::slot(province)].ascension_on_thursday;
    return {&UNITED_STATES, thursday ? ascension_day::thursday : ascension_day::sunday};
}

static_assert(calendar_of(DIOCESES[detail::slot(diocese_at("boston"))]).ascension ==
                  ascension_day::thursday &&
              calendar_of(DIOCESES[detail::slot(diocese_at("chicago"))]).ascension ==
                  ascension_day::sunday);

} // namespace orvantide
