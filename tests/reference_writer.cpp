// The tests' independent account of the program, on standard output, for
// tests written in other languages:
//   reference_writer report            the report of each year read, one a line
//   reference_writer calendar STAMP VERSION LAST_MODIFIED [sunday] < YEARS
//                                      the calendar file of the years read
#include "reference.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::vector<int> years;
    for (int year = 0; std::cin >> year;) {
        years.push_back(year);
    }
    if (arguments.size() == 1 && arguments[0] == "report") {
        for (const int year : years) {
            std::cout << orvantide::reference::report(year);
        }
        return 0;
    }
    if ((arguments.size() == 4 || arguments.size() == 5) && arguments[0] == "calendar") {
        std::cout << orvantide::reference::calendar_file(years, arguments[1], arguments[2],
                                                         arguments[3], arguments.size() == 5);
        return 0;
    }
    std::cerr << "usage: reference_writer report | calendar STAMP VERSION LAST_MODIFIED [sunday]\n";
    return 2;
}
