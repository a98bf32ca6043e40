// A calendar file asked for by values: the years, each flagged once, and how
// its events are written. The command orvantide-ics reads them from its
// arguments; the library faces set them from their own calls. What can be
// wrong with a request is told as a problem and the value it concerns,
// which each caller puts in its own words.
#pragma once

#include "calendar_file/icalendar.hpp"
#include "io/buffered_text.hpp"

#include <array>
#include <string_view>

namespace orvantide::calendar_file {

// The years a file is asked for, one flag each.
struct calendar_years {
    std::array<bool, LAST_YEAR - FIRST_YEAR + 1> asked;
    bool any;
};

// The most years --next (or `next`) adds after this year.
inline constexpr long long MOST_NEXT_YEARS = 100;

// What is wrong with a request.
enum class request_problem {
    none,
    year_out_of_range,   // value: the year outside FIRST_YEAR..LAST_YEAR
    range_reversed,      // value: the range's first year, after its last
    next_out_of_range,   // value: a number of years outside 0..MOST_NEXT_YEARS
    next_past_last_year, // value: this year, from which the years asked pass LAST_YEAR
    no_year,
};

// Each problem's name, by its number, for the faces to put in their words.
inline constexpr std::array<std::string_view, 6> REQUEST_PROBLEM_NAMES{
    "",       "year_out_of_range", "range_reversed", "next_out_of_range", "next_past_last_year",
    "no_year"};

struct request_check {
    request_problem problem;
    long long value;
};

inline constexpr request_check NO_PROBLEM{request_problem::none, 0};

// Asks for no year.
void clear_years(calendar_years& years) noexcept;

// Asks for every year from `first` to `last`, or tells why it cannot (and
// then asks for none of them). Defined for every value.
[[nodiscard]] request_check add_years(calendar_years& years, long long first,
                                      long long last) noexcept;

// Asks for this year, by `now` (seconds since 1970, UTC), and the `next`
// after it, or tells why it cannot. Precondition: 0 <= now <= LAST_TIME_STAMP.
[[nodiscard]] request_check add_next_years(calendar_years& years, long long next,
                                           long long now) noexcept;

// How the file's events are written.
struct calendar_request {
    const calendar_years& years;
    long long stamp;          // DTSTAMP, seconds since 1970: 0..LAST_TIME_STAMP
    long long release_time;   // LAST-MODIFIED, seconds since 1970 (clamped to that range)
    std::string_view version; // of the program, for PRODID
    ascension_day ascension;
    bool sundays;
    celebrations_in_file celebrations;
    const calendar_layer* calendar = &UNITED_STATES; // the calendar the years are kept in
    std::string_view name = {}; // the calendar's name, for a proper calendar's file
    const calendar_texts* texts = &ENGLISH_CALENDAR_TEXTS; // the file's language
};

// The room a calendar file is written in, owned by whoever writes it (in
// static storage: the templates are large): the output in blocks of what a
// pipe holds, the years asked for, one flag each, and the events'
// templates. Plain arrays only: nothing here needs the C++ runtime library.
struct calendar_buffers {
    std::array<char, 64 * 1024> output;
    calendar_years years;
    event_templates events;
};
static_assert(FEAST_COUNT * MAX_EVENT_SIZE <=
              std::tuple_size_v<decltype(calendar_buffers::output)>);

// Writes the calendar file of `request` to `out`, or, when it asks for no
// year, writes nothing and tells so. `templates` is room to work in.
[[nodiscard]] request_check write_calendar(io::text_output& out, const calendar_request& request,
                                           event_templates& templates) noexcept;

} // namespace orvantide::calendar_file
