// The tests' own account of the liturgical day, written apart from the
// program: a year walked day by day from 1 January, each season begun on the
// day its boundary row names, each week begun by counting Sundays as they
// come (and, after Pentecost, as they remain before Advent), the Sundays'
// names put together from their words, and distances taken from Julian Day
// Numbers. It stands on reference.hpp's feasts and nothing of the program's.
#pragma once

#include "reference.hpp"

#include <string>
#include <vector>

namespace orvantide::reference {

struct day_entry {
    int month;
    int day;
    int weekday;
    std::string season; // as the JSON names it
    int week;           // -1 for none
    std::string sunday; // empty for none
    std::string color;  // empty for none
    char sunday_cycle;  // '\0' for none
    int weekday_cycle;  // 0 for none, 1 or 2
    std::vector<std::string> feasts;
};

// "First" .. "Thirty-Fourth", put together from its words.
inline std::string ordinal_word(int n) {
    static const char* const units[] = {"",          "First",       "Second",     "Third",
                                        "Fourth",    "Fifth",       "Sixth",      "Seventh",
                                        "Eighth",    "Ninth",       "Tenth",      "Eleventh",
                                        "Twelfth",   "Thirteenth",  "Fourteenth", "Fifteenth",
                                        "Sixteenth", "Seventeenth", "Eighteenth", "Nineteenth"};
    static const char* const tens_alone[] = {"", "", "Twentieth", "Thirtieth"};
    static const char* const tens[] = {"", "", "Twenty", "Thirty"};
    if (n < 20) {
        return units[n];
    }
    if (n % 10 == 0) {
        return tens_alone[n / 10];
    }
    return std::string(tens[n / 10]) + "-" + units[n % 10];
}

inline long long civil_jdn(int year, int month, int day) {
    return is_gregorian_date(year, month, day) ? gregorian_jdn(year, month, day)
                                               : julian_jdn(year, month, day);
}

// Every civil day of `year`, as the Proper of Time places it, with the
// Ascension on its Sunday when `ascension_sunday`.
inline std::vector<day_entry> liturgical_year(int year, bool ascension_sunday) {
    const feasts f = feasts_of(year);
    enum {
        EPIPHANY = 0,
        BAPTISM = 1,
        ASH = 2,
        PALM = 5,
        THURSDAY = 6,
        FRIDAY = 7,
        EASTER = 8,
        ASCENSION = 9,
        PENTECOST = 10,
        TRINITY = 11,
        CORPUS = 12,
        ADVENT = 15,
        HOLY_FAMILY = 17
    };
    feast_date rows[18];
    std::string names[18];
    for (int row = 0; row < 18; ++row) {
        rows[row] = f.rows[row];
        names[row] = FEAST_NAMES[row];
    }
    if (ascension_sunday) {
        rows[ASCENSION] = days_after(year, rows[ASCENSION], 3);
        names[ASCENSION] = "Ascension (Sunday, most dioceses)";
    }
    // Weeks and Sundays only where the report's Easter is a Sunday: not from
    // 1583 to 1752, where the Julian Easter is laid on the Gregorian calendar.
    const bool named = year < 1583 || year > 1752;
    const bool lettered = year >= 1968;
    const long long easter_jdn = civil_jdn(year, rows[EASTER].month, rows[EASTER].day);

    std::vector<day_entry> days;
    std::string season = "christmas";
    int week = -1;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= month_length(year, month); ++day) {
            if (year == 1582 && month == 10 && day > 4 && day < 15) {
                continue;
            }
            const feast_date today{month, day};
            day_entry entry{};
            entry.month = month;
            entry.day = day;
            entry.weekday = civil_weekday(year, month, day);
            const bool sunday = entry.weekday == 0;
            const bool after_baptism = today == next_day(year, rows[BAPTISM]);
            const bool after_pentecost = today == next_day(year, rows[PENTECOST]);
            // Each season from the day it begins.
            if (after_baptism) {
                season = "ordinary";
                week = 1;
            } else if (today == rows[ASH]) {
                season = "lent";
                week = 0;
            } else if (today == rows[THURSDAY]) {
                season = "triduum";
                week = -1;
            } else if (today == rows[EASTER]) {
                season = "easter";
                week = 1;
            } else if (after_pentecost) {
                season = "ordinary";
                week = -2; // counted from the end, below
            } else if (today == rows[ADVENT]) {
                season = "advent";
                week = 1;
            } else if (today == feast_date{12, 25}) {
                season = "christmas";
                week = -1;
            } else if (sunday && week >= 0) {
                ++week;
            }
            entry.season = season;
            entry.week = today == rows[PENTECOST] ? -1 : week;

            for (int row = 0; row < 18; ++row) {
                if (rows[row] == today) {
                    entry.feasts.push_back(names[row]);
                }
            }
            days.push_back(entry);
        }
    }

    // Ordinary Time after Pentecost, from its end: the Sunday before Advent I
    // begins week 34, and each earlier Sunday the week before.
    int later_sundays = 0;
    for (auto entry = days.rbegin(); entry != days.rend(); ++entry) {
        if (entry->week == -2) {
            entry->week = 34 - later_sundays;
            later_sundays += entry->weekday == 0 ? 1 : 0;
        }
    }

    for (day_entry& entry : days) {
        const feast_date today{entry.month, entry.day};
        const bool sunday = entry.weekday == 0 && named;
        if (!named) {
            entry.week = -1;
        }
        if (sunday) {
            const std::string nth = entry.week > 0 ? ordinal_word(entry.week) : "";
            if (entry.season == "advent") {
                entry.sunday = nth + " Sunday of Advent";
            } else if (entry.season == "christmas") {
                entry.sunday = today == feast_date{12, 25} ? "The Nativity of the Lord"
                               : today == feast_date{1, 1} ? "Mary, the Holy Mother of God"
                               : today == rows[EPIPHANY]   ? "The Epiphany of the Lord"
                               : today == rows[BAPTISM]    ? "The Baptism of the Lord"
                               : today == rows[HOLY_FAMILY]
                                   ? "The Holy Family of Jesus, Mary and Joseph"
                                   : "";
            } else if (entry.season == "ordinary") {
                entry.sunday = today == rows[TRINITY]  ? "The Most Holy Trinity"
                               : today == rows[CORPUS] ? "The Most Holy Body and Blood of Christ"
                               : entry.week == 34 ? "Our Lord Jesus Christ, King of the Universe"
                                                  : nth + " Sunday in Ordinary Time";
            } else if (entry.season == "lent") {
                entry.sunday = entry.week == 6 ? "Palm Sunday of the Passion of the Lord"
                                               : nth + " Sunday of Lent";
            } else if (entry.season == "easter") {
                entry.sunday = today == rows[PENTECOST] ? "Pentecost Sunday"
                               : entry.week == 1 ? "Easter Sunday of the Resurrection of the Lord"
                               : entry.week == 2 ? "Second Sunday of Easter (or of Divine Mercy)"
                               : entry.week == 7 && ascension_sunday ? "The Ascension of the Lord"
                                                                     : nth + " Sunday of Easter";
            }
        }

        const std::string of_season = entry.season == "advent" || entry.season == "lent" ? "violet"
                                      : entry.season == "ordinary"                       ? "green"
                                                                                         : "white";
        const long long jdn = civil_jdn(year, entry.month, entry.day);
        if (sunday) {
            const bool rose = (entry.season == "advent" && entry.week == 3) ||
                              (entry.season == "lent" && entry.week == 4);
            const bool red = today == rows[PALM] || today == rows[PENTECOST];
            const bool white = today == rows[TRINITY] || today == rows[CORPUS] ||
                               (entry.season == "ordinary" && entry.week == 34);
            entry.color = rose ? "rose" : red ? "red" : white ? "white" : of_season;
        } else if (entry.season == "triduum") {
            entry.color = jdn == easter_jdn - 3 ? "white" : jdn == easter_jdn - 2 ? "red" : "";
        } else if (!entry.feasts.empty()) {
            const std::string& first = entry.feasts.front();
            entry.color = first == "Ash Wednesday" || first == "Advent I" ? "violet"
                          : first == "Palm Sunday" || first == "Good Friday" || first == "Pentecost"
                              ? "red"
                              : "white";
        } else {
            entry.color = of_season;
        }

        if (lettered) {
            const bool from_advent = !(today < rows[ADVENT]);
            entry.sunday_cycle = static_cast<char>('A' + (from_advent ? year : year - 1) % 3);
            entry.weekday_cycle = entry.season == "ordinary" ? (year % 2 == 1 ? 1 : 2) : 0;
        }
    }
    return days;
}

