// The WebAssembly module of the npm package: the feasts, a year's report and
// a calendar file, from the same code as the programs, as exported functions
// of a module that imports nothing. JavaScript hands arguments and takes
// results through the module's memory.
#include "calendar_file/calendar_request.hpp"
#include "day_report/day_text.hpp"
#include "feast_report/dialogue.hpp"
#include "feast_report/feast_report.hpp"
#include "io/byte_streams.hpp"
#include "orvantide/feasts/feasts.hpp"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>

namespace {

using namespace orvantide;

// A computed year as numbers: the year, each row's month and day, the
// weekday of Christmas, whether the letters show, and the two letters.
constexpr int FEASTS_SIZE = 1 + 2 * FEAST_COUNT + 4;
std::array<int, FEASTS_SIZE> feasts_result;

// Where a report is written, and the text output over it.
std::array<char, MAX_REPORT_SIZE> report_result;

// Where a year's days are written: room for each of them at its largest,
// so that nothing is ever flushed.
using days_buffer = std::array<char, 367 * day_text::MAX_DAY_SIZE>;
days_buffer days_result;

// Where JavaScript writes a line typed to the dialogue.
constexpr std::size_t LINE_ROOM = 64 * 1024;
std::array<char, LINE_ROOM> line_text;

// The calendar file's buffers, and what it writes, which grows the memory
// past the module's own data as it needs (only the file's size matters,
// and memory cannot shrink).
calendar_file::calendar_buffers command_buffers;
extern "C" unsigned char __heap_base;
struct growing_output {
    std::ptrdiff_t size;
};
growing_output calendar_result;

constexpr std::ptrdiff_t PAGE = 65536;

int append_output(growing_output& output, const char* data, std::ptrdiff_t size) noexcept {
    const auto start = reinterpret_cast<std::uintptr_t>(&__heap_base);
    const auto end = start + static_cast<std::uintptr_t>(output.size + size);
    const auto memory = static_cast<std::uintptr_t>(__builtin_wasm_memory_size(0)) * PAGE;
    if (end > memory &&
        __builtin_wasm_memory_grow(0, static_cast<long>((end - memory + PAGE - 1) / PAGE)) < 0) {
        return ENOMEM; // the command then says that it cannot write
    }
    std::memcpy(&__heap_base + output.size, data, static_cast<std::size_t>(size));
    output.size += size;
    return 0;
}

template <class State>
int nothing_to_close(State&) noexcept {
    return 0;
}

int keep_report(std::array<char, MAX_REPORT_SIZE>&, const char*, std::ptrdiff_t) noexcept {
    return 0; // the text stays where the report wrote it
}

int kept_in_place(days_buffer&, const char*, std::ptrdiff_t) noexcept {
    return 0; // the days stay where they were written
}

} // namespace

// The facts JavaScript checks its arguments by and names the rows with.
extern "C" __attribute__((export_name("feast_count"))) int feast_count() {
    return FEAST_COUNT;
}
extern "C" __attribute__((export_name("feast_name"))) const char* feast_name(int row) {
    return FEAST_NAMES[static_cast<std::size_t>(row)].data();
}
extern "C" __attribute__((export_name("feast_name_size"))) int feast_name_size(int row) {
    return static_cast<int>(FEAST_NAMES[static_cast<std::size_t>(row)].size());
}
extern "C" __attribute__((export_name("feast_key"))) const char* feast_key(int row) {
    return FEAST_RECORDS[static_cast<std::size_t>(row)].key.data();
}
extern "C" __attribute__((export_name("feast_key_size"))) int feast_key_size(int row) {
    return static_cast<int>(FEAST_RECORDS[static_cast<std::size_t>(row)].key.size());
}
// How many numbers feasts_of gives.
extern "C" __attribute__((export_name("feasts_size"))) int feasts_size() {
    return FEASTS_SIZE;
}
extern "C" __attribute__((export_name("first_year"))) int first_year() {
    return FIRST_FEAST_YEAR;
}
extern "C" __attribute__((export_name("last_year"))) int last_year() {
    return LAST_FEAST_YEAR;
}
// The years a calendar file can hold.
extern "C" __attribute__((export_name("first_calendar_year"))) int first_calendar_year() {
    return calendar_file::FIRST_YEAR;
}
extern "C" __attribute__((export_name("last_calendar_year"))) int last_calendar_year() {
    return calendar_file::LAST_YEAR;
}
extern "C" __attribute__((export_name("last_time_stamp"))) double last_time_stamp() {
    return static_cast<double>(calendar_file::LAST_TIME_STAMP);
}

