// A parish's own calendar: its solemnities moved as the Norms move them, on
// both sides of each rule's edge; its feasts and memorials among the days
// they meet; and its file read, or refused with the place and the fault.
#include "io/proper_file.hpp"
#include "orvantide/feasts/liturgical_day.hpp"
#include "orvantide/feasts/proper_calendar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace orvantide {
namespace {

// A calendar read from `text`, which must be good.
std::unique_ptr<proper_calendar> read(const std::string& text) {
    // EXPECT_TRUE records a failure but does not stop the test, so a refused text still returns a
    // calendar and the checks after it run. The parser's own message is printed then, with its
    // line and column.
    auto calendar = std::make_unique<proper_calendar>();
    io::proper_message message;
    EXPECT_TRUE(io::read_proper_file(text, "parish.toml", *calendar, message)) << message.view();
    return calendar;
}

// The file of one celebration `key` of `kind` on `date`.
std::string one(std::string_view kind, std::string_view date, std::string_view key = "own_day",
                std::string_view more = "") {
    return "name = \"St. Patrick's Church\"\n[[celebration]]\nkey = \"" + std::string(key) +
           "\"\ntitle = \"Own Day\"\nkind = \"" + std::string(kind) + "\"\ndate = \"" +
           std::string(date) + "\"\ncolor = \"white\"\n" + std::string(more);
}

// "MM-DD" of each day of `year` whose kept celebration is `key`, in order.
std::string days_kept(const proper_calendar& proper, int year, std::string_view key) {
    // The year is worked out once, before the walk, and each date is then looked up in it.
    const calendar_year calendar = calendar_year_of(feasts_of(year), calendar_of(proper));
    std::string days;
    for_each_civil_date(year, [&](int month, int day) {
        if (day_of(calendar, month, day).celebration.key == key) {
            days.append(days.empty() ? "" : " ");
            // The date's text starts with the year, so dropping five characters leaves "03-17" of
            // "2025-03-17"; this holds for years of four digits. The append copies the characters
            // before the temporary text is gone.
            days.append(text_of_date({year, month, day}).view().substr(5));
        }
        // A match does not end the walk, so a celebration kept on two days would give two dates,
        // as "03-17 03-18", and fail against a single expected one.
        return true;
    });
    return days;
}

// The whole year is searched and not just the expected day, so a solemnity that is lost, doubled
// or moved elsewhere shows in the text compared.
TEST(ProperCalendar, SolemnitiesAreMovedAsTheNormsMoveThem) {
    struct case_t {
        std::string_view date;
        int year;
        std::string_view kept; // "MM-DD", or empty for not kept
        std::string_view why;
    };
    // In 2025 Easter is 20 April: 12 April, before Palm Sunday, and 28 April, after the Octave,
    // are both eight days off, and the earlier wins. From 21 April they are nine and seven days
    // off, so the 28th wins. In 2027, 1 November is a Monday: the 31st is a Sunday and the 2nd All
    // Souls, which leaves 30 October and 3 November at two days each. For 8 December 2024, a
    // Sunday of Advent, the 7th is nearer than the 10th, yet the move goes forward, as from a
    // Sunday of Lent.
    const case_t cases[] = {
        {"03-17", 2025, "03-17", "a weekday of Lent gives way"},
        {"03-17", 2024, "03-18", "a Sunday of Lent: the Monday"},
        {"03-17", 1985, "03-16", "until 1990, a Sunday of Lent: the Saturday before"},
        {"03-17", 2008, "03-14", "Holy Week: the nearest free day, St. Joseph having the 15th"},
        {"04-20", 2025, "04-12", "Easter Sunday: as near before as after, the earlier"},
        {"04-21", 2025, "04-28", "Easter Monday: after the Octave, the nearer"},
        {"03-29", 2027, "04-06", "Easter Monday: after the Octave, the Annunciation on the 5th"},
        {"10-02", 2022, "10-02", "a Sunday in Ordinary Time gives way"},
        {"11-01", 2027, "10-30", "All Saints: of the nearest free days, the earlier"},
        {"12-08", 2024, "12-10", "the Immaculate Conception moved to the 9th: the next free day"},
        {"06-29", 2025, "06-28", "Sts. Peter and Paul on a Sunday: the nearest free day"},
    };
    for (const auto& [date, year, kept, why] : cases) {
        const auto proper = read(one("title_of_church", date));
        EXPECT_EQ(days_kept(*proper, year, "own_day"), kept) << date << " " << year << ": " << why;
    }
}

// These kinds are not moved: on a day of higher rank they give way for that year. The key shows
// which celebration won and the rank shows in what standing.
TEST(ProperCalendar, FeastsAndMemorialsKeepTheirPlace) {
    struct case_t {
        std::string file;
        int year, month, day;
        std::string_view key; // kept
        celebration_rank rank;
    };
    // The rank matters most in the first row, where the parish's feast has the same key as the
    // optional memorial it replaces. The two rows for 3 October 2027 belong together: the Sunday
    // keeps its day, and the Monday after still has its own memorial, so the feast has not slipped
    // on by a day. The rows with years test the limits themselves: first_year 2030 leaves out 2029
    // and takes in 2030, and last_year 2029 leaves out 2030.
    const case_t cases[] = {
        // A proper feast outranks a weekday of Lent, and replaces the General
        // Calendar's optional memorial of its key.
        {one("patron_of_diocese", "03-17", "patrick"), 2027, 3, 17, "patrick",
         celebration_rank::feast},
        // It gives way to a Sunday in Ordinary Time, and is not moved.
        {one("patron_of_diocese", "10-03"), 2027, 10, 3, "ordinary_time_27_sunday",
         celebration_rank::sunday},
        {one("patron_of_diocese", "10-03"), 2027, 10, 4, "francis_of_assisi",
         celebration_rank::memorial},
        {one("memorial", "06-09"), 2027, 6, 9, "own_day", celebration_rank::memorial},
        // Two obligatory memorials on a day are both optional.
        {one("memorial", "06-03"), 2027, 6, 3, "ordinary_time_9_thursday",
         celebration_rank::weekday},
        {one("optional_memorial", "06-09"), 2027, 6, 9, "ordinary_time_10_wednesday",
         celebration_rank::weekday},
        // Its years.
        {one("dedication_of_church", "10-06", "own_day", "first_year = 2030\n"), 2029, 10, 6,
         "ordinary_time_26_saturday", celebration_rank::weekday},
        {one("dedication_of_church", "10-06", "own_day", "first_year = 2030\n"), 2030, 10, 6,
         "own_day", celebration_rank::solemnity},
        {one("dedication_of_church", "10-06", "own_day", "last_year = 2029\n"), 2030, 10, 6,
         "ordinary_time_27_sunday", celebration_rank::sunday},
    };
    for (const auto& [file, year, month, day, key, rank] : cases) {
        const auto proper = read(file);
        // One day is looked up here, where the solemnities above need a walk through the year: the
        // question is what that date keeps, not where a celebration went.
        const liturgical_day today =
            day_of(calendar_year_of(feasts_of(year), calendar_of(*proper)), month, day);
        EXPECT_EQ(today.celebration.key.view(), key) << file << year;
        EXPECT_EQ(today.celebration.rank, rank) << file << year;
    }
}

TEST(ProperCalendar, ItsDioceseGivesTheAscension) {
    // The diocese goes before the rest because in TOML a field after [[celebration]] belongs to
    // that table, and there it would be refused. Boston's Thursday wins over the Sunday passed in.
    const auto boston = read("diocese = \"boston\"\n" + one("memorial", "06-09"));
    EXPECT_EQ(calendar_of(*boston, ascension_day::sunday).ascension, ascension_day::thursday);
    const auto chicago = read("diocese = \"chicago\"\n" + one("memorial", "06-09"));
    EXPECT_EQ(calendar_of(*chicago).ascension, ascension_day::sunday);
    // With no diocese in the file, the day passed in stands.
    const auto none = read(one("memorial", "06-09"));
    EXPECT_EQ(calendar_of(*none, ascension_day::sunday).ascension, ascension_day::sunday);
    EXPECT_EQ(none->name.view(), "St. Patrick's Church");
}

TEST(ProperCalendar, BadFilesAreRefusedWithThePlaceAndTheFault) {
    const std::string good = one("title_of_church", "03-17");
    // Makes a bad file by changing the first place where `from` occurs in the good one, so that a
    // case differs from a good file in one point. If `from` is not there, the expectation records
    // it and replace then throws, which ends the test. The result is returned by value, a copy of
    // the local text.
    const auto with = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct case_t {
        std::string text;
        std::string message;
    };
    const case_t cases[] = {
        {"name = \n", "parish.toml:1:8: the file is not TOML: Error while parsing key-value "
                      "pair: expected value, saw '\\n'"},
        {"", "parish.toml:1:1: name is missing"},
        {with("name", "nam"), "parish.toml:1:1: 'nam' is not a field of a proper calendar"},
        {with("name = \"St. Patrick's Church\"", "name = 7"),
         "parish.toml:1:8: name must be a string"},
        {with("name = \"St. Patrick's Church\"", "name = \"\""),
         "parish.toml:1:8: name '' must be text of 1 to 96 bytes without a double quote, a "
         "backslash or a control character"},
        {with("Own Day", "Own \\\"Day\\\""),
         "parish.toml:4:9: title 'Own \"Day\"' must be text of 1 to 96 bytes without a double "
         "quote, a backslash or a control character"},
        {with("Own Day", "Own\\tDay"),
         "parish.toml:4:9: title 'Own?Day' must be text of 1 to 96 bytes without a double "
         "quote, a backslash or a control character"},
        {with("Own Day", std::string(97, 'a')),
         "parish.toml:4:9: title '" + std::string(64, 'a') +
             "...' must be text of 1 to 96 bytes without a double quote, a backslash or a "
             "control character"},
        {good + "diocese = \"bostn\"\n",
         "parish.toml:8:1: 'diocese' is not a field of a proper calendar"},
        {"diocese = \"bostn\"\n" + good, "parish.toml:1:11: diocese 'bostn' is not a diocese"},
        {with("color", "colour"), "parish.toml:7:1: 'colour' is not a field of a proper calendar"},
        {with("date = \"03-17\"\n", ""), "parish.toml:2:1: date is missing"},
        {with("[[celebration]]", "[celebration]"),
         "parish.toml:2:1: celebration must be a list of tables, written [[celebration]]"},
        {"name = \"A\"\ncelebration = [1]\n", "parish.toml:2:16: celebration must be a table"},
        {with("own_day", "Own_Day"),
         "parish.toml:3:7: key 'Own_Day' must be a key in snake_case: lowercase letters, digits "
         "and single underscores, at most 96 bytes"},
        {with("own_day", "own__day"),
         "parish.toml:3:7: key 'own__day' must be a key in snake_case: lowercase letters, digits "
         "and single underscores, at most 96 bytes"},
        {good + good.substr(good.find("[[")),
         "parish.toml:9:7: key 'own_day' is the key of another celebration of the file"},
        {with("own_day", "lent_3_friday"),
         "parish.toml:3:7: key 'lent_3_friday' is the key of a day of the Proper of Time, which "
         "a proper calendar does not replace"},
        {with("own_day", "easter_sunday"),
         "parish.toml:3:7: key 'easter_sunday' is the key of a day of the Proper of Time, which "
         "a proper calendar does not replace"},
        {with("title_of_church", "titular"),
         "parish.toml:5:8: kind 'titular' is not a kind: title_of_church, dedication_of_church, "
         "patron_of_place, patron_of_diocese, dedication_of_cathedral, patron_of_region, "
         "memorial or optional_memorial"},
        {with("white", "gold"),
         "parish.toml:7:9: color 'gold' is not a colour: white, red, green, violet or rose"},
        {with("white", ""),
         "parish.toml:7:9: color '' is not a colour: white, red, green, violet or rose"},
        {with("03-17", "02-30"), "parish.toml:6:8: date '02-30' is not a day of the year"},
        {with("03-17", "13-01"), "parish.toml:6:8: date '13-01' is not a day of the year"},
        {with("03-17", "3-17"), "parish.toml:6:8: date '3-17' is not a date MM-DD"},
        {with("date = \"03-17\"", "date = 2027-03-17"), "parish.toml:6:8: date must be a string"},
        {good + "first_year = 2030\nlast_year = 2029\n",
         "parish.toml:8:14: first_year 2030 is after last_year"},
        {good + "first_year = 0\n",
         "parish.toml:8:14: first_year 0 must be a year from 1 to 99999"},
        {good + "last_year = 100000\n",
         "parish.toml:8:13: last_year 100000 must be a year from 1 to 99999"},
        {good + "last_year = \"2030\"\n", "parish.toml:8:13: last_year must be a whole number"},
        {good + "last_year = 2030.0\n", "parish.toml:8:13: last_year must be a whole number"},
    };
    // A new calendar and message for each case keep one refusal from colouring the next. The
    // message is compared whole, so its wording, line and column are all held.
    for (const auto& [text, expected] : cases) {
        proper_calendar calendar;
        io::proper_message message;
        EXPECT_FALSE(io::read_proper_file(text, "parish.toml", calendar, message)) << text;
        EXPECT_EQ(message.view(), expected) << text;
    }
}

TEST(ProperCalendar, ACalendarHoldsWhatAYearHasRoomFor) {
    const auto celebrations = [](int count, std::string_view kind) {
        std::string text = "name = \"A\"\n";
        for (int i = 0; i < count; ++i) {
            text += "[[celebration]]\nkey = \"day_" + std::to_string(i) +
                    "\"\ntitle = \"Day\"\nkind = \"" + std::string(kind) + "\"\ndate = \"06-" +
                    std::to_string(10 + i % 18) + "\"\ncolor = \"red\"\n";
        }
        return text;
    };
    struct case_t {
        std::string text;
        std::string message; // empty for a good file
    };
    const case_t cases[] = {
        {celebrations(32, "optional_memorial"), ""},
        {celebrations(33, "optional_memorial"),
         "parish.toml:194:1: celebration is one celebration more than the 32 a proper calendar "
         "holds"},
        {celebrations(8, "patron_of_place"), ""},
        {celebrations(9, "patron_of_place"),
         "parish.toml:53:8: kind 'patron_of_place' is one solemnity more than the 8 a proper "
         "calendar holds"},
    };
    for (const auto& [text, expected] : cases) {
        proper_calendar calendar;
        io::proper_message message;
        // The expected message also gives the expected result: where it is empty, the file must be
        // read and the message left empty.
        EXPECT_EQ(io::read_proper_file(text, "parish.toml", calendar, message), expected.empty());
        EXPECT_EQ(message.view(), expected);
    }
    // A file past a mebibyte, whatever it holds.
    proper_calendar calendar;
    io::proper_message message;
    // Eleven bytes of a good first line, then a TOML comment as long as the limit, make a text
    // that is too long by eleven bytes but still good TOML. The refusal must therefore come from
    // its size, and it names no line or column.
    const std::string large = "name = \"A\"\n" + std::string(io::MOST_PROPER_FILE_BYTES, '#');
    EXPECT_FALSE(io::read_proper_file(large, "parish.toml", calendar, message));
    EXPECT_EQ(message.view(), "parish.toml: the file is larger than 1 MiB");
}

} // namespace
} // namespace orvantide
