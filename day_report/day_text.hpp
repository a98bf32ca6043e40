// A liturgical day as text for a person (a few lines) and as one line of
// JSON for a program.
#pragma once

#include "io/buffered_text.hpp"
#include "orvantide/feasts/liturgical_day.hpp"
#include "orvantide/feasts/spanish.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace orvantide::day_text {

// Why the days of 1583..1752 have no week and no Sunday's name, said once
// before the first of them in a text.
inline constexpr std::string_view UNNAMED_SUNDAYS_NOTE =
    "From 1583 to 1752 the feasts' Easter is the Julian computus's date laid on\n"
    "the Gregorian calendar, which is not a Sunday: the days of those years have\n"
    "no week and no Sunday's name.\n";

// Whether `day` is one of those.
[[nodiscard]] constexpr bool has_unnamed_sundays(const liturgical_day& day) noexcept {
    return !day.named_weeks;
}

// Why the days before 1970 name no celebration, said once before the first
// of them in a text.
inline constexpr std::string_view NO_CELEBRATIONS_NOTE =
    "Saints' days and the other celebrations are computed from 1970, the first\n"
    "year of the reformed calendar: the days before it show the Proper of Time.\n";

// Whether `day` is one of those.
[[nodiscard]] constexpr bool has_no_celebrations(const liturgical_day& day) noexcept {
    return !has_celebrations(day);
}

// Which of the notes above a text has said.
struct notes_said {
    bool no_celebrations = false;
    bool unnamed_sundays = false;
};

// The words a day is told in: one table a language.
struct day_words {
    // A celebration's title and a Sunday's name in the language, or none
    // for the model's own (English).
    celebration_text (*title_of)(std::string_view key, int year) noexcept;
    celebration_text (*sunday_of)(std::string_view name, int year) noexcept;
    // A day of the Proper of Time's span, by its place, weekday, week and
    // day of the month: found without reading its key.
    celebration_text (*span_title_of)(int span, int weekday, int week, int day) noexcept;
    std::span<const std::string_view> weekdays;
    std::span<const std::string_view> months;
    std::span<const std::string_view> seasons;
    std::span<const std::string_view> ranks;
    std::span<const std::string_view> colors;
    std::string_view rank, colour, no_colour, obligation, obligation_sunday;
    std::string_view proper_masses, commemorations, optional_memorials;
    std::string_view readings, weekday_year, feasts;
    std::string_view report_date, kept_on, kept_on_month, optional_this_year, not_kept_this_year;
    std::string_view week, ash_wednesday, after_ash_wednesday;
    std::string_view no_celebrations_note, unnamed_sundays_note;
};

// The words of each language there is.
extern const day_words ENGLISH_WORDS;
extern const day_words SPANISH_WORDS;

// The same notes in Spanish.
inline constexpr std::string_view UNNAMED_SUNDAYS_NOTE_ES =
    "De 1583 a 1752 la Pascua de las fiestas es la fecha del cómputo juliano\n"
    "puesta en el calendario gregoriano, que no es domingo: los días de esos años\n"
    "no tienen semana ni nombre de domingo.\n";
inline constexpr std::string_view NO_CELEBRATIONS_NOTE_ES =
    "Los días de los santos y las demás celebraciones se calculan desde 1970, el\n"
    "primer año del calendario reformado: los días anteriores muestran el Propio\n"
    "del Tiempo.\n";

// Appends the notes `day` needs that `said` has not said yet, each followed
// by an empty line, and marks them said, in `told_in`.
void put_notes(io::text_output& out, const liturgical_day& day, notes_said& said,
               const day_words& words = ENGLISH_WORDS) noexcept;

// The room one day needs in the output buffer, as text or as JSON.
inline constexpr std::ptrdiff_t MAX_DAY_SIZE = 6144;

// A date as the commands read and write it, text_of_date's.
char* put_date(char* at, const year_month_day& date) noexcept;

// What a text read as put_date writes dates (or as a year alone) is.
enum class date_reading {
    not_a_date, // not YYYY-MM-DD or YYYY of a year 0001..99999, month 01..12
    not_a_day,  // of that form, but a day the calendar does not have (02-30, 1582-10-10)
    year,       // YYYY alone: the date's month and day are 0
    date,
};
struct date_read {
    date_reading kind;
    year_month_day date;
};

// Reads `text` as a date as put_date writes it, or a year alone in its
// digits. Defined for every text.
[[nodiscard]] date_read read_date(std::string_view text) noexcept;

// Appends `day` as a person reads it: the date and weekday; from 1970 the
// celebration kept and its rank; the colour; from 1970 whether it is a holy
// day of obligation (only when it is) and the celebrations offered beside
// it; the Sunday's name, or the season and week (unless it is the
// celebration's title); the reading cycles (from 1968 on); the feasts (when
// there are any). Each line ends in a line end.
// In Spanish, every title, name and label is Spanish (the report's feasts
// keep their names, which are the report's own).
void put_day_text(io::text_output& out, const liturgical_day& day,
                  const day_words& words = ENGLISH_WORDS) noexcept;

// Appends `day` as one JSON object and a line end, with the keys date,
// weekday, season, week, sunday, color, sunday_cycle, weekday_cycle,
// feasts, celebration ({key, title, rank, color}), optional (a list of
// those), obligation and feasts_kept (for each feast, {keeping, on}: where
// its celebration is kept), null where the day has none. In Spanish, the
// titles and the Sunday's name are Spanish; the keys and values are not.
void put_day_json(io::text_output& out, const liturgical_day& day,
                  const day_words& words = ENGLISH_WORDS) noexcept;

} // namespace orvantide::day_text