// The feasts of `year` (1..99999), as numbers at the address returned.
extern "C" __attribute__((export_name("feasts_of"))) const int* exported_feasts_of(int year) {
    const feast_year computed = feasts_of(year);
    int* at = feasts_result.data();
    *at++ = computed.year;
    for (const month_day row : computed.rows) {
        *at++ = row.month;
        *at++ = row.day;
    }
    *at++ = computed.christmas_weekday;
    *at++ = computed.has_letters ? 1 : 0;
    *at++ = computed.year_in_progress;
    *at = computed.advent_begins;
    return feasts_result.data();
}

// The report of `year` (1..99999), at report_text(); returns its size.
extern "C" __attribute__((export_name("write_report"))) int write_report(int year) {
    io::text_output out = io::text_output_on(
        io::sink_of<std::array<char, MAX_REPORT_SIZE>, keep_report, nothing_to_close>(
            report_result, "the report", false),
        report_result.data(), static_cast<std::ptrdiff_t>(report_result.size()));
    print_feast_report(feasts_of(year), out);
    return static_cast<int>(out.used);
}

extern "C" __attribute__((export_name("report_text"))) const char* report_text() {
    return report_result.data();
}

// A calendar file asked for by values, as the library's own calls give
// them: the years first (calendar_clear, then calendar_add_years and
// calendar_add_next for each), then calendar_write. Each returns the number
// of a request_problem (0 for none; name table 6 names it), with the
// value it concerns at calendar_problem_value(); calendar_write returns -1
// when the file cannot be held. The file is then at calendar_text(),
// calendar_size() bytes.
calendar_file::request_check last_check;

int checked(calendar_file::request_check check) noexcept {
    last_check = check;
    return static_cast<int>(check.problem);
}

// A double from JavaScript as a whole number: an integer, as the face
// checks, or the nearest the range of long long holds.
long long whole(double value) noexcept {
    constexpr double MOST = 9.0e18;
    return value < -MOST  ? static_cast<long long>(-MOST)
           : value > MOST ? static_cast<long long>(MOST)
                          : static_cast<long long>(value);
}

extern "C" __attribute__((export_name("calendar_clear"))) void calendar_clear() {
    calendar_file::clear_years(command_buffers.years);
}
extern "C" __attribute__((export_name("calendar_add_years"))) int calendar_add_years(double first,
                                                                                     double last) {
    return checked(calendar_file::add_years(command_buffers.years, whole(first), whole(last)));
}
// `now`: seconds since 1970, 0..last_time_stamp().
extern "C" __attribute__((export_name("calendar_add_next"))) int calendar_add_next(double next,
                                                                                   double now) {
    return checked(calendar_file::add_next_years(command_buffers.years, whole(next), whole(now)));
}
// `celebrations`: the number of a word of celebrations_word().
extern "C" __attribute__((export_name("calendar_write"))) int
calendar_write(double now, int ascension_sunday, int sundays, int celebrations) {
    calendar_result.size = 0;
    io::text_output out = io::text_output_on(
        io::sink_of<growing_output, append_output, nothing_to_close>(calendar_result,
                                                                     "the calendar", false),
        command_buffers.output.data(), static_cast<std::ptrdiff_t>(command_buffers.output.size()));
    const bool known = celebrations >= 0 &&
                       celebrations < static_cast<int>(calendar_file::CELEBRATIONS_WORDS.size());
    const int problem = checked(calendar_file::write_calendar(
        out,
        {command_buffers.years, whole(now), ORVANTIDE_RELEASE_EPOCH, ORVANTIDE_VERSION,
         ascension_sunday != 0 ? ascension_day::sunday : ascension_day::thursday, sundays != 0,
         known ? static_cast<calendar_file::celebrations_in_file>(celebrations)
               : calendar_file::celebrations_in_file::none},
        command_buffers.events));
    if (problem != 0) {
        return problem;
    }
    return io::flush_and_close(out) ? 0 : -1;
}
extern "C" __attribute__((export_name("calendar_problem_value"))) double calendar_problem_value() {
    return static_cast<double>(last_check.value);
}

