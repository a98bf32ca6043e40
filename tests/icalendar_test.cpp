// The iCalendar form in memory: folding, escaping and time stamps, where the
// program's own output never reaches the limits.
#include "calendar_file/icalendar.hpp"
#include "orvantide/calendar/civil_calendar.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace orvantide {
namespace {

using namespace calendar_file;

// Every day a time stamp can show, against the standard library's calendar.
TEST(UnixDay, EveryDayFrom1970To9999AsChronoHasIt) {
    using namespace std::chrono;
    const auto last = sys_days{year{9999} / December / 31}.time_since_epoch().count();
    ASSERT_EQ(last, 2932896);
    for (long long day = 0; day <= last; ++day) {
        const std::chrono::year_month_day expected{sys_days{days{day}}};
        const auto [y, m, d] = date_of_unix_day(day);
        ASSERT_TRUE(y == int(expected.year()) && m == int(unsigned(expected.month())) &&
                    d == int(unsigned(expected.day())))
            << "day " << day << ": " << y << "-" << m << "-" << d;
    }
}

TEST(TimeStamp, WritesTheUtcDateAndTime) {
    struct case_t {
        long long seconds;
        const char* text;
    };
    for (const auto [seconds, text] : {case_t{0, "19700101T000000Z"},
                                       {59, "19700101T000059Z"},
                                       {86399, "19700101T235959Z"},
                                       {951782400, "20000229T000000Z"},
                                       {1234567890, "20090213T233130Z"},
                                       {LAST_TIME_STAMP, "99991231T235959Z"}}) {
        EXPECT_EQ(utc_time_stamp(seconds).text(), text) << seconds;
    }
}

// The physical lines of a folded content line, checked for their form, and
// the logical line unfolded from them.
std::string unfolded(const std::string& written, bool utf8 = true) {
    std::string line;
    std::size_t start = 0;
    while (start < written.size()) {
        const auto end = written.find("\r\n", start);
        EXPECT_NE(end, std::string::npos);
        if (end == std::string::npos) {
            break;
        }
        EXPECT_LE(end - start, 75U) << written;
        const bool continuation = start > 0;
        EXPECT_EQ(continuation, written[start] == ' ') << written;
        // A fold never falls inside a UTF-8 sequence.
        if (utf8 && end + 2 < written.size()) {
            EXPECT_NE(static_cast<unsigned char>(written[end + 3]) & 0xC0, 0x80) << written;
        }
        line +=
            written.substr(start + (continuation ? 1 : 0), end - start - (continuation ? 1 : 0));
        start = end + 2;
    }
    return line;
}

std::string content_line(const std::string& name, const std::string& value) {
    std::string written(MAX_CONTENT_LINE_SIZE, '\0');
    const char* end = put_content_line(written.data(), name, value);
    written.resize(static_cast<std::size_t>(end - written.data()));
    return written;
}

TEST(ContentLine, FoldsLongLinesAtSeventyFiveOctets) {
    const std::string e_acute = "\xc3\xa9";
    const std::string euro = "\xe2\x82\xac";
    const std::string emoji = "\xf0\x9f\x8e\x84";
    struct case_t {
        std::string value;
        std::size_t lines;
    };
    const case_t cases[] = {
        {"", 1},
        {std::string(66, 'a'), 1}, // "SUMMARY:" and 66: 74 octets
        {std::string(67, 'a'), 1}, // 75
        {std::string(68, 'a'), 2}, // 76
        {std::string(67 + 74, 'a'), 2},
        {std::string(67 + 75, 'a'), 3},
        {std::string(MAX_VALUE_SIZE, 'a'), 4},
        {std::string(66, 'a') + e_acute, 2}, // the sequence would straddle the fold
        {std::string(64, 'a') + e_acute + "b", 1},
        // A 3-byte sequence (the euro sign) and a 4-byte one (an emoji) that
        // would straddle the fold by one, two and three bytes.
        {std::string(66, 'a') + euro, 2},
        {std::string(65, 'a') + euro, 2},
        {std::string(64, 'a') + euro, 1},
        {std::string(66, 'a') + emoji, 2},
        {std::string(65, 'a') + emoji, 2},
        {std::string(64, 'a') + emoji, 2},
        {std::string(63, 'a') + emoji, 1},
        {std::string(40, 'a') + std::string(120, '\xa9'), 3}, // no boundary: folds anyway
    };
    for (const auto& [value, lines] : cases) {
        const std::string written = content_line("SUMMARY", value);
        const bool utf8 = value.find("\xa9\xa9") == std::string::npos;
        EXPECT_EQ(unfolded(written, utf8), "SUMMARY:" + value) << value.size();
        std::size_t count = 0;
        for (auto at = written.find("\r\n"); at != std::string::npos;
             at = written.find("\r\n", at + 2)) {
            ++count;
        }
        EXPECT_EQ(count, lines) << value.size();
    }
    EXPECT_EQ(content_line("SUMMARY", std::string(68, 'a')),
              "SUMMARY:" + std::string(67, 'a') + "\r\n a\r\n");
}

TEST(TextValue, EscapesWhatRfc5545Escapes) {
    struct case_t {
        std::string text;
        std::string escaped;
        std::ptrdiff_t capacity;
    };
    const case_t cases[] = {
        {"Advent I begins Year B.", "Advent I begins Year B.", 64},
        {"a,b;c\\d\ne", "a\\,b\\;c\\\\d\\ne", 64},
        {"tab\there\r\x7f", "tabhere", 64}, // no other control characters
        {"St. Joseph (most dioceses)", "St. Joseph (most dioceses)", 64},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", 64},
        {"abc,d", "abc", 4}, // cut before an escape that does not fit
        {"abc,d", "abc\\,", 5},
    };
    for (const auto& [text, escaped, capacity] : cases) {
        char out[64];
        const std::ptrdiff_t size = escape_text(text, out, capacity);
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(size)), escaped) << text;
    }
}

} // namespace
} // namespace orvantide
