// One year's report: the eighteen feast rows, the liturgical-year letters and
// the weekday of Christmas, as text.
#pragma once

#include "io/buffered_text.hpp"
#include "io/decimal.hpp"
#include "io/text_pieces.hpp"
#include "orvantide/feasts/feasts.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvantide {

inline constexpr std::array<std::string_view, 12> MONTH_ABBREVIATIONS{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

namespace report_text {

// The fixed texts of a report, in the order they are printed.
inline constexpr std::string_view HEADING_BEFORE = "\n\nMovable Feasts for ";
inline constexpr std::string_view HEADING_AFTER = " (United States)\n";
inline constexpr std::string_view DATE_SEPARATOR = " "; // "Mar 23"
inline constexpr std::string_view NAME_BEFORE = "\t";
inline constexpr std::string_view LINE_END = "\n";
inline constexpr std::string_view LETTERS_BEFORE = "Liturgical Year ";
inline constexpr std::string_view LETTERS_BETWEEN = ". Advent I begins Year ";
inline constexpr std::string_view LETTERS_AFTER = ". ";
inline constexpr std::string_view CHRISTMAS_BEFORE = "Christmas is on a ";
inline constexpr std::string_view CHRISTMAS_AFTER = ".\n\n";

// The year in the heading has at least this many digits: 0005.
inline constexpr int YEAR_DIGITS = 4;

// The rows' dates, names and the last line are copied from slots of a fixed
// size, a multiple of the widest move: a few wide moves instead of a call.
inline constexpr std::size_t SLOT_ALIGNMENT = 8;

constexpr std::size_t slot_for(std::size_t size) noexcept {
    return (size + SLOT_ALIGNMENT - 1) / SLOT_ALIGNMENT * SLOT_ALIGNMENT;
}

using io::longest;

inline constexpr std::size_t LONGEST_DATE =
    longest(MONTH_ABBREVIATIONS) + DATE_SEPARATOR.size() + 2; // day 1..31
inline constexpr std::size_t LONGEST_NAME_LINE =
    NAME_BEFORE.size() + longest(FEAST_NAMES) + LINE_END.size();
inline constexpr std::size_t LONGEST_CHRISTMAS_LINE =
    CHRISTMAS_BEFORE.size() + longest(WEEKDAY_NAMES) + CHRISTMAS_AFTER.size();

// The bytes of the longest report, for the longest year, names and dates,
// with room for the last slot copied whole.
constexpr std::size_t longest_report() noexcept {
    std::size_t size = HEADING_BEFORE.size() + io::MAX_DECIMAL_SIZE + HEADING_AFTER.size();
    for (const std::string_view name : FEAST_NAMES) {
        size += LONGEST_DATE + NAME_BEFORE.size() + name.size() + LINE_END.size();
    }
    size += LINE_END.size() + LETTERS_BEFORE.size() + 1 + LETTERS_BETWEEN.size() + 1 +
            LETTERS_AFTER.size() + LONGEST_CHRISTMAS_LINE;
    return size + slot_for(LONGEST_NAME_LINE) + slot_for(LONGEST_CHRISTMAS_LINE);
}

} // namespace report_text

// The room one report needs in the output buffer.
inline constexpr std::ptrdiff_t MAX_REPORT_SIZE =
    static_cast<std::ptrdiff_t>(report_text::longest_report());

// Appends the report of the computed year to `out`: the heading, the
// eighteen rows, the liturgical-year letters (from 1968 on) and the weekday
// of Christmas, with an empty line before and after. Valid for every year
// `feasts_of` computes.
void print_feast_report(const feast_year& computed, io::text_output& out) noexcept;

} // namespace orvantide