// The days of a year as values: for each, DAY_NUMBERS numbers at
// day_numbers(), laid out as DAY_LAYOUT names them, and its texts in one
// UTF-8 text at days_text(), each named by the numbers as where it starts
// and how long it is in UTF-16 units (a JavaScript string's), so that the
// text is decoded once for all the days. The whole of `year` when `month` is
// 0, else the one date (which is_feast_date must allow); returns how many
// days, with the text's size at days_text_size().
namespace day_values {

// Each number's place in a day's, with its name, which the JavaScript face
// reads them by. A text is two numbers: its start, and its length (-1 for
// none).
struct field {
    const char* name;
    int at;
};
constexpr int MOST_OFFERED = MOST_OPTIONAL_CELEBRATIONS;
constexpr int CELEBRATION_NUMBERS = 6; // key and title (two each), rank, colour
constexpr int FEAST_KEPT_NUMBERS = 3;  // feast_keeping, and the date kept (a text)
enum : int {
    DATE = 0,         // text
    WEEKDAY = 2,      // 0 = Sunday
    SEASON = 3,       // liturgical_season
    WEEK = 4,         // or -1
    SUNDAY = 5,       // text
    COLOR = 7,        // liturgical_color
    SUNDAY_CYCLE = 8, // the letter's code, or 0
    WEEKDAY_CYCLE = 9,
    OBLIGATION = 10, // -1 before 1970, 0 no, 1 yes
    FEAST_COUNT_AT = 11,
    FEASTS = 12, // MOST_FEASTS_A_DAY texts
    CELEBRATION = FEASTS + 2 * MOST_FEASTS_A_DAY,
    OFFERED_COUNT = CELEBRATION + CELEBRATION_NUMBERS,
    OFFERED = OFFERED_COUNT + 1,
    FEASTS_KEPT = OFFERED + CELEBRATION_NUMBERS * MOST_OFFERED, // MOST_FEASTS_A_DAY of them
    DAY_NUMBERS = FEASTS_KEPT + FEAST_KEPT_NUMBERS * MOST_FEASTS_A_DAY,
};
constexpr std::array<field, 22> DAY_LAYOUT{{
    {"date", DATE},
    {"weekday", WEEKDAY},
    {"season", SEASON},
    {"week", WEEK},
    {"sunday", SUNDAY},
    {"color", COLOR},
    {"sundayCycle", SUNDAY_CYCLE},
    {"weekdayCycle", WEEKDAY_CYCLE},
    {"obligation", OBLIGATION},
    {"feastCount", FEAST_COUNT_AT},
    {"feasts", FEASTS},
    {"celebration", CELEBRATION},
    {"offeredCount", OFFERED_COUNT},
    {"offered", OFFERED},
    {"feastsKept", FEASTS_KEPT},
    {"feastKeptSize", FEAST_KEPT_NUMBERS},
    // Within a celebration's numbers.
    {"celebrationSize", CELEBRATION_NUMBERS},
    {"key", 0},
    {"title", 2},
    {"rank", 4},
    {"celebrationColor", 5},
    // Within a feast kept's: its keeping, then its date.
    {"keptOn", 1},
}};

std::array<int, 367 * DAY_NUMBERS> numbers;

// The text and its length so far, in UTF-16 units.
struct texts {
    char* at;
    int units;
};

// Appends `text`, and its start and length at `place`.
void put_text(texts& into, int* place, std::string_view text) noexcept {
    place[0] = into.units;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A UTF-16 unit for each sequence's first byte, two for a four-byte one.
        into.units += (byte & 0xC0U) != 0x80U ? (byte >= 0xF0U ? 2 : 1) : 0;
        *into.at++ = c;
    }
    place[1] = into.units - place[0];
}

void put_celebration(texts& into, int* place, const celebration& celebrated) noexcept {
    put_text(into, place, celebrated.key.view());
    put_text(into, place + 2, celebrated.title.view());
    place[4] = static_cast<int>(celebrated.rank);
    place[5] = static_cast<int>(celebrated.color);
}

