#include "feast_report/feast_report.hpp"

#include <cstring>

namespace orvantide {
namespace {

using namespace report_text;

using io::put;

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

constexpr std::size_t DATE_SLOT = slot_for(LONGEST_DATE);
constexpr std::size_t NAME_SLOT = slot_for(LONGEST_NAME_LINE);
constexpr std::size_t CHRISTMAS_SLOT = slot_for(LONGEST_CHRISTMAS_LINE);

// The date as each row shows it, by month and day: "Mar 23", "May 1".
constexpr auto DATE_TEXTS = [] {
    std::array<std::array<text_slot<DATE_SLOT>, 32>, 13> texts{};
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const char digits[] = {static_cast<char>('0' + day / 10),
                                   static_cast<char>('0' + day % 10)};
            const std::string_view number =
                day < 10 ? std::string_view(digits + 1, 1) : std::string_view(digits, 2);
            texts[month][day] =
                slot_of<DATE_SLOT>(MONTH_ABBREVIATIONS[month - 1], DATE_SEPARATOR, number);
        }
    }
    return texts;
}();

// What follows each row's date: a tab, the feast's name and the line end.
constexpr auto NAME_TEXTS = [] {
    std::array<text_slot<NAME_SLOT>, FEAST_COUNT> texts{};
    for (int row = 0; row < FEAST_COUNT; ++row) {
        texts[row] = slot_of<NAME_SLOT>(NAME_BEFORE, FEAST_NAMES[row], LINE_END);
    }
    return texts;
}();

// The last line of every report, by the weekday of Christmas, and the empty
// line after it.
constexpr auto CHRISTMAS_TEXTS = [] {
    std::array<text_slot<CHRISTMAS_SLOT>, 7> texts{};
    for (int weekday = 0; weekday < 7; ++weekday) {
        texts[weekday] =
            slot_of<CHRISTMAS_SLOT>(CHRISTMAS_BEFORE, WEEKDAY_NAMES[weekday], CHRISTMAS_AFTER);
    }
    return texts;
}();

} // namespace

void print_feast_report(const feast_year& computed, io::text_output& out) noexcept {
    char* at = reserve(out, MAX_REPORT_SIZE);
    const feast_rows& rows = computed.rows;

    at = put(at, HEADING_BEFORE);
    at = io::put_decimal(at, computed.year, YEAR_DIGITS);
    at = put(at, HEADING_AFTER);
    for (int row = 0; row < FEAST_COUNT; ++row) {
        at = put(at, DATE_TEXTS[rows[row].month][rows[row].day]);
        at = put(at, NAME_TEXTS[row]);
    }
    at = put(at, LINE_END);
    if (computed.has_letters) {
        at = put(at, LETTERS_BEFORE);
        *at++ = computed.year_in_progress;
        at = put(at, LETTERS_BETWEEN);
        *at++ = computed.advent_begins;
        at = put(at, LETTERS_AFTER);
    }
    at = put(at, CHRISTMAS_TEXTS[computed.christmas_weekday]);
    commit(out, at);
}

} // namespace orvantide
