#include "calendar_file/icalendar.hpp"

#include "io/decimal.hpp"
#include "io/text_pieces.hpp"
#include "orvantide/calendar/civil_calendar.hpp"
#include "orvantide/feasts/feasts.hpp"
#include "orvantide/feasts/liturgical_day.hpp"

#include <algorithm>

namespace orvantide::calendar_file {
namespace {

using io::put;

// `value` (0 <= value < 10^digits) in exactly `digits` decimal digits,
// zeros on the left.
char* put_digits(char* at, long long value, int digits) noexcept {
    char written[io::MAX_DECIMAL_SIZE];
    char* const end = io::put_decimal(written, value, digits);
    return std::copy(written, end, at);
}

constexpr std::string_view LINE_END = "\r\n";

// The digits of a year, a month and a day as an event shows them.
constexpr int YEAR_DIGITS = 4;
constexpr int MONTH_DIGITS = 2;
constexpr int DAY_DIGITS = 2;

// The texts of an event, its placeholders filled in for each year.
constexpr std::string_view EVENT = "VEVENT";
constexpr std::string_view UID_YEAR = "0000-"; // the year, then the row's key
constexpr std::string_view UID_DOMAIN = "@orvantide";
constexpr std::string_view START_DATE = "00000000"; // year, month, day
// The events change only with the rules, that is with a release.
constexpr std::string_view SEQUENCE = "0";
constexpr std::string_view ADVENT_DESCRIPTION = "Advent I begins Year ?.";
constexpr std::size_t ADVENT_LETTER = ADVENT_DESCRIPTION.find('?');
// A feast does not make anyone busy.
constexpr std::string_view TRANSPARENT = "TRANSPARENT";
static_assert(UID_YEAR.size() == YEAR_DIGITS + 1 &&
              START_DATE.size() == YEAR_DIGITS + MONTH_DIGITS + DAY_DIGITS);

// Each row's part of its events' UID: its key, with hyphens for its
// underscores ("st_joseph" gives "st-joseph"). A UID made of the year and
// this alone stays the same from one file to the next, and when a row's name
// changes, so that a calendar app importing a file again updates its events
// instead of adding them twice.
constexpr std::size_t LONGEST_KEY = [] {
    std::size_t longest = 0;
    for (const feast_record& record : FEAST_RECORDS) {
        longest = record.key.size() > longest ? record.key.size() : longest;
    }
    return longest;
}();

struct row_key {
    std::array<char, LONGEST_KEY> characters;
    std::size_t size;