// The calendar file's events of the Sundays of `year` that no feast is on,
// in date order, named with the year of their readings from 1968 on.
inline std::string sunday_events(int year, const std::string& stamp,
                                 const std::string& last_modified, bool ascension_sunday) {
    std::string text;
    char line[128];
    for (const day_entry& day : liturgical_year(year, ascension_sunday)) {
        if (day.weekday != 0 || !day.feasts.empty() || day.sunday.empty()) {
            continue;
        }
        std::snprintf(line, sizeof line, "BEGIN:VEVENT\r\nUID:%04d-sunday-%02d%02d@orvantide\r\n",
                      year, day.month, day.day);
        text += line;
        text += "DTSTAMP:" + stamp + "\r\nLAST-MODIFIED:" + last_modified + "\r\nSEQUENCE:0\r\n";
        std::snprintf(line, sizeof line, "DTSTART;VALUE=DATE:%04d%02d%02d\r\n", year, day.month,
                      day.day);
        text += line;
        std::string name;
        for (const char c : day.sunday) {
            name += c == ',' ? std::string("\\,") : std::string(1, c);
        }
        if (day.sunday_cycle != '\0') {
            name += std::string(" (Year ") + day.sunday_cycle + ")";
        }
        text += folded("SUMMARY:" + name) + "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
    }
    return text;
}

} // namespace orvantide::reference
