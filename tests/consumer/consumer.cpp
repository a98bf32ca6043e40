// Prints the feasts of the years read from standard input, one year a line
// in, one block a year out: the year, each row as "MONTH/DAY NAME", then the
// weekday of Christmas and the letters ("-" without them). Given years as
// arguments, prints each of their days instead, a line each: "YEAR-MONTH-DAY
// SEASON WEEK COLOR CYCLES|SUNDAY|FEAST|FEAST...".
#include <orvantide/feasts.hpp>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

static_assert(orvantide::feasts_of(2008).rows[orvantide::ROW_EASTER_SUNDAY].day == 23);
static_assert(orvantide::day_of(2027, 3, 7).color == orvantide::liturgical_color::rose);

namespace {

void print_days(int year) {
    const orvantide::feast_year feasts = orvantide::feasts_of(year);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            if (!orvantide::is_civil_date(year, month, day)) {
                continue;
            }
            const orvantide::liturgical_day today = orvantide::day_of(feasts, month, day);
            std::printf("%d-%d-%d %d %d %d %c%d|%.*s", year, month, day,
                        static_cast<int>(today.season), today.week, static_cast<int>(today.color),
                        today.sunday_cycle == '\0' ? '-' : today.sunday_cycle, today.weekday_cycle,
                        static_cast<int>(today.sunday.size()), today.sunday.data());
            for (int i = 0; i < today.feast_count; ++i) {
                const auto name = today.feasts[static_cast<std::size_t>(i)];
                std::printf("|%.*s", static_cast<int>(name.size()), name.data());
            }
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            print_days(std::atoi(argv[i]));
        }
        return 0;
    }
    int year = 0;
    while (std::scanf("%d", &year) == 1) {
        const orvantide::feast_year feasts = orvantide::feasts_of(year);
        std::printf("%d\n", feasts.year);
        for (std::size_t row = 0; row < orvantide::FEAST_NAMES.size(); ++row) {
            const auto name = orvantide::FEAST_NAMES[row];
            std::printf("%d/%d %.*s\n", feasts.rows[row].month, feasts.rows[row].day,
                        static_cast<int>(name.size()), name.data());
        }
        std::printf("%d %c %c\n", feasts.christmas_weekday,
                    feasts.has_letters ? feasts.year_in_progress : '-',
                    feasts.has_letters ? feasts.advent_begins : '-');
    }
}
