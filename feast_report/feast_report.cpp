#include "feast_report/feast_report.hpp"

#include "feast_report/feast_year.hpp"

#include <cstring>

namespace orvantide {
namespace {

char* put(char* at, std::string_view text) noexcept {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// Writes `value` in decimal, with a minus sign when negative and filled with
// zeros on the left to at least `min_digits` digits.
char* put_decimal(char* at, int value, int min_digits) noexcept {
    if (value < 0) {
        *at++ = '-';
    }
    // Work on the magnitude as unsigned, so that even the most negative int
    // has one.
    unsigned magnitude =
        value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count < min_digits) {
        digits[count++] = '0';
    }
    while (count > 0) {
        *at++ = digits[--count];
    }
    return at;
}

// Constant text kept in a slot of fixed size. Copying the whole slot is a few
// wide moves, where a copy of exactly `size` bytes would be a call; the bytes
// copied past `size` are overwritten by whatever the report writes next.
template <std::size_t Capacity>
struct text_slot {
    char bytes[Capacity];
    std::size_t size;
};

template <std::size_t Capacity>
char* put(char* at, const text_slot<Capacity>& text) noexcept {
    std::memcpy(at, text.bytes, Capacity);
    return at + text.size;
}

// The slot holding the three texts one after the other. The tables below are
// built at compile time, where a text too long for its slot fails to compile.
template <std::size_t Capacity>
constexpr text_slot<Capacity> slot_of(std::string_view first, std::string_view second = {},
                                      std::string_view third = {}) {
    text_slot<Capacity> slot{};
    for (const auto part : {first, second, third}) {
        for (const char c : part) {
            slot.bytes[slot.size++] = c;
        }
    }
    return slot;
}

constexpr std::size_t DATE_SLOT = 8;  // "Mmm 31"
constexpr std::size_t NAME_SLOT = 40; // a tab, the longest name, a line end
constexpr std::size_t CHRISTMAS_SLOT = 32;

// The date as each row shows it, by month and day: "Mar 23", "May 1".
constexpr auto DATE_TEXTS = [] {
    std::array<std::array<text_slot<DATE_SLOT>, 32>, 13> texts{};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const char digits[] = {static_cast<char>('0' + day / 10),
                                   static_cast<char>('0' + day % 10)};
            const std::string_view number =
                day < 10 ? std::string_view(digits + 1, 1) : std::string_view(digits, 2);
            texts[month][day] = slot_of<DATE_SLOT>(MONTH_ABBREVIATIONS[month - 1], " ", number);
        }
    }
    return texts;
}();

// What follows each row's date: a tab, the feast's name and the line end.
constexpr auto NAME_TEXTS = [] {
    std::array<text_slot<NAME_SLOT>, FEAST_COUNT> texts{};
    for (int row = 0; row < FEAST_COUNT; ++row) {
        texts[row] = slot_of<NAME_SLOT>("\t", FEAST_NAMES[row], "\n");
    }
    return texts;
}();

// The last line of every report, by the weekday of Christmas, and the empty
// line after it.
constexpr auto CHRISTMAS_TEXTS = [] {
    std::array<text_slot<CHRISTMAS_SLOT>, 7> texts{};
    for (int weekday = 0; weekday < 7; ++weekday) {
        texts[weekday] =
            slot_of<CHRISTMAS_SLOT>("Christmas is on a ", WEEKDAY_NAMES[weekday], ".\n\n");
    }
    return texts;
}();

// An upper bound of the bytes in one report, for the longest year, month
// names and day numbers, with room for the slots copied whole.
constexpr std::size_t longest_report() noexcept {
    std::size_t size = std::string_view("\n\nMovable Feasts for 99999 (United States)\n").size();
    for (const auto name : FEAST_NAMES) {
        size += std::string_view("Mmm 31\t").size() + name.size() + 1;
    }
    size += std::string_view("\nLiturgical Year A. Advent I begins Year A. ").size();
    size += std::string_view("Christmas is on a Wednesday.\n\n").size();
    return size + NAME_SLOT;
}
static_assert(longest_report() <= MAX_REPORT_SIZE);

} // namespace

void print_feast_report(int easter_day, int easter_month, int year, io::text_output& out) noexcept {
    char* at = reserve(out, MAX_REPORT_SIZE);
    if (year < 1) {
        at = put_decimal(at, year, 1);
        at = put(at, " is not a relevant year!\n");
        commit(out, at);
        return;
    }
    const feast_year computed = compute_feast_year(easter_day, easter_month, year);
    const feast_rows& rows = computed.rows;

    at = put(at, "\n\nMovable Feasts for ");
    at = put_decimal(at, year, 4);
    at = put(at, " (United States)\n");
    for (int row = 0; row < FEAST_COUNT; ++row) {
        at = put(at, DATE_TEXTS[rows[row].month][rows[row].day]);
        at = put(at, NAME_TEXTS[row]);
    }
    *at++ = '\n';
    if (computed.has_letters) {
        at = put(at, "Liturgical Year ");
        *at++ = computed.year_in_progress;
        at = put(at, ". Advent I begins Year ");
        *at++ = computed.advent_begins;
        at = put(at, ". ");
    }
    at = put(at, CHRISTMAS_TEXTS[computed.christmas_weekday]);
    commit(out, at);
}

} // namespace orvantide
