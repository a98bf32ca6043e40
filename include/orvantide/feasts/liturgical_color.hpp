// The seasons and the colours a day of the liturgical year is told in.
#pragma once

namespace orvantide {

// The seasons, in the order a year meets them from Advent on.
enum class liturgical_season { advent, christmas, ordinary, lent, triduum, easter };

// The colour of a day's Mass; `none` on Holy Saturday, which has no Mass of
// its own by day. All Souls is violet, where black is allowed too.
enum class liturgical_color { none, violet, white, green, red, rose };

} // namespace orvantide
