// Prints the feasts of the years read from standard input, one year a line
// in, one block a year out: the year, each row as "MONTH/DAY NAME", then the
// weekday of Christmas and the letters ("-" without them).
#include <orvantide/feasts.hpp>

#include <cstdio>

static_assert(orvantide::feasts_of(2008).rows[orvantide::ROW_EASTER_SUNDAY].day == 23);

int main() {
    int year = 0;
    while (std::scanf("%d", &year) == 1) {
        const orvantide::feast_year feasts = orvantide::feasts_of(year);
        std::printf("%d\n", feasts.year);
        for (int row = 0; row < orvantide::FEAST_COUNT; ++row) {
            const auto name = orvantide::FEAST_NAMES[row];
            std::printf("%d/%d %.*s\n", feasts.rows[row].month, feasts.rows[row].day,
                        static_cast<int>(name.size()), name.data());
        }
        std::printf("%d %c %c\n", feasts.christmas_weekday,
                    feasts.has_letters ? feasts.year_in_progress : '-',
                    feasts.has_letters ? feasts.advent_begins : '-');
    }
}
