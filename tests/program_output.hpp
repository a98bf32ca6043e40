// What the program's own report code writes, for tests of the code in memory.
#pragma once

#include "feast_report/feast_report.hpp"
#include "memory_streams.hpp"

#include <string>

namespace orvantide::testing {

// The report of `year` (1..99999) as the report code writes it.
inline std::string report_of(int year) {
    memory_sink sink;
    char buffer[MAX_REPORT_SIZE];
    io::text_output out = io::text_output_on(sink.sink(), buffer, MAX_REPORT_SIZE);
    print_feast_report(feasts_of(year), out);
    io::flush(out);
    return sink.output;
}

} // namespace orvantide::testing
