/*
 * Gathers the years asked for as flags, then writes the calendar file from them. The flags must be
 * cleared before the first add; later adds may overlap, since they only set flags. A refused
 * request returns its problem and the value concerned before any flag is set or anything is
 * written.
 */
#include "calendar_file/calendar_request.hpp"

#include "orvantide/calendar/civil_calendar.hpp"

namespace orvantide::calendar_file {
namespace {

constexpr bool in_range(long long year) noexcept {
    return year >= FIRST_YEAR && year <= LAST_YEAR;
}

// A negative time becomes the start of 1970: -5 is stamped 19700101T000000Z.
constexpr long long clamped(long long seconds) noexcept {
    return seconds < 0 ? 0 : seconds > LAST_TIME_STAMP ? LAST_TIME_STAMP : seconds;
}

} // namespace

void clear_years(calendar_years& years) noexcept {
    years.asked.fill(false);
    years.any = false;
}

request_check add_years(calendar_years& years, long long first, long long last) noexcept {
    if (!in_range(first)) {
        return {request_problem::year_out_of_range, first};
    }
    if (!in_range(last)) {
        return {request_problem::year_out_of_range, last};
    }
    if (last < first) {
        return {request_problem::range_reversed, first};
    }
    // Both ends are checked by now, so every index lies inside the array.
    for (long long year = first; year <= last; ++year) {
        years.asked[static_cast<std::size_t>(year - FIRST_YEAR)] = true;
    }
    years.any = true;
    return NO_PROBLEM;
}

request_check add_next_years(calendar_years& years, long long next, long long now) noexcept {
    if (next < 0 || next > MOST_NEXT_YEARS) {
        return {request_problem::next_out_of_range, next};
    }
    const int this_year = date_of_unix_day(clamped(now) / SECONDS_PER_DAY).year;
    // Checked here so that the problem carries this year, not the computed last one. In 2027, a
    // `next` of 2 flags 2027 to 2029, and 0 flags 2027 alone.
    if (this_year + next > LAST_YEAR) {
        return {request_problem::next_past_last_year, this_year};
    }
    return add_years(years, this_year, this_year + next);
}

request_check write_calendar(io::text_output& out, const calendar_request& request,
                             event_templates& templates) noexcept {
    if (!request.years.any) {
        return {request_problem::no_year, 0};
    }
    prepare_events(templates,
                   {utc_time_stamp(clamped(request.stamp)),
                    utc_time_stamp(clamped(request.release_time)), request.ascension,
                    request.sundays, request.celebrations, request.calendar, request.texts});
    put_calendar_start(out, request.version, request.celebrations, request.name, *request.texts);
    // Years come out ascending, whatever order they were added in. A failed write ends the loop
    // and shows in out.error, not in the returned check.
    for (int year = FIRST_YEAR; year <= LAST_YEAR && out.error == 0; ++year) {
        if (request.years.asked[static_cast<std::size_t>(year - FIRST_YEAR)]) {
            put_year_events(out, year, templates);
        }
    }
    put_calendar_end(out);
    return NO_PROBLEM;
}

} // namespace orvantide::calendar_file
