// The seasons and the colours a day of the liturgical year is told in, with
// their names: the keys a program reads (the JSON's values) and the words a
// person reads.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orvantide {

// The seasons, in the order a year meets them from Advent on.
enum class liturgical_season { advent, christmas, ordinary, lent, triduum, easter };

inline constexpr std::array<std::string_view, 6> SEASON_KEYS{"advent", "christmas", "ordinary",
                                                             "lent",   "triduum",   "easter"};
inline constexpr std::array<std::string_view, 6> SEASON_NAMES{
    "Advent", "Christmas Time", "Ordinary Time", "Lent", "Paschal Triduum", "Easter Time"};
static_assert(SEASON_KEYS.size() == static_cast<std::size_t>(liturgical_season::easter) + 1);

[[nodiscard]] constexpr std::string_view season_key(liturgical_season season) noexcept {
    return SEASON_KEYS[static_cast<std::size_t>(season)];
}

// The colour of a day's Mass; `none` on Holy Saturday, which has no Mass of
// its own by day. All Souls is violet, where black is allowed too.
enum class liturgical_color { none, violet, white, green, red, rose };

// Empty for none.
inline constexpr std::array<std::string_view, 6> COLOR_KEYS{"",      "violet", "white",
                                                            "green", "red",    "rose"};
static_assert(COLOR_KEYS.size() == static_cast<std::size_t>(liturgical_color::rose) + 1);

[[nodiscard]] constexpr std::string_view color_key(liturgical_color color) noexcept {
    return COLOR_KEYS[static_cast<std::size_t>(color)];
}

// The colour of each season's days, by its place in liturgical_season.
inline constexpr std::array<liturgical_color, 6> SEASON_COLORS{
    liturgical_color::violet, liturgical_color::white, liturgical_color::green,
    liturgical_color::violet, liturgical_color::white, liturgical_color::white};
static_assert(SEASON_COLORS.size() == SEASON_KEYS.size());

} // namespace orvantide