void put_day(texts& into, int* place, const liturgical_day& day) noexcept {
    put_text(into, place + DATE, text_of_date(day.date).view());
    place[WEEKDAY] = static_cast<int>(day.weekday);
    place[SEASON] = static_cast<int>(day.season);
    place[WEEK] = day.week;
    if (day.sunday.empty()) {
        place[SUNDAY] = place[SUNDAY + 1] = -1;
    } else {
        put_text(into, place + SUNDAY, day.sunday);
    }
    place[COLOR] = static_cast<int>(day.color);
    place[SUNDAY_CYCLE] = day.sunday_cycle;
    place[WEEKDAY_CYCLE] = day.weekday_cycle;
    place[OBLIGATION] = day.obligation == day_obligation::not_computed ? -1
                        : day.obligation == day_obligation::yes        ? 1
                                                                       : 0;
    place[FEAST_COUNT_AT] = day.feast_count;
    for (int i = 0; i < day.feast_count; ++i) {
        put_text(into, place + FEASTS + 2 * i, day.feasts[static_cast<std::size_t>(i)]);
    }
    if (day.obligation != day_obligation::not_computed) {
        put_celebration(into, place + CELEBRATION, day.celebration);
    }
    place[OFFERED_COUNT] = day.optional_count;
    for (int i = 0; i < day.optional_count; ++i) {
        put_celebration(into, place + OFFERED + CELEBRATION_NUMBERS * i,
                        day.optional[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < day.feast_count; ++i) {
        const feast_kept& kept = day.feasts_kept[static_cast<std::size_t>(i)];
        int* const at = place + FEASTS_KEPT + FEAST_KEPT_NUMBERS * i;
        at[0] = static_cast<int>(kept.keeping);
        if (kept.keeping == feast_keeping::elsewhere) {
            put_text(into, at + 1,
                     text_of_date({day.date.year, kept.on.month, kept.on.day}).view());
        } else {
            at[1] = at[2] = -1;
        }
    }
}

int text_size = 0;

} // namespace day_values

extern "C" __attribute__((export_name("write_days"))) int write_days(int year, int month, int day,
                                                                     int ascension_sunday) {
    using namespace day_values;
    const feast_year computed = feasts_of(year);
    const ascension_day ascension =
        ascension_sunday != 0 ? ascension_day::sunday : ascension_day::thursday;
    const calendar_year calendar = calendar_year_of(computed, ascension);
    texts into{days_result.data(), 0};
    int count = 0;
    const auto put = [&](int m, int d) {
        put_day(into, numbers.data() + count++ * DAY_NUMBERS, day_of(calendar, m, d));
        return true;
    };
    if (month != 0) {
        put(month, day);
    } else {
        for_each_civil_date(year, put);
    }
    text_size = static_cast<int>(into.at - days_result.data());
    return count;
}
extern "C" __attribute__((export_name("day_numbers"))) const int* day_numbers() {
    return day_values::numbers.data();
}
extern "C" __attribute__((export_name("days_text_size"))) int days_text_size() {
    return day_values::text_size;
}
extern "C" __attribute__((export_name("day_number_count"))) int day_number_count() {
    return day_values::DAY_NUMBERS;
}
extern "C" __attribute__((export_name("day_layout_count"))) int day_layout_count() {
    return static_cast<int>(day_values::DAY_LAYOUT.size());
}
extern "C" __attribute__((export_name("day_layout_name"))) const char* day_layout_name(int field) {
    return day_values::DAY_LAYOUT[static_cast<std::size_t>(field)].name;
}
extern "C" __attribute__((export_name("day_layout_name_size"))) int
day_layout_name_size(int field) {
    return static_cast<int>(
        std::string_view{day_values::DAY_LAYOUT[static_cast<std::size_t>(field)].name}.size());
}
extern "C" __attribute__((export_name("day_layout_at"))) int day_layout_at(int field) {
    return day_values::DAY_LAYOUT[static_cast<std::size_t>(field)].at;
}

// The notes orvantide-day writes before the first day of `year` (1..99999),
// at days_text(); returns their size (0 for none).
extern "C" __attribute__((export_name("write_year_notes"))) int write_year_notes(int year) {
    io::text_output out = io::text_output_on(
        io::sink_of<days_buffer, kept_in_place, nothing_to_close>(days_result, "the notes", false),
        days_result.data(), static_cast<std::ptrdiff_t>(days_result.size()));
    day_text::notes_said said;
    day_text::put_notes(out, day_of(year, 1, 1), said);
    return static_cast<int>(out.used);
}

// The day as orvantide-day writes it for a person, with the notes it needs
// before it, at days_text(); returns
// its size. Precondition: is_civil_date(year, month, day).
extern "C" __attribute__((export_name("write_day_text"))) int
write_day_text(int year, int month, int day, int ascension_sunday) {
    io::text_output out = io::text_output_on(
        io::sink_of<days_buffer, kept_in_place, nothing_to_close>(days_result, "the day", false),
        days_result.data(), static_cast<std::ptrdiff_t>(days_result.size()));
    const liturgical_day told = day_of(
        year, month, day, ascension_sunday != 0 ? ascension_day::sunday : ascension_day::thursday);
    day_text::notes_said said;
    day_text::put_notes(out, told, said);
    day_text::put_day_text(out, told);
    return static_cast<int>(out.used);
}

// The names the module's numbers stand for: table 0, the seasons as a
// person reads them; 1, as the JSON has them; 2, the colours; 3, the ranks;
// 4, the weekdays; 5, the weekday cycles; 6, the problems a calendar file's
// request can have; 7, the words of --celebrations, by level; 8, where a
// feast's celebration is kept; by their number, name_count(table) of them.
constexpr std::array<std::span<const std::string_view>, 9> NAME_TABLES{
    SEASON_NAMES,
    SEASON_KEYS,
    COLOR_KEYS,
    RANK_KEYS,
    WEEKDAY_NAMES,
    WEEKDAY_CYCLE_NAMES,
    calendar_file::REQUEST_PROBLEM_NAMES,
    calendar_file::CELEBRATIONS_WORDS,
    FEAST_KEEPING_KEYS};
extern "C" __attribute__((export_name("name_count"))) int name_count(int table) {
    return static_cast<int>(NAME_TABLES[static_cast<std::size_t>(table)].size());
}
extern "C" __attribute__((export_name("name_text"))) const char* name_text(int table, int index) {
    return NAME_TABLES[static_cast<std::size_t>(table)][static_cast<std::size_t>(index)].data();
}
extern "C" __attribute__((export_name("name_size"))) int name_size(int table, int index) {
    return static_cast<int>(
        NAME_TABLES[static_cast<std::size_t>(table)][static_cast<std::size_t>(index)].size());
}

// Where JavaScript writes a line typed to the dialogue, and how much room
// there is.
extern "C" __attribute__((export_name("line_space"))) char* line_space() {
    return line_text.data();
}
extern "C" __attribute__((export_name("line_room"))) int line_room() {
    return static_cast<int>(line_text.size());
}

// The years the dialogue answers for the line of `size` bytes at
// line_space(), at answered(); returns how many (at most most_answered()
// are kept).
constexpr int MOST_ANSWERED = 4096;
std::array<int, MOST_ANSWERED> answered_years;
extern "C" __attribute__((export_name("answer_years"))) int answer_years(int size) {
    return years_answered({line_text.data(), static_cast<std::size_t>(size)}, answered_years.data(),
                          MOST_ANSWERED);
}
extern "C" __attribute__((export_name("answered"))) const int* answered() {
    return answered_years.data();
}
extern "C" __attribute__((export_name("most_answered"))) int most_answered() {
    return MOST_ANSWERED;
}

extern "C" __attribute__((export_name("days_text"))) const char* days_text() {
    return days_result.data();
}
extern "C" __attribute__((export_name("civil_date"))) int civil_date(int year, int month, int day) {
    return is_feast_date(year, month, day) ? 1 : 0;
}

extern "C" __attribute__((export_name("calendar_text"))) const unsigned char* calendar_text() {
    return &__heap_base;
}
extern "C" __attribute__((export_name("calendar_size"))) int calendar_size() {
    return static_cast<int>(calendar_result.size);
}
