// The library's days against the written-out ordo: the whole of 2025 and
// 2026, and the days on both sides of each first and last year of the
// calendar's records. A fault in any record's date, rank, colour, flag,
// title, key or years shows on one of its days.
#include "ordo.hpp"
#include "orvantide/feasts/liturgical_day.hpp"

#include <gtest/gtest.h>
#include <string>

namespace orvantide {
namespace {

// A day as the ordo writes it, after its date.
std::string ordo_text(const liturgical_day& day) {
    const auto& kept = day.celebration;
    const std::string_view color = color_key(kept.color);
    std::string text = std::string(kept.key.view()) + "\t" + std::string(kept.title.view()) + "\t" +
                       std::string(rank_key(kept.rank)) + "\t" +
                       std::string(color.empty() ? "none" : color) + "\t" +
                       (day.obligation == day_obligation::yes ? "obligation" : "-");
    for (int i = 0; i < day.optional_count; ++i) {
        const auto& offered = day.optional[static_cast<std::size_t>(i)];
        text += (i == 0 ? "\t" : " | ") + std::string(rank_key(offered.rank)) + " " +
                std::string(color_key(offered.color)) + " " + std::string(offered.key.view()) +
                ": " + std::string(offered.title.view());
    }
    return text;
}

TEST(Ordo, EveryDayIsTheLibrarys) {
    for (const char* file : testing::ORDO_FILES) {
        const auto days = testing::ordo_days(file);
        EXPECT_GT(days.size(), 100U) << file;
        for (const auto& [line, date, text] : days) {
            const int year = std::stoi(date.substr(0, date.size() - 6));
            const int month = std::stoi(date.substr(date.size() - 5, 2));
            const int day = std::stoi(date.substr(date.size() - 2));
            EXPECT_EQ(ordo_text(day_of(year, month, day)), text) << file << ":" << line;
        }
    }
}

} // namespace
} // namespace orvantide
