// The tests' own account of what the program must print, written apart from
// the program: published day-number and Easter formulas, each feast rule in
// its plainest day-by-day form, the report's texts typed from its documented
// format, and the token rules of the dialogue. Nothing here uses the
// program's tables or code, so a fault in either shows as a difference.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orvantide::reference {

inline const std::string GREETING =
    "\nOrvantide calculates and displays several movable feast days of the given year.\n"
    "It is tweaked for use particularly in the United States.\n\n";
inline const std::string PROMPT = "Enter the year you want (0 to exit): ";

// Julian Day Numbers by the published formulas of Fliegel and Van Flandern
// (Gregorian) and of the Explanatory Supplement (Julian), in 64 bits.
inline long long gregorian_jdn(long long y, long long m, long long d) {
    const long long a = (m - 14) / 12;
    return (1461 * (y + 4800 + a)) / 4 + (367 * (m - 2 - 12 * a)) / 12 -
           (3 * ((y + 4900 + a) / 100)) / 4 + d - 32075;
}

inline long long julian_jdn(long long y, long long m, long long d) {
    return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
}

// JDN 0 fell on a Monday; 0 = Sunday .. 6 = Saturday.
inline int weekday_of_jdn(long long jdn) {
    return static_cast<int>((jdn + 1) % 7);
}

// Whether the date is reckoned in the Gregorian calendar: from 15 October
// 1582 on.
inline bool is_gregorian_date(int year, int month, int day) {
    return year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
}

// The civil weekday: Julian up to 4 October 1582, Gregorian from 15 October.
inline int civil_weekday(int year, int month, int day) {
    return weekday_of_jdn(is_gregorian_date(year, month, day) ? gregorian_jdn(year, month, day)
                                                              : julian_jdn(year, month, day));
}

