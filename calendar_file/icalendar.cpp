#include "calendar_file/icalendar.hpp"

#include "calendar/civil_calendar.hpp"
#include "feasts/feasts.hpp"
#include "io/decimal.hpp"

#include <algorithm>

namespace orvantide::calendar_file {
namespace {

char* put(char* at, std::string_view text) noexcept {
    return std::copy(text.begin(), text.end(), at);
}

// `value` (0 <= value < 10^digits) in exactly `digits` decimal digits,
// zeros on the left.
char* put_digits(char* at, long long value, int digits) noexcept {
    char written[io::MAX_DECIMAL_SIZE];
    char* const end = io::put_decimal(written, value, digits);
    return std::copy(written, end, at);
}

constexpr std::string_view LINE_END = "\r\n";

// Each row's part of its events' UID, made from its name: lower-case letters
// and digits, with one hyphen for every run of other characters
// ("St. Joseph" gives "st-joseph"). A UID made of the year and this alone
// stays the same from one file to the next, so that a calendar app importing
// a file again updates its events instead of adding them twice.
struct row_key {
    std::array<char, 48> characters;
    std::size_t size;

    [[nodiscard]] constexpr std::string_view text() const noexcept {
        return {characters.data(), size};
    }
};

constexpr bool is_letter_or_digit(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr row_key key_of(std::string_view name) noexcept {
    row_key key{};
    bool gap = false;
    for (const char c : name) {
        if (!is_letter_or_digit(c)) {
            gap = true;
            continue;
        }
        if (gap && key.size > 0) {
            key.characters[key.size++] = '-';
        }
        gap = false;
        key.characters[key.size++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

constexpr auto ROW_KEYS = [] {
    std::array<row_key, FEAST_COUNT> keys{};
    for (int row = 0; row < FEAST_COUNT; ++row) {
        keys[row] = key_of(FEAST_NAMES[row]);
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

// An event's placeholders are filled in at fixed places: no line of an
// event is long enough to be folded (nor lengthened by an escape), and every
// event fits its template.
constexpr bool events_fit() noexcept {
    for (int row = 0; row < FEAST_COUNT; ++row) {
        const std::string_view name = FEAST_NAMES[row];
        const std::ptrdiff_t lines[] = {
            line_size("BEGIN", 6),
            line_size("UID", 5 + ROW_KEYS[row].text().size() + 10),
            line_size("DTSTAMP", 16),
            line_size("DTSTART;VALUE=DATE", 8),
            line_size("SUMMARY", name.size()),
            line_size("DESCRIPTION", 23),
            line_size("TRANSP", 11),
            line_size("END", 6),
        };
        std::ptrdiff_t size = 0;
        for (const std::ptrdiff_t line : lines) {
            if (line - std::ptrdiff_t{LINE_END.size()} > MAX_LINE_OCTETS) {
                return false;
            }
            size += line;
        }
        if (size > MAX_EVENT_SIZE || name.find_first_of("\\;,\n") != std::string_view::npos) {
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
    char line[32 + 1 + MAX_VALUE_SIZE];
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
    const auto [year, month, day] = date_of_unix_day(seconds / 86400);
    const long long second_of_day = seconds % 86400;
    time_stamp stamp{};
    char* at = put_digits(stamp.characters.data(), year, 4);
    at = put_digits(at, month, 2);
    at = put_digits(at, day, 2);
    *at++ = 'T';
    at = put_digits(at, second_of_day / 3600, 2);
    at = put_digits(at, second_of_day / 60 % 60, 2);
    at = put_digits(at, second_of_day % 60, 2);
    *at = 'Z';
    return stamp;
}

void put_calendar_start(io::text_output& out, std::string_view version) noexcept {
    char* at = reserve(out, 5 * MAX_CONTENT_LINE_SIZE);
    at = put_content_line(at, "BEGIN", "VCALENDAR");
    at = put_content_line(at, "VERSION", "2.0");
    char product[128];
    char* end = put(product, "-//Orvantide//orvantide-ics ");
    end = put(end, version.substr(0, 64));
    end = put(end, "//EN");
    at = put_text_line(at, "PRODID", {product, static_cast<std::size_t>(end - product)});
    at = put_content_line(at, "CALSCALE", "GREGORIAN");
    at = put_text_line(at, "X-WR-CALNAME", "Movable Feasts (United States)");
    commit(out, at);
}

void prepare_events(event_templates& templates, const time_stamp& stamp) noexcept {
    // Each event fits its slot of MAX_EVENT_SIZE bytes (events_fit).
    for (int index = 0; index <= FEAST_COUNT; ++index) {
        const int row = index < FEAST_COUNT ? index : ROW_ADVENT_I;
        char* const start = templates.texts[index].data();
        event_template& event = templates.events[index];
        char* at = put_content_line(start, "BEGIN", "VEVENT");

        char uid[64];
        char* end = put(uid, "0000-");
        end = put(end, ROW_KEYS[row].text());
        end = put(end, "@orvantide");
        event.uid_year_at = at - start + std::ptrdiff_t{std::string_view("UID:").size()};
        at = put_content_line(at, "UID", {uid, static_cast<std::size_t>(end - uid)});
        at = put_content_line(at, "DTSTAMP", stamp.text());
        event.start_date_at =
            at - start + std::ptrdiff_t{std::string_view("DTSTART;VALUE=DATE:").size()};
        at = put_content_line(at, "DTSTART;VALUE=DATE", "00000000");
        at = put_text_line(at, "SUMMARY", FEAST_NAMES[row]);
        event.letter_at = -1;
        if (index == FEAST_COUNT) {
            constexpr std::string_view DESCRIPTION = "Advent I begins Year ?.";
            event.letter_at = at - start + std::ptrdiff_t{std::string_view("DESCRIPTION:").size()} +
                              std::ptrdiff_t{DESCRIPTION.size()} - 2;
            at = put_text_line(at, "DESCRIPTION", DESCRIPTION);
        }
        // A feast does not make anyone busy.
        at = put_content_line(at, "TRANSP", "TRANSPARENT");
        at = put_content_line(at, "END", "VEVENT");
        event.size = at - start;
    }
}

void put_year_events(io::text_output& out, int year, const event_templates& templates) noexcept {
    const feast_year computed = feasts_of(year);
    char digits[4];
    put_digits(digits, year, 4);
    char* at = reserve(out, FEAST_COUNT * MAX_EVENT_SIZE);
    for (int row = 0; row < FEAST_COUNT; ++row) {
        const bool lettered = row == ROW_ADVENT_I && computed.has_letters;
        const int index = lettered ? FEAST_COUNT : row;
        const event_template& event = templates.events[index];
        const char* text = templates.texts[index].data();
        at = std::copy(text, text + event.size, at);
        char* const written = at - event.size;
        std::copy(digits, digits + 4, written + event.uid_year_at);
        char* date = std::copy(digits, digits + 4, written + event.start_date_at);
        put_digits(put_digits(date, computed.rows[row].month, 2), computed.rows[row].day, 2);
        if (lettered) {
            written[event.letter_at] = computed.advent_begins;
        }
    }
    commit(out, at);
}

void put_calendar_end(io::text_output& out) noexcept {
    commit(out, put_content_line(reserve(out, MAX_CONTENT_LINE_SIZE), "END", "VCALENDAR"));
}

} // namespace orvantide::calendar_file
