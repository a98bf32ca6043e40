// The movable feasts of a year as kept in the United States, for programs:
// feasts_of(year) and the rows' names and order (see feasts/feasts.hpp), and
// day_of(year, month, day), a day's place in the liturgical year, with its
// celebrations (see feasts/liturgical_day.hpp), in a diocese's calendar
// (feasts/dioceses.hpp) or a parish's own (feasts/proper_calendar.hpp), and
// their titles in Spanish (feasts/spanish.hpp).
#pragma once

#include "feasts/dioceses.hpp"
#include "feasts/liturgical_day.hpp"
#include "feasts/proper_calendar.hpp"
#include "feasts/spanish.hpp"