    [[nodiscard]] constexpr std::string_view text() const noexcept {
        return {characters.data(), size};
    }
};

constexpr auto ROW_KEYS = [] {
    std::array<row_key, FEAST_COUNT> keys{};
    for (std::size_t row = 0; row < keys.size(); ++row) {
        for (const char c : FEAST_RECORDS[row].key) {
            keys[row].characters[keys[row].size++] = c == '_' ? '-' : c;
        }
    }
    return keys;
}();

// No two rows may share a UID.
constexpr bool row_keys_differ() noexcept {
    for (int a = 0; a < FEAST_COUNT; ++a) {
        for (int b = a + 1; b < FEAST_COUNT; ++b) {
            if (ROW_KEYS[a].text() == ROW_KEYS[b].text()) {
                return false;
            }
        }
    }
    return true;
}
static_assert(row_keys_differ());
static_assert(ROW_KEYS[ROW_ST_JOSEPH].text() == "st-joseph");

// The size of the content line NAME:VALUE with its line end, unfolded.
constexpr std::ptrdiff_t line_size(std::string_view name, std::size_t value) noexcept {
    return static_cast<std::ptrdiff_t>(name.size() + 1 + value + LINE_END.size());
}

constexpr std::ptrdiff_t line_size(std::string_view name, std::string_view value) noexcept {
    return line_size(name, value.size());
}

// The size of `text` escaped as a text value: a backslash before each
// backslash, semicolon, comma and line feed.
constexpr std::size_t escaped_size(std::string_view text) noexcept {
    std::size_t size = text.size();
    for (const char c : text) {
        size += c == '\\' || c == ';' || c == ',' || c == '\n' ? 1 : 0;
    }
    return size;
}

// An event's placeholders are filled in at fixed places: no line of an
// event is long enough to be folded, even escaped, and every event fits its
// template.
constexpr bool events_fit() noexcept {
    for (int row = 0; row < FEAST_COUNT; ++row) {
        // The Ascension's event may have either name: the longer must fit.
        const std::string_view name =
            row == ROW_ASCENSION_THURSDAY && ASCENSION_SUNDAY_NAME.size() > FEAST_NAMES[row].size()
                ? ASCENSION_SUNDAY_NAME
                : FEAST_NAMES[row];
        const std::ptrdiff_t lines[] = {
            line_size("BEGIN", EVENT),
            line_size("UID", UID_YEAR.size() + ROW_KEYS[row].text().size() + UID_DOMAIN.size()),
            line_size("DTSTAMP", std::tuple_size_v<decltype(time_stamp::characters)>),
            line_size("LAST-MODIFIED", std::tuple_size_v<decltype(time_stamp::characters)>),
            line_size("SEQUENCE", SEQUENCE),
            line_size("DTSTART;VALUE=DATE", START_DATE),
            line_size("SUMMARY", escaped_size(name)),
            line_size("DESCRIPTION", ADVENT_DESCRIPTION),
            line_size("TRANSP", TRANSPARENT),
            line_size("END", EVENT),
        };
        std::ptrdiff_t size = 0;
        for (const std::ptrdiff_t line : lines) {
            if (line - std::ptrdiff_t{LINE_END.size()} > MAX_LINE_OCTETS) {
                return false;
            }
            size += line;
        }
        if (size > MAX_EVENT_SIZE) {
            return false;
        }
    }
    return true;
}
static_assert(events_fit());

// Writes the content line NAME:TEXT, `text` escaped first.
char* put_text_line(char* at, std::string_view name, std::string_view text) noexcept {
    char escaped[MAX_VALUE_SIZE];
    const std::ptrdiff_t size = escape_text(text, escaped, MAX_VALUE_SIZE);
    return put_content_line(at, name, {escaped, static_cast<std::size_t>(size)});
}

constexpr bool is_continuation_byte(char c) noexcept {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

char* put_content_line(char* at, std::string_view name, std::string_view value) noexcept {
    char line[MAX_NAME_SIZE + 1 + MAX_VALUE_SIZE];
    char* end = put(line, name);
    *end++ = ':';
    end = put(end, value);
    const std::ptrdiff_t size = end - line;
    // The first line holds MAX_LINE_OCTETS octets, each continuation a blank
    // and one octet less. A fold goes before the first byte of a UTF-8
    // sequence, never inside one.
    std::ptrdiff_t from = 0;
    std::ptrdiff_t room = MAX_LINE_OCTETS;
    while (size - from > room) {
        // A UTF-8 sequence is at most four bytes: its start is at most three
        // back. Bytes that are no text at all fold where they reach the limit.
        std::ptrdiff_t fold = from + room;
        while (fold > from + room - 3 && is_continuation_byte(line[fold])) {
            --fold;
        }
        if (is_continuation_byte(line[fold])) {
            fold = from + room;
        }
        at = std::copy(line + from, line + fold, at);
        at = put(at, LINE_END);
        *at++ = ' ';
        from = fold;
        room = MAX_LINE_OCTETS - 1;
    }
    at = std::copy(line + from, end, at);
    return put(at, LINE_END);
}

std::ptrdiff_t escape_text(std::string_view text, char* escaped, std::ptrdiff_t capacity) noexcept {
    std::ptrdiff_t size = 0;
    for (const char c : text) {
        const bool special = c == '\\' || c == ';' || c == ',' || c == '\n';
        const auto byte = static_cast<unsigned char>(c);
        if (!special && (byte < 0x20 || byte == 0x7F)) {
            continue; // iCalendar text allows no other control characters
        }
        if (size + (special ? 2 : 1) > capacity) {
            break;
        }
        if (special) {
            escaped[size++] = '\\';
            escaped[size++] = c == '\n' ? 'n' : c;
        } else {
            escaped[size++] = c;
        }
    }
    return size;
}

time_stamp utc_time_stamp(long long seconds) noexcept {
    constexpr long long MINUTE = 60;
    constexpr long long HOUR = 60 * MINUTE;
    constexpr long long DAY = 24 * HOUR;
    constexpr int TIME_DIGITS = 2; // of the hour, the minute and the second
    const auto [year, month, day] = date_of_unix_day(seconds / DAY);
    const long long second_of_day = seconds % DAY;
    time_stamp stamp{};
    char* at = put_digits(stamp.characters.data(), year, YEAR_DIGITS);
    at = put_digits(at, month, MONTH_DIGITS);
    at = put_digits(at, day, DAY_DIGITS);
    *at++ = 'T';
    at = put_digits(at, second_of_day / HOUR, TIME_DIGITS);
    at = put_digits(at, second_of_day % HOUR / MINUTE, TIME_DIGITS);
    at = put_digits(at, second_of_day % MINUTE, TIME_DIGITS);
    *at = 'Z';
    return stamp;
}

void put_calendar_start(io::text_output& out, std::string_view version,
                        celebrations_in_file celebrations, std::string_view name,
                        const calendar_texts& texts) noexcept {
    constexpr std::string_view PRODUCT_BEFORE = "-//Orvantide//orvantide-ics ";
    constexpr std::string_view PRODUCT_AFTER = "//EN";
    const std::size_t asked = static_cast<std::size_t>(celebrations);
    const std::string_view NAME = !name.empty() ? name : texts.names[asked];
    const std::string_view ABOUT = texts.abouts[asked];
    // Fetched again once a week: the feasts change only with a release, and
    // a file of "this year and the next" moves on once a year.
    constexpr std::string_view REFRESH = "P1W";
    constexpr int LINES = 11;
    char* at = reserve(out, LINES * MAX_CONTENT_LINE_SIZE);
    at = put_content_line(at, "BEGIN", "VCALENDAR");
    at = put_content_line(at, "VERSION", "2.0");
    char product[PRODUCT_BEFORE.size() + MAX_VERSION_SIZE + PRODUCT_AFTER.size()];
    char* end = put(product, PRODUCT_BEFORE);
    end = put(end, version.substr(0, MAX_VERSION_SIZE));
    end = put(end, PRODUCT_AFTER);
    at = put_text_line(at, "PRODID", {product, static_cast<std::size_t>(end - product)});
    at = put_content_line(at, "CALSCALE", "GREGORIAN");
    at = put_content_line(at, "METHOD", "PUBLISH");
    at = put_text_line(at, texts.name, NAME);
    at = put_text_line(at, "X-WR-CALNAME", NAME);

    at = put_text_line(at, texts.description, ABOUT);
    at = put_text_line(at, "X-WR-CALDESC", ABOUT);
    at = put_content_line(at, "REFRESH-INTERVAL;VALUE=DURATION", REFRESH);
    at = put_content_line(at, "X-PUBLISHED-TTL", REFRESH);
    commit(out, at);
}

namespace {

// A row's SUMMARY: the report's name of it, or in Spanish the title of the
// celebration it shows.
char* put_row_summary(char* at, feast_row row, ascension_day ascension,
                      const calendar_texts& words) noexcept {
    if (words.title_of == nullptr) {
        return put_text_line(at, words.summary, feast_name(row, ascension));
    }
    const celebration_text title =
        words.title_of(FEAST_RECORDS[static_cast<std::size_t>(row)].celebration, LAST_YEAR);
    return put_text_line(at, words.summary, title.view());
}

} // namespace

void prepare_events(event_templates& templates, const event_settings& settings) noexcept {
    templates.ascension = settings.ascension;
    templates.sundays = settings.sundays;
    templates.celebrations = settings.celebrations;
    templates.stamp = settings.stamp;
    templates.last_modified = settings.last_modified;
    templates.calendar = settings.calendar;
    templates.language = settings.texts;
    // Each event fits its slot of MAX_EVENT_SIZE bytes (events_fit).
    for (int index = 0; index <= FEAST_COUNT; ++index) {
        const int row = index < FEAST_COUNT ? index : ROW_ADVENT_I;
        char* const start = templates.texts[index].data();
        event_template& event = templates.events[index];
        // Where a line's value begins: no event line is folded (events_fit).
        const auto value_at = [start](const char* line, std::string_view name) {
            return line - start + static_cast<std::ptrdiff_t>(name.size()) + 1;
        };
        char* at = put_content_line(start, "BEGIN", EVENT);

        char uid[UID_YEAR.size() + std::tuple_size_v<decltype(row_key::characters)> +
                 UID_DOMAIN.size()];
        char* end = put(uid, UID_YEAR);
        end = put(end, ROW_KEYS[row].text());
        end = put(end, UID_DOMAIN);
        event.uid_year_at = value_at(at, "UID");
        at = put_content_line(at, "UID", {uid, static_cast<std::size_t>(end - uid)});
        at = put_content_line(at, "DTSTAMP", settings.stamp.text());
        at = put_content_line(at, "LAST-MODIFIED", settings.last_modified.text());
        at = put_content_line(at, "SEQUENCE", SEQUENCE);
        event.start_date_at = value_at(at, "DTSTART;VALUE=DATE");
        at = put_content_line(at, "DTSTART;VALUE=DATE", START_DATE);
        // The Sunday's event keeps the Thursday's UID: a subscriber who
        // switches sees the event move, not a second one.
        const calendar_texts& words = *settings.texts;
        at = put_row_summary(at, static_cast<feast_row>(row), settings.ascension, words);
        event.letter_at = -1;
        if (index == FEAST_COUNT) {
            event.letter_at =
                value_at(at, words.description) + static_cast<std::ptrdiff_t>(words.advent_letter);
            at = put_text_line(at, words.description, words.advent);
        }
        at = put_content_line(at, "TRANSP", TRANSPARENT);
        at = put_content_line(at, "END", EVENT);
        event.size = at - start;
    }
}

namespace {

// The start of an all-day event of the day `month` `day` of `year`, with
// the UID `uid`: up to its start date.
char* put_day_event_start(char* at, std::string_view uid, int year, int month, int day,
                          const event_templates& templates) noexcept {
    at = put_content_line(at, "BEGIN", EVENT);
    at = put_content_line(at, "UID", uid);
    at = put_content_line(at, "DTSTAMP", templates.stamp.text());
    at = put_content_line(at, "LAST-MODIFIED", templates.last_modified.text());
    at = put_content_line(at, "SEQUENCE", SEQUENCE);
    char date[YEAR_DIGITS + MONTH_DIGITS + DAY_DIGITS];
    put_digits(put_digits(put_digits(date, year, YEAR_DIGITS), month, MONTH_DIGITS), day,
               DAY_DIGITS);
    return put_content_line(at, "DTSTART;VALUE=DATE", {date, sizeof date});
}

char* put_day_event_end(char* at) noexcept {
    at = put_content_line(at, "TRANSP", TRANSPARENT);
    return put_content_line(at, "END", EVENT);
}

// The line that marks an event on a holy day of obligation, and the end.
char* put_kept_event_end(char* at, const liturgical_day& today,
                         const event_templates& templates) noexcept {
    if (today.obligation == day_obligation::yes) {
        const calendar_texts& words = *templates.language;
        at = put_text_line(at, words.categories, words.obligation);
    }
    return put_day_event_end(at);
}

// A Sunday's own event up to its summary, with a UID of its date
// ("2027-sunday-0307"), which is the same whatever the Sunday's name.
char* put_sunday_event_start(io::text_output& out, const liturgical_day& sunday,
                             const event_templates& templates) noexcept {
    const calendar_texts& words = *templates.language;
    constexpr std::string_view YEAR_AFTER = ")";
    const auto [year, month, day] = sunday.date;
    char uid[YEAR_DIGITS + 8 + MONTH_DIGITS + DAY_DIGITS + UID_DOMAIN.size()];
    char* end = put(put_digits(uid, year, YEAR_DIGITS), "-sunday-");
    end = put(put_digits(put_digits(end, month, MONTH_DIGITS), day, DAY_DIGITS), UID_DOMAIN);
    char* at = put_day_event_start(reserve(out, MAX_EVENT_SIZE),
                                   {uid, static_cast<std::size_t>(end - uid)}, year, month, day,
                                   templates);
    char name[MAX_VALUE_SIZE];
    if (words.sunday_of == nullptr) {
        end = put(name, sunday.sunday);
    } else {
        const celebration_text named = words.sunday_of(sunday.sunday, year);
        end = put(name, named.size > 0 ? named.view() : sunday.sunday);
    }
    if (sunday.sunday_cycle != '\0') {
        end = put(end, words.cycle_before);
        *end++ = sunday.sunday_cycle;
        end = put(end, YEAR_AFTER);
    }
    return put_text_line(at, words.summary, {name, static_cast<std::size_t>(end - name)});
}

void put_sunday_event(io::text_output& out, const liturgical_day& sunday,
                      const event_templates& templates) noexcept {
    commit(out,
           put_kept_event_end(put_sunday_event_start(out, sunday, templates), sunday, templates));
}

// The Sundays of `computed`'s year that no report row is on: their own
// events.
void put_sunday_events(io::text_output& out, const calendar_year& calendar,
                       const event_templates& templates) noexcept {
    const int year = calendar.in.computed.year;
    for_each_civil_date(year, [&](int month, int day) {
        if (weekday_of(year, month, day) != 0) {
            return true;
        }
        const liturgical_day sunday = day_of(calendar, month, day);
        if (sunday.feast_count > 0 || sunday.sunday.empty()) {
            return true;
        }
        commit(out, put_day_event_end(put_sunday_event_start(out, sunday, templates)));
        return true;
    });
}

// The UID of `year`'s event of `key`: the year, the key with hyphens for its
// underscores, the domain ("2027-peter-and-paul-apostles@orvantide"), as
// the rows' own UIDs are made.
constexpr std::size_t MOST_UID_SIZE = YEAR_DIGITS + 1 + MOST_CELEBRATION_TEXT + UID_DOMAIN.size();
struct event_uid {
    std::array<char, MOST_UID_SIZE> characters;
    std::size_t size;

    [[nodiscard]] std::string_view text() const noexcept { return {characters.data(), size}; }
};
event_uid uid_of(int year, std::string_view key) noexcept {
    event_uid uid{};
    char* at = put(put_digits(uid.characters.data(), year, YEAR_DIGITS), "-");
    for (const char c : key) {
        *at++ = c == '_' ? '-' : c;
    }
    uid.size = static_cast<std::size_t>(put(at, UID_DOMAIN) - uid.characters.data());
    return uid;
}

// Whether a celebration of `rank` is in a file that asks for `asked`.
constexpr bool is_asked(celebration_rank rank, celebrations_in_file asked) noexcept {
    switch (rank) {
    case celebration_rank::triduum:
    case celebration_rank::solemnity:
        return asked != celebrations_in_file::none;
    case celebration_rank::feast:
        return asked == celebrations_in_file::feasts || asked == celebrations_in_file::memorials;
    case celebration_rank::memorial:
        return asked == celebrations_in_file::memorials;
    default:
        return false;
    }
}

// The event of the celebration kept `today`, named by its title, with a UID
// of the year and its key.
void put_celebration_event(io::text_output& out, const liturgical_day& today,
                           const event_templates& templates) noexcept {
    const auto [year, month, day] = today.date;
    char* at = put_day_event_start(reserve(out, MAX_EVENT_SIZE),
                                   uid_of(year, today.celebration.key.view()).text(), year, month,
                                   day, templates);
    const calendar_texts& words = *templates.language;
    if (words.title_of == nullptr) {
        at = put_text_line(at, words.summary, today.celebration.title.view());
    } else {
        const celebration_text title = words.title_of(today.celebration.key.view(), year);
        at = put_text_line(at, words.summary,
                           title.size > 0 ? title.view() : today.celebration.title.view());
    }
    commit(out, put_kept_event_end(at, today, templates));
}

// Row `row`'s event of `computed`'s year on `today`, the day its
// celebration is kept (or, not kept that year, the report's date).
void put_row_event(io::text_output& out, const feast_year& computed, feast_row row,
                   const liturgical_day& today, const event_templates& templates) noexcept {
    const int year = computed.year;
    char* at = put_day_event_start(reserve(out, MAX_EVENT_SIZE),
                                   uid_of(year, FEAST_RECORDS[row].key).text(), year,
                                   today.date.month, today.date.day, templates);
    const calendar_texts& words = *templates.language;
    at = put_row_summary(at, row, templates.ascension, words);
    if (row == ROW_ADVENT_I && computed.has_letters) {
        char description[MAX_VALUE_SIZE];
        put(description, words.advent);
        description[words.advent_letter] = computed.advent_begins;
        at = put_text_line(at, words.description, {description, words.advent.size()});
    }
    commit(out, put_kept_event_end(at, today, templates));
}

// The events of `computed`'s year (1970 on) with the celebrations the
// templates ask for, in date order, one a day at most: each day's kept
// celebration when a report row shows it (as that row's event, on the day
// kept), when it is of the rank asked for or above, or on a Sunday when the
// templates ask for Sundays (a Sunday of its own as the Sunday's event);
// and on a day with no event, a report row whose celebration is not kept
// that year, on the report's date. Every event on a holy day of obligation
// carries OBLIGATION_CATEGORY.
void put_kept_year_events(io::text_output& out, const calendar_year& calendar,
                          const event_templates& templates) noexcept {
    const feast_year& computed = calendar.in.computed;
    const int year = computed.year;
    for_each_civil_date(year, [&](int month, int day) {
        const liturgical_day today = day_of(calendar, month, day);
        const celebration& kept = today.celebration;
        for (const feast_record& record : FEAST_RECORDS) {
            if (kept.key == record.celebration) {
                put_row_event(out, computed, record.row, today, templates);
                return true;
            }
        }
        const bool sunday = templates.sundays && today.weekday == day_of_week::sunday;
        if (sunday && kept.rank == celebration_rank::sunday) {
            put_sunday_event(out, today, templates);
            return true;
        }
        if (sunday || is_asked(kept.rank, templates.celebrations)) {
            put_celebration_event(out, today, templates);
            return true;
        }
        for (int i = 0; i < today.feast_count; ++i) {
            const feast_keeping keeping = today.feasts_kept[detail::slot(i)].keeping;
            if (keeping == feast_keeping::not_kept || keeping == feast_keeping::offered) {
                put_row_event(out, computed, today.feast_rows[detail::slot(i)], today, templates);
                return true;
            }
        }
        return true;
    });
}

// The solemnities and feasts of the proper calendar's own records kept in
// `calendar`'s year, in date order, but those a report row shows.
void put_own_events(io::text_output& out, const calendar_year& calendar,
                    const event_templates& templates) noexcept {
    const int year = calendar.in.computed.year;
    for_each_civil_date(year, [&](int month, int day) {
        const liturgical_day today = day_of(calendar, month, day);
        const celebration& kept = today.celebration;
        if (kept.rank != celebration_rank::solemnity && kept.rank != celebration_rank::feast) {
            return true;
        }
        for (const feast_record& record : FEAST_RECORDS) {
            if (kept.key == record.celebration) {
                return true;
            }
        }
        for (const celebration_record& own : templates.calendar->records) {
            if (kept.key == own.key) {
                put_celebration_event(out, today, templates);
                return true;
            }
        }
        return true;
    });
}

} // namespace

namespace {

// The eighteen events of `computed`'s year, in report order, from the
// templates.
void put_row_events(io::text_output& out, const feast_year& computed,
                    const event_templates& templates) noexcept {
    char digits[YEAR_DIGITS];
    put_digits(digits, computed.year, YEAR_DIGITS);
    char* at = reserve(out, FEAST_COUNT * MAX_EVENT_SIZE);
    for (int row = 0; row < FEAST_COUNT; ++row) {
        const bool lettered = row == ROW_ADVENT_I && computed.has_letters;
        const int index = lettered ? FEAST_COUNT : row;
        const event_template& event = templates.events[index];
        const char* text = templates.texts[index].data();
        at = std::copy(text, text + event.size, at);
        char* const written = at - event.size;
        std::copy(digits, digits + YEAR_DIGITS, written + event.uid_year_at);
        char* date = std::copy(digits, digits + YEAR_DIGITS, written + event.start_date_at);
        const month_day day =
            feast_date(computed, static_cast<feast_row>(row), templates.ascension);
        put_digits(put_digits(date, day.month, MONTH_DIGITS), day.day, DAY_DIGITS);
        if (lettered) {
            written[event.letter_at] = computed.advent_begins;
        }
    }
    commit(out, at);
}

} // namespace

void put_year_events(io::text_output& out, int year, const event_templates& templates) noexcept {
    const feast_year computed = feasts_of(year);
    const bool own = templates.calendar->depth > UNITED_STATES.depth;
    const bool celebrations = templates.celebrations != celebrations_in_file::none;
    if (!celebrations && !templates.sundays && !own) {
        put_row_events(out, computed, templates);
        return;
    }
    // A year's days are read only where the file asks for more than the
    // rows; for Sundays alone, the Proper of Time's.
    const calendar_year calendar = calendar_year_of(
        computed, liturgical_calendar{templates.calendar, templates.ascension},
        celebrations || own ? year_contents::celebrations : year_contents::proper_of_time);
    if (calendar.celebrated && celebrations) {
        put_kept_year_events(out, calendar, templates);
        return;
    }
    put_row_events(out, computed, templates);
    if (templates.sundays) {
        put_sunday_events(out, calendar, templates);
    }
    if (own && calendar.celebrated) {
        put_own_events(out, calendar, templates);
    }
}

void put_calendar_end(io::text_output& out) noexcept {
    commit(out, put_content_line(reserve(out, MAX_CONTENT_LINE_SIZE), "END", "VCALENDAR"));
}

const calendar_texts ENGLISH_CALENDAR_TEXTS{
    nullptr,
    nullptr,
    {
        "Movable Feasts (United States)",
        "Movable Feasts and Solemnities (United States)",
        "Movable Feasts, Solemnities and Feasts (United States)",
        "Movable Feasts, Solemnities, Feasts and Memorials (United States)",
    },
    {
        "The movable feasts of the Roman Catholic calendar as kept in the United States.",
        "The movable feasts and the solemnities of the Roman Catholic calendar as kept in the "
        "United States, each on the day it is kept.",
        "The movable feasts, the solemnities and the feasts of the Roman Catholic calendar as "
        "kept in the United States, each on the day it is kept.",
        "The movable feasts, the solemnities, the feasts and the obligatory memorials of the "
        "Roman Catholic calendar as kept in the United States, each on the day it is kept.",
    },
    "NAME",
    "SUMMARY",
    "DESCRIPTION",
    "CATEGORIES",
    OBLIGATION_CATEGORY,
    ADVENT_DESCRIPTION,
    ADVENT_LETTER,
    " (Year ",
};

} // namespace orvantide::calendar_file