// Leap years as people state the rule: Julian up to 1582, Gregorian after.
inline bool civil_leap_year(int year) {
    if (year <= 1582) {
        return year % 4 == 0;
    }
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

inline int month_length(int year, int month) {
    if (month == 2) {
        return civil_leap_year(year) ? 29 : 28;
    }
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// A date of the report: month, then day, as the program's rows hold it.
struct feast_date {
    int month;
    int day;
    bool operator==(const feast_date&) const = default;
    constexpr auto operator<=>(const feast_date& other) const {
        return month != other.month ? month <=> other.month : day <=> other.day;
    }
    // As test messages show it: 23 March is 23.3.
    friend std::ostream& operator<<(std::ostream& os, const feast_date& d) {
        return os << d.day << "." << d.month;
    }
};

// Meeus' Julian algorithm, as published in his Astronomical Algorithms.
inline feast_date meeus_julian_easter(int year) {
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int f = d + e + 114;
    return {f / 31, f % 31 + 1};
}

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
inline feast_date anonymous_gregorian_easter(int year) {
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n / 31, n % 31 + 1};
}

// Easter as the program keeps it: Julian up to 1752, when Britain and its
// colonies changed calendars, Gregorian after; never converted.
inline feast_date easter(int year) {
    return year <= 1752 ? meeus_julian_easter(year) : anonymous_gregorian_easter(year);
}

// One day later or earlier within the civil months of `year` (October 1582
// counted whole, as the program's day count does).
inline feast_date next_day(int year, feast_date d) {
    if (d.day < month_length(year, d.month)) {
        return {d.month, d.day + 1};
    }
    return {d.month + 1, 1};
}

inline feast_date previous_day(int year, feast_date d) {
    if (d.day > 1) {
        return {d.month, d.day - 1};
    }
    return {d.month - 1, month_length(year, d.month - 1)};
}

inline feast_date days_after(int year, feast_date d, int days) {
    for (; days > 0; --days) {
        d = next_day(year, d);
    }
    for (; days < 0; ++days) {
        d = previous_day(year, d);
    }
    return d;
}

inline bool is_sunday(int year, feast_date d) {
    return civil_weekday(year, d.month, d.day) == 0;
}

// The first Sunday from `first` to `last` of a month, walking day by day.
inline feast_date first_sunday(int year, int month, int first, int last) {
    for (int day = first; day <= last; ++day) {
        if (is_sunday(year, {month, day})) {
            return {month, day};
        }
    }
    return {0, 0}; // no Sunday: the caller's expectation is wrong
}

inline feast_date off_sunday(int year, feast_date d) {
    return is_sunday(year, d) ? next_day(year, d) : d;
}

// The eighteen rows of a year's report, in report order.
struct feasts {
    feast_date rows[18];
    int christmas_weekday;
};

inline feasts feasts_of(int year) {
    feasts f{};
    const feast_date e = easter(year);
    const feast_date christmas{12, 25};
    f.christmas_weekday = civil_weekday(year, 12, 25);

    const feast_date epiphany = first_sunday(year, 1, 2, 8);
    f.rows[0] = epiphany;
    f.rows[1] = epiphany.day == 7   ? feast_date{1, 8}
                : epiphany.day == 8 ? feast_date{1, 9}
                                    : first_sunday(year, 1, 7, 13);
    f.rows[2] = days_after(year, e, -46);
    f.rows[3] = off_sunday(year, {3, 19});

    // 25 March from Palm Sunday to the Saturday after Easter goes to the
    // Monday of the second week of Easter; on a Sunday of Lent, to 26 March.
    const feast_date lady_day{3, 25};
    if (days_after(year, e, -7) <= lady_day && lady_day <= days_after(year, e, 6)) {
        f.rows[4] = days_after(year, e, 8);
    } else if (is_sunday(year, lady_day) && days_after(year, e, -46) <= lady_day && lady_day < e) {
        f.rows[4] = {3, 26};
    } else {
        f.rows[4] = lady_day;
    }

    const int after_easter[] = {-7, -3, -2, 0, 39, 49, 56, 63, 68, 69};
    for (int i = 0; i < 10; ++i) {
        f.rows[5 + i] = days_after(year, e, after_easter[i]);
    }

    // Advent I: the fourth Sunday counted back from the day before Christmas.
    feast_date advent = previous_day(year, christmas);
    for (int sundays = 0;; advent = previous_day(year, advent)) {
        if (is_sunday(year, advent) && ++sundays == 4) {
            break;
        }
    }
    f.rows[15] = advent;
    f.rows[16] = off_sunday(year, {12, 8});
    f.rows[17] = f.christmas_weekday == 0 ? feast_date{12, 30} : first_sunday(year, 12, 26, 31);
    return f;
}

// The rows' names, in report order.
inline const char* const FEAST_NAMES[18] = {"Epiphany (most dioceses)",
                                            "Baptism of the Lord",
                                            "Ash Wednesday",
                                            "St. Joseph",
                                            "Annunciation",
                                            "Palm Sunday",
                                            "Holy Thursday",
                                            "Good Friday",
                                            "Easter Sunday",
                                            "Ascension Thursday (most dioceses)",
                                            "Pentecost",
                                            "Holy Trinity",
                                            "Corpus Christi",
                                            "Sacred Heart",
                                            "Immaculate Heart of Mary",
                                            "Advent I",
                                            "Immaculate Conception",
                                            "Holy Family"};

// The report of `year` (or its rejection), as the documented format has it.
inline std::string report(int year) {
    char line[128];
    if (year < 1) {
        std::snprintf(line, sizeof line, "%d is not a relevant year!\n", year);
        return line;
    }
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    const feasts f = feasts_of(year);
    std::string text;
    std::snprintf(line, sizeof line, "\n\nMovable Feasts for %04d (United States)\n", year);
    text += line;
    for (int row = 0; row < 18; ++row) {
        std::snprintf(line, sizeof line, "%s %d\t%s\n", months[f.rows[row].month - 1],
                      f.rows[row].day, FEAST_NAMES[row]);
        text += line;
    }
    text += "\n";
    if (year > 1967) {
        std::snprintf(line, sizeof line, "Liturgical Year %c. Advent I begins Year %c. ",
                      'A' + (year - 1) % 3, 'A' + year % 3);
        text += line;
    }
    std::snprintf(line, sizeof line, "Christmas is on a %s.\n", weekdays[f.christmas_weekday]);
    text += line;
    text += "\n";
    return text;
}

inline bool is_blank(char c) {
    return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
}

// The whole output of a dialogue on `input`, by the token rules: skip white
// space; a token is at most five characters up to white space, a NUL or the
// end; its year is an optional sign and the digits after it; 0 or the end of
// the input ends the dialogue.
inline std::string dialogue(std::string_view input) {
    std::string out = GREETING;
    std::size_t at = 0;
    for (;;) {
        out += PROMPT;
        while (at < input.size() && is_blank(input[at])) {
            ++at;
        }
        if (at == input.size()) {
            return out;
        }
        std::string token;
        while (token.size() < 5 && at < input.size() && !is_blank(input[at]) && input[at] != '\0') {
            token += input[at++];
        }
        std::size_t i = 0;
        const bool negative = !token.empty() && token[0] == '-';
        if (!token.empty() && (token[0] == '-' || token[0] == '+')) {
            ++i;
        }
        int year = 0;
        for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
            year = year * 10 + (token[i] - '0');
        }
        if (year == 0) {
            return out;
        }
        out += report(negative ? -year : year);
    }
}

