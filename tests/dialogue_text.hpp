// The dialogue's texts, as a user sees them, for building expected output.
#pragma once

#include "calendar/easter.hpp"
#include "feast_report/feast_report.hpp"
#include "memory_streams.hpp"

#include <string>

namespace orvantide::testing {

inline const std::string GREETING =
    "\nOrvantide calculates and displays several movable feast days of the given year.\n"
    "It is tweaked for use particularly in the United States.\n\n";
inline const std::string PROMPT = "Enter the year you want (0 to exit): ";

// The report of `year` (or its rejection) as the report code writes it.
inline std::string report_of(int year) {
    memory_sink sink;
    char buffer[MAX_REPORT_SIZE];
    text_output out{sink.sink(), buffer, MAX_REPORT_SIZE, 0, 0};
    int day = 0;
    int month = 0;
    easter_date(year, day, month);
    print_feast_report(day, month, year, out);
    flush(out);
    return sink.output;
}

// `text` with a carriage return before every line feed, as a terminal shows
// it and as a Windows text stream writes it.
inline std::string with_crlf(const std::string& text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

} // namespace orvantide::testing
