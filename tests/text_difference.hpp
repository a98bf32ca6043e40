// Comparing long texts, such as the output of thousands of reports, so that
// a failure says where they first differ instead of printing megabytes.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace orvantide::testing {

// For EXPECT_PRED_FORMAT2(same_text, expected, actual): on a difference,
// the sizes, the line where the texts first differ, the year of the report
// it is in, and that line as expected and as it is.
inline ::testing::AssertionResult same_text(const char* expected_name, const char* actual_name,
                                            const std::string& expected,
                                            const std::string& actual) {
    if (expected == actual) {
        return ::testing::AssertionSuccess();
    }
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
        ++at;
    }
    const std::size_t line_start = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;
    const auto line_of = [line_start](const std::string& text) {
        const auto end = text.find('\n', line_start);
        return line_start >= text.size() ? std::string("(the end)")
                                         : '"' + text.substr(line_start, end - line_start) + '"';
    };
    std::size_t line = 1;
    for (std::size_t i = 0; i < line_start; ++i) {
        line += expected[i] == '\n' ? 1 : 0;
    }
    // A report's header names its year, and so does each event's UID.
    std::string header = "Movable Feasts for ";
    auto year_at = expected.rfind(header, at);
    if (year_at == std::string::npos) {
        header = "UID:";
        year_at = expected.rfind(header, at);
    }
    const std::string year =
        year_at == std::string::npos
            ? "before the first report"
            : "in the report of " +
                  expected.substr(year_at + header.size(),
                                  std::min(expected.find(' ', year_at + header.size()),
                                           expected.find('-', year_at + header.size())) -
                                      year_at - header.size());
    return ::testing::AssertionFailure()
           << actual_name << " differs from " << expected_name << " (" << actual.size()
           << " bytes, expected " << expected.size() << ") first at byte " << at << ", line "
           << line << ", " << year << ":\n  expected " << line_of(expected) << "\n  actual   "
           << line_of(actual);
}

} // namespace orvantide::testing
