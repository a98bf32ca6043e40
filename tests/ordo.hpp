// The written-out ordo of tests/data: each line a day as a parish of the
// United States keeps it, kept apart from the model's tables.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvantide::testing {

struct ordo_day {
    int line;         // in its file, from 1
    std::string date; // YYYY-MM-DD
    std::string text; // the line as written: key, title, rank, colour, obligation, offered
};

// The days of the ordo file `name` of tests/data.
inline std::vector<ordo_day> ordo_days(const std::string& name) {
    std::ifstream file(std::string(ORVANTIDE_SOURCE_DIR) + "/tests/data/" + name);
    std::vector<ordo_day> days;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line[0] != '#') {
            const std::size_t tab = line.find('\t');
            days.push_back({number, line.substr(0, tab), line.substr(tab + 1)});
        }
    }
    return days;
}

inline const char* const ORDO_FILES[] = {"ordo-2025-2026.tsv", "ordo-edges.tsv"};

} // namespace orvantide::testing