// `text` with a carriage return before every line feed, as a terminal shows
// it and as a Windows text stream writes it.
inline std::string with_crlf(std::string_view text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

// The calendar file's part of each row's UID, after the year.
inline const char* const UID_KEYS[18] = {"epiphany-most-dioceses",
                                         "baptism-of-the-lord",
                                         "ash-wednesday",
                                         "st-joseph",
                                         "annunciation",
                                         "palm-sunday",
                                         "holy-thursday",
                                         "good-friday",
                                         "easter-sunday",
                                         "ascension-thursday-most-dioceses",
                                         "pentecost",
                                         "holy-trinity",
                                         "corpus-christi",
                                         "sacred-heart",
                                         "immaculate-heart-of-mary",
                                         "advent-i",
                                         "immaculate-conception",
                                         "holy-family"};

// A content line folded as RFC 5545 has it: at most 75 octets a line, each
// continuation after a blank (ASCII text only, as the file's texts are).
inline std::string folded(const std::string& line) {
    std::string text = line.substr(0, 75);
    for (std::size_t at = 75; at < line.size(); at += 74) {
        text += "\r\n " + line.substr(at, 74);
    }
    return text + "\r\n";
}

// The calendar file of `years` (ascending, each once, 1753..9999) as the
// documented format has it, every event stamped `stamp` and last modified
// `last_modified` ("YYYYMMDDTHHMMSSZ"), the PRODID naming `version`, and the
// Ascension on the Thursday or, with `ascension_sunday`, on the Sunday after;
// after each year's events, what `more_events` gives for it; the years for
// which `events_alone` is true have what `more_events` gives and nothing
// else. The calendar is named `name` and described by `about`.
struct calendar_texts {
    std::string name = "Movable Feasts (United States)";
    std::string about =
        "The movable feasts of the Roman Catholic calendar as kept in the United States.";
};
inline std::string calendar_file(const std::vector<int>& years, const std::string& stamp,
                                 const std::string& version, const std::string& last_modified,
                                 bool ascension_sunday = false,
                                 const std::function<std::string(int)>& more_events = {},
                                 const calendar_texts& texts = {},
                                 const std::function<bool(int)>& events_alone = {}) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvantide//orvantide-ics " +
                       version + "//EN\r\nCALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n" +
                       folded("NAME:" + texts.name) + folded("X-WR-CALNAME:" + texts.name) +
                       folded("DESCRIPTION:" + texts.about) +
                       folded("X-WR-CALDESC:" + texts.about) +
                       "REFRESH-INTERVAL;VALUE=DURATION:P1W\r\nX-PUBLISHED-TTL:P1W\r\n";
    char line[128];
    for (const int year : years) {
        if (events_alone && events_alone(year)) {
            text += more_events(year);
            continue;
        }
        const feasts f = feasts_of(year);
        for (int row = 0; row < 18; ++row) {
            std::snprintf(line, sizeof line, "BEGIN:VEVENT\r\nUID:%04d-%s@orvantide\r\n", year,
                          UID_KEYS[row]);
            text += line;
            text += "DTSTAMP:" + stamp + "\r\n";
            text += "LAST-MODIFIED:" + last_modified + "\r\nSEQUENCE:0\r\n";
            // The Sunday after the Ascension Thursday, for most dioceses.
            const bool sunday = row == 9 && ascension_sunday;
            const feast_date date = sunday ? days_after(year, f.rows[row], 3) : f.rows[row];
            std::snprintf(line, sizeof line, "DTSTART;VALUE=DATE:%04d%02d%02d\r\n", year,
                          date.month, date.day);
            text += line;
            text += std::string("SUMMARY:") +
                    (sunday ? "Ascension (Sunday\\, most dioceses)" : FEAST_NAMES[row]) + "\r\n";
            if (row == 15 && year > 1967) {
                std::snprintf(line, sizeof line, "DESCRIPTION:Advent I begins Year %c.\r\n",
                              'A' + year % 3);
                text += line;
            }
            text += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
        }
        text += more_events ? more_events(year) : "";
    }
    return text + "END:VCALENDAR\r\n";
}

// The UTC time stamp of `seconds` since 1970, "YYYYMMDDTHHMMSSZ", by the
// standard library's calendar.
inline std::string utc_stamp(long long seconds) {
    namespace chr = std::chrono;
    const chr::sys_seconds time{chr::seconds{seconds}};
    const auto day = chr::floor<chr::days>(time);
    const chr::year_month_day date{day};
    const chr::hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

} // namespace orvantide::reference
