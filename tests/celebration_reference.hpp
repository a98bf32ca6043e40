// The tests' own account of what each day of 1970 on celebrates, written
// apart from the program's precedence: the liturgical year walked by
// liturgical_reference.hpp; each day's Proper of Time put together from the
// words of its season; the celebrations of the table (which is data, read
// here as a calendar is read) laid on their dates by Julian Day Numbers;
// solemnities that give way carried forward, day by day, to the first day
// free for them; and each day's celebrations sorted by the Table of
// Liturgical Days.
#pragma once

#include "liturgical_reference.hpp"
#include "orvantide/feasts/celebrations.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace orvantide::reference {

// One celebration in the words of the output. The color may be empty, as it is for Holy Saturday.
struct celebrated {
    std::string key;
    std::string title;
    std::string rank; // as the JSON names it
    std::string color;
};

// One day of the result: the celebration kept, those that may be chosen or commemorated beside it,
// and whether the day is of obligation. The color repeats that of the kept celebration and is
// filled in once the choice is final.
struct celebration_entry {
    int month;
    int day;
    celebrated kept;
    std::vector<celebrated> optional;
    bool obligation;
    std::string color;
};

namespace celebration_detail {

// Indexed by weekday number with Sunday as 0, as weekday_of_jdn counts them.
inline const char* const WEEKDAYS[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};

// Changes ASCII letters only, which is enough for the weekday names that become parts of keys.
inline std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return text;
}

// The enumerator's number is the index, so the words must stay in the enumerators' order and a new
// enumerator needs a word here. The same holds for rank_word.
inline std::string color_word(liturgical_color color) {
    static const char* const words[] = {"", "violet", "white", "green", "red", "rose"};
    return words[static_cast<int>(color)];
}

inline std::string rank_word(celebration_rank rank) {
    static const char* const words[] = {"solemnity",     "feast",  "memorial", "optional_memorial",
                                        "commemoration", "sunday", "weekday",  "triduum"};
    return words[static_cast<int>(rank)];
}

// One candidate for a day: its level in the Table (1 highest .. 13), and
// whether it is the Lord's.
struct candidate {
    celebrated value;
    // A smaller number is a higher rank, so "beaten" means that something else has a smaller
    // level. Solemnities and feasts lie at 8 or below, which is why 8 is the threshold in the
    // tests further down.
    int level;
    bool lords;
    // While a solemnity is waiting for a free day, this holds the index of the day it had to leave
    // instead.
    int order; // the table's, for the records; -1 for the Proper of Time
    // True when the record's date comes from a rule other than a fixed month and day; such
    // candidates are sorted after the fixed ones.
    bool moving;
};

// A record of the United States stands one level below its general counterpart: a solemnity at 4
// instead of 3, a feast at 8 instead of 7, a memorial at 11 instead of 10. The Lord's feasts rise
// to 5 in the General Calendar, above a Sunday in Ordinary Time at 6, while other feasts stay
// below it.
inline int level_in_table(const celebration_record& record, bool us) {
    switch (record.rank) {
    case celebration_rank::solemnity:
        return us ? 4 : 3;
    case celebration_rank::feast:
        return us ? 8 : record.of_the_lord ? 5 : 7;
    case celebration_rank::memorial:
        return us ? 11 : 10;
    case celebration_rank::weekday:
        return 13; // the Day of Prayer, in the weekday's place
    default:
        return 12;
    }
}

} // namespace celebration_detail

// Every day of `year` (1970 on), with the Ascension on its Sunday when
// `ascension_sunday`.
inline std::vector<celebration_entry> celebration_year(int year, bool ascension_sunday) {
    using namespace celebration_detail;
    const std::vector<day_entry> days = liturgical_year(year, ascension_sunday);
    const long long jan1 = gregorian_jdn(year, 1, 1);
    // Turns a date into its place in the days of the year: 1 January is 0, and 1 February is 31.
    // The arrays below all share this index, so moving a celebration by a day is adding or
    // subtracting one. The Gregorian formula suffices because the years start at 1970.
    const auto index_of = [&](int month, int day) {
        return static_cast<int>(gregorian_jdn(year, month, day) - jan1);
    };
    const feasts rows = feasts_of(year);
    // The row numbers follow ROW_CELEBRATIONS at the end: 8 is Easter, 0 Epiphany, 17 the Holy
    // Family. Reordering the report's rows would silently change the dates taken here.
    const int easter = index_of(rows.rows[8].month, rows.rows[8].day);
    const int palm = easter - 7;
    // Easter plus 39 days is the Thursday of the sixth week; plus 42 is the Sunday after it.
    const int ascension = ascension_sunday ? easter + 42 : easter + 39;
    const int christmas = index_of(12, 25);
    const int epiphany = index_of(rows.rows[0].month, rows.rows[0].day);
    const int baptism = index_of(rows.rows[1].month, rows.rows[1].day);
    const int holy_family = index_of(rows.rows[17].month, rows.rows[17].day);
    const int trinity = index_of(rows.rows[11].month, rows.rows[11].day);
    const int corpus = index_of(rows.rows[12].month, rows.rows[12].day);
    const int ash = index_of(rows.rows[2].month, rows.rows[2].day);
    const int count = static_cast<int>(days.size());

    // The Proper of Time, day by day.
    std::vector<candidate> time(days.size());
    for (int i = 0; i < count; ++i) {
        const day_entry& d = days[static_cast<std::size_t>(i)];
        const std::string weekday = WEEKDAYS[d.weekday];
        const std::string wk = lower(weekday);
        const std::string n = std::to_string(d.week);
        // Week 0 marks the days before the first numbered week, such as those after Ash Wednesday,
        // and has no ordinal.
        const std::string nth = d.week > 0 ? ordinal_word(d.week) : "";
        const bool sunday = d.weekday == 0;
        // Fills the day's slot in the Proper of Time. A solemnity or feast set here counts as the
        // Lord's, which decides ties later; 1 January is corrected after the call.
        const auto set = [&](std::string key, std::string title, std::string rank,
                             std::string color, int level) {
            time[static_cast<std::size_t>(i)] = {{key, title, rank, color},
                                                 level,
                                                 rank == "solemnity" || rank == "feast",
                                                 -1,
                                                 false};
        };
        // The order of these tests matters, since a day may satisfy several. Easter Sunday, for
        // instance, is taken out before the octave test, which would also match it.
        if (d.season == "triduum") {
            if (i == easter - 3) {
                set("holy_thursday", "Holy Thursday", "triduum", "white", 1);
            } else if (i == easter - 2) {
                set("good_friday", "Friday of the Passion of the Lord (Good Friday)", "triduum",
                    "red", 1);
            } else {
                set("holy_saturday", "Holy Saturday", "triduum", "", 1);
            }
        } else if (i == easter) {
            set("easter_sunday", d.sunday, "triduum", "white", 1);
        } else if (d.season == "easter") {
            // The octave test ends before easter + 7, so the second Sunday falls through to the
            // Sunday branch. The Ascension and Pentecost come before that branch because they may
            // be Sundays themselves.
            if (i < easter + 7) {
                set("easter_octave_" + wk, weekday + " within the Octave of Easter", "solemnity",
                    "white", 2);
            } else if (i == ascension) {
                set("ascension_of_the_lord", "The Ascension of the Lord", "solemnity", "white", 2);
            } else if (d.sunday == "Pentecost Sunday") {
                set("pentecost_sunday", d.sunday, "solemnity", "red", 2);
            } else if (sunday) {
                set("easter_" + n + "_sunday", d.sunday, "sunday", "white", 2);
            } else {
                set("easter_" + n + "_" + wk, weekday + " of the " + nth + " Week of Easter",
                    "weekday", "white", 13);
            }
        } else if (d.season == "lent") {
            // Ash Wednesday and the days of Holy Week are weekdays by rank but stand at level 2,
            // so no feast or general solemnity displaces them. Other Lenten weekdays stand at 9,
            // where a feast wins and a memorial becomes a commemoration.
            if (i == ash) {
                set("ash_wednesday", "Ash Wednesday", "weekday", "violet", 2);
            } else if (d.week == 0) {
                set(wk + "_after_ash_wednesday", weekday + " after Ash Wednesday", "weekday",
                    "violet", 9);
            } else if (sunday) {
                set(d.week == 6 ? "palm_sunday" : "lent_" + n + "_sunday", d.sunday, "sunday",
                    d.color, 2);
            } else if (d.week == 6) {
                set("holy_week_" + wk, weekday + " of Holy Week", "weekday", "violet", 2);
            } else {
                set("lent_" + n + "_" + wk, weekday + " of the " + nth + " Week of Lent", "weekday",
                    "violet", 9);
            }
        } else if (d.season == "advent") {
            // From 17 December the weekdays are named by date and rise from level 13 to 9, so
            // memorials on them are merely commemorated.
            if (sunday) {
                set("advent_" + n + "_sunday", d.sunday, "sunday", d.color, 2);
            } else if (d.month == 12 && d.day >= 17) {
                set("advent_december_" + std::to_string(d.day), "December " + std::to_string(d.day),
                    "weekday", "violet", 9);
            } else {
                set("advent_" + n + "_" + wk, weekday + " of the " + nth + " Week of Advent",
                    "weekday", "violet", 13);
            }
        } else if (d.season == "christmas") {
            // Christmas and the Holy Family are tested before the plain octave days, whose number
            // is the date less 24: 26 December is day 2. In January, days before Epiphany are
            // named by date and later ones by weekday.
            if (i == christmas) {
                set("nativity_of_the_lord", "The Nativity of the Lord", "solemnity", "white", 2);
            } else if (i == holy_family) {
                set("holy_family", "The Holy Family of Jesus, Mary and Joseph", "feast", "white",
                    5);
            } else if (d.month == 12) {
                set("christmas_octave_day_" + std::to_string(d.day - 24),
                    "The " + ordinal_word(d.day - 24) +
                        " Day within the Octave of the Nativity of the Lord",
                    "weekday", "white", 9);
            } else if (i == 0) {
                set("mary_mother_of_god", "Mary, the Holy Mother of God", "solemnity", "white", 3);
                // The day is Mary's, not the Lord's. Left as set() made it, it would win ties
                // against other solemnities at level 3.
                time[0].lords = false;
            } else if (i == epiphany) {
                set("epiphany_of_the_lord", "The Epiphany of the Lord", "solemnity", "white", 2);
            } else if (i == baptism) {
                set("baptism_of_the_lord", "The Baptism of the Lord", "feast", "white", 5);
            } else if (i < epiphany) {
                set("christmas_january_" + std::to_string(d.day),
                    "January " + std::to_string(d.day), "weekday", "white", 13);
            } else {
                set(wk + "_after_epiphany", weekday + " after Epiphany", "weekday", "white", 13);
            }
        } else if (sunday) {
            // Trinity, Corpus Christi and Christ the King take their Sundays at level 3. The other
            // Sundays stand at 6, so a solemnity or a feast of the Lord replaces them but a
            // saint's feast does not.
            if (i == trinity) {
                set("most_holy_trinity", "The Most Holy Trinity", "solemnity", "white", 3);
            } else if (i == corpus) {
                set("most_holy_body_and_blood_of_christ", "The Most Holy Body and Blood of Christ",
                    "solemnity", "white", 3);
            } else if (d.week == 34) {
                set("christ_the_king", d.sunday, "solemnity", "white", 3);
            } else {
                set("ordinary_time_" + n + "_sunday", d.sunday, "sunday", "green", 6);
            }
        } else {
            set("ordinary_time_" + n + "_" + wk,
                weekday + " of the " + nth + " Week in Ordinary Time", "weekday", "green", 13);
        }
    }

    // The tables' records in force this year, on their own days, the General
    // Calendar's before the proper's. A record of the United States takes the
    // place of the General Calendar's of its key.
    std::map<std::string, bool> proper_this_year;
    // Only records in force this year are noted, so the General Calendar's record stays in use in
    // years when the proper's does not apply. Being present in the map is what counts, not the
    // value.
    for (const celebration_record& record : UNITED_STATES.records) {
        if (record.first_year <= year && year <= record.last_year) {
            proper_this_year[std::string(record.key)] = true;
        }
    }
    // The general records go first because later steps keep this order among candidates of the
    // same day.
    std::vector<std::pair<const celebration_record*, bool>> records;
    for (const celebration_record& record : GENERAL_ROMAN_CALENDAR.records) {
        records.emplace_back(&record, false);
    }
    for (const celebration_record& record : UNITED_STATES.records) {
        records.emplace_back(&record, true);
    }
    std::vector<std::vector<candidate>> own(days.size());
    int order = 0;
    for (const auto& [pointer, us] : records) {
        const celebration_record& record = *pointer;
        ++order;
        if (year < record.first_year || year > record.last_year ||
            (!us && proper_this_year.count(std::string(record.key)) != 0)) {
            continue;
        }
        // Stays -1 when the record has no day this year, and the record is then left out.
        int at = -1;
        switch (record.date.rule) {
        case date_rule::fixed:
            // A record for 29 February has no date in a common year; without this check index_of
            // would carry it on to 1 March.
            if (record.date.day <= month_length(year, record.date.month)) {
                at = index_of(record.date.month, record.date.day);
            }
            break;
        case date_rule::fixed_off_sunday:
            at = index_of(record.date.month, record.date.day);
            // On a Sunday the celebration moves to the Monday, one index on.
            at += days[static_cast<std::size_t>(at)].weekday == 0 ? 1 : 0;
            break;
        case date_rule::of_report_row:
            // For this rule date.day is a distance in days from the report row's date, not a day
            // of the month.
            at = index_of(rows.rows[record.date.row].month, rows.rows[record.date.row].day) +
                 record.date.day;
            break;
        case date_rule::ascension:
            at = ascension;
            break;
        case date_rule::fourth_thursday_of_november:
            // The fourth Thursday falls between the 22nd and the 28th, seven days that hold
            // exactly one Thursday.
            for (int day = 22; day <= 28; ++day) {
                if (weekday_of_jdn(gregorian_jdn(year, 11, day)) == 4) {
                    at = index_of(11, day);
                }
            }
            break;
        }
        if (at >= 0) {
            own[static_cast<std::size_t>(at)].push_back(
                {{std::string(record.key), std::string(record.title), rank_word(record.rank),
                  color_word(record.color)},
                 level_in_table(record, us),
                 record.of_the_lord,
                 order,
                 record.date.rule != date_rule::fixed});
        }
    }

    // The highest level of anything on a day, but for one candidate.
    const auto higher_on = [&](int i) {
        // A result above 8 means that neither the Proper of Time nor a record claims the day as a
        // solemnity or feast, so a moved solemnity may go there. Sundays in Ordinary Time, at 6,
        // are therefore not free, while Lenten weekdays at 9 are. The records are read on their
        // own days, before any move.
        int level = time[static_cast<std::size_t>(i)].level;
        for (const candidate& c : own[static_cast<std::size_t>(i)]) {
            level = std::min(level, c.level);
        }
        return level;
    };

    // The solemnities, in the order of their days: each stays, is anticipated
    // (St. Joseph in Holy Week; a saint's meeting the Lord's), or waits for
    // the first free day after it.
    std::vector<std::vector<candidate>> placed(days.size());
    std::vector<candidate> waiting;
    std::vector<std::pair<int, candidate>> anticipated;
    // The days must be walked in order: the waiting list is served first come, first served, and a
    // solemnity may only land on a day after its own.
    for (int i = 0; i < count; ++i) {
        for (const candidate& c : own[static_cast<std::size_t>(i)]) {
            // Feasts and memorials are not transferred. They stay on their day, and the choice
            // further down drops those that lose.
            if (c.value.rank != "solemnity") {
                placed[static_cast<std::size_t>(i)].push_back(c);
                continue;
            }
            const candidate& t = time[static_cast<std::size_t>(i)];
            // Two ways to lose are kept apart because they lead to different moves: to a higher
            // level, or at an equal level to a celebration of the Lord when this one is not.
            bool beaten_by_lord = t.level == c.level && t.lords && !c.lords;
            bool beaten = t.level < c.level;
            // The loop meets the candidate itself too, which changes nothing, since it neither has
            // a lower level than its own nor differs from itself in being the Lord's.
            for (const candidate& other : own[static_cast<std::size_t>(i)]) {
                beaten = beaten || other.level < c.level;
                beaten_by_lord =
                    beaten_by_lord || (other.level == c.level && other.lords && !c.lords);
            }
            // A Sunday of Advent, Lent or Easter sent it to the Saturday
            // before until the decree of 1990.
            const day_entry& d = days[static_cast<std::size_t>(i)];
            const bool on_great_sunday =
                d.weekday == 0 && t.level == 2 &&
                (d.season == "advent" || d.season == "lent" || d.season == "easter");
            if (!beaten && !beaten_by_lord) {
                // Nothing outranks it, so it keeps its day. Whether it also replaces the Proper of
                // Time is decided in the last loop.
                placed[static_cast<std::size_t>(i)].push_back(c);
            } else if (year >= 2008 && c.value.key == "joseph_spouse_of_mary" && i >= palm &&
                       i < easter) {
                // With Easter on 23 March 2008, Palm Sunday is the 16th, so a St. Joseph's day on
                // the 19th goes to Saturday the 15th. This test comes first so that the general
                // rules do not send it past Easter.
                anticipated.emplace_back(palm - 1, c);
            } else if (year <= 1990 && beaten && on_great_sunday && higher_on(i - 1) > 8) {
                anticipated.emplace_back(i - 1, c);
            } else if (beaten_by_lord && !beaten && higher_on(i - 1) > 8) {
                // Only a tie with the Lord's celebration sends it one day back, and only when that
                // day is free; if it is not, the solemnity waits like the rest.
                anticipated.emplace_back(i - 1, c);
            } else {
                waiting.push_back(c);
                // Overwrites the table order with the index of the day left behind, which the
                // placing step below compares with the current day.
                waiting.back().order = i; // waits from here
            }
        }
        // At most one waiting solemnity is placed a day, the longest-waiting first, so two
        // displaced together end up on two different free days. In 2008 one displaced on 25 March,
        // in the Easter Octave, passes the Sunday on the 30th and can be placed on Monday the
        // 31st.
        if (!waiting.empty() && waiting.front().order < i && higher_on(i) > 8) {
            placed[static_cast<std::size_t>(i)].push_back(waiting.front());
            waiting.erase(waiting.begin());
        }
    }
    // These go to days the walk has already passed, so they are added afterwards, behind the
    // candidates already there.
    for (const auto& [i, c] : anticipated) {
        placed[static_cast<std::size_t>(i)].push_back(c);
    }

    std::vector<celebration_entry> result;
    for (int i = 0; i < count; ++i) {
        const day_entry& d = days[static_cast<std::size_t>(i)];
        const candidate& t = time[static_cast<std::size_t>(i)];
        // A copy, sorted once here and then left alone, because best and memorials hold pointers
        // into it.
        std::vector<candidate> here = placed[static_cast<std::size_t>(i)];
        // Of the day's own, those of fixed date first, then the movable ones;
        // each in the table's order.
        std::stable_sort(here.begin(), here.end(), [](const candidate& a, const candidate& b) {
            // Equal candidates compare as false, so the stable sort leaves them in the table's
            // order.
            return a.moving != b.moving ? !a.moving : false;
        });
        celebration_entry entry{d.month, d.day, t.value, {}, false, ""};

        // The highest of the solemnities and feasts, the Lord's first at a level.
        const candidate* best = nullptr;
        // A candidate must beat the Proper of Time outright, or tie with it and be the Lord's
        // where the day is not. On a Sunday in Ordinary Time (6), a saint's feast at 7 fails and a
        // feast of the Lord at 5 is taken. On a full tie between candidates the earlier one stays.
        for (const candidate& c : here) {
            if (c.level <= 8 &&
                (c.level < t.level || (c.level == t.level && c.lords && !t.lords)) &&
                (best == nullptr || c.level < best->level ||
                 (c.level == best->level && c.lords && !best->lords))) {
                best = &c;
            }
        }
        if (best != nullptr) {
            entry.kept = best->value;
        } else if (t.level == 9) {
            // On these weekdays the weekday itself is kept and the saints are offered as
            // commemorations, whatever their own rank. Solemnities and feasts cannot reach this
            // branch, since at 8 or below they would have been chosen already. On days above level
            // 9 in rank nothing is offered.
            for (const candidate& c : here) {
                if (c.value.rank != "weekday") {
                    entry.optional.push_back(c.value);
                    entry.optional.back().rank = "commemoration";
                }
            }
        } else if (t.level > 9) {
            std::vector<const candidate*> memorials;
            for (const candidate& c : here) {
                if (c.value.rank == "memorial") {
                    memorials.push_back(&c);
                }
            }
            const auto mother = std::find_if(memorials.begin(), memorials.end(), [](auto c) {
                return c->value.key == "mary_mother_of_the_church";
            });
            // A single memorial is obligatory and is kept alone, with the day's optional memorials
            // left out. When several meet, Mary, Mother of the Church prevails if she is among
            // them; otherwise none is kept.
            if (memorials.size() == 1) {
                entry.kept = memorials.front()->value;
            } else if (mother != memorials.end()) {
                entry.kept = (*mother)->value;
            } else {
                // Reached with no memorial or with several that cancel each other out: the
                // memorials are lowered to optional ones, and the weekday is kept unless a day of
                // prayer takes its place.
                for (const candidate& c : here) {
                    if (c.value.rank == "weekday") {
                        entry.kept = c.value; // a day of prayer, its saints offered
                        continue;
                    }
                    entry.optional.push_back(c.value);
                    entry.optional.back().rank = "optional_memorial";
                }
                // Our Lady's Saturday is offered only where no memorial was kept, and only in
                // Ordinary Time.
                if (d.weekday == 6 && d.season == "ordinary") {
                    entry.optional.push_back({"blessed_virgin_mary_on_saturday",
                                              "Memorial of the Blessed Virgin Mary on Saturday",
                                              "optional_memorial", "white"});
                }
            }
        }
        // Taken after the branches above, so that it follows whichever celebration was finally
        // kept.
        entry.color = entry.kept.color;

        // The obligation, as the bishops of the United States have set it.
        const bool sat_or_mon = d.weekday == 6 || d.weekday == 1;
        // From 1993 a Saturday or Monday lifts the obligation of 1 January, 15 August and 1
        // November. Christmas, 8 December and the Ascension are outside the condition and keep
        // theirs.
        const bool lifted = year >= 1993 && sat_or_mon;
        // The last case carries the obligation over to Monday 9 December when the 8th is a Sunday,
        // as in 2024.
        entry.obligation = d.weekday == 0 || (d.month == 12 && d.day == 25) ||
                           (d.month == 12 && d.day == 8) || i == ascension ||
                           (((d.month == 1 && d.day == 1) || (d.month == 8 && d.day == 15) ||
                             (d.month == 11 && d.day == 1)) &&
                            !lifted) ||
                           (year >= 2024 && d.month == 12 && d.day == 9 &&
                            days[static_cast<std::size_t>(i - 1)].weekday == 0);
        result.push_back(entry);
    }
    return result;
}

// The celebration each report row shows, by the row's number.
inline const char* const ROW_CELEBRATIONS[18] = {"epiphany_of_the_lord",
                                                 "baptism_of_the_lord",
                                                 "ash_wednesday",
                                                 "joseph_spouse_of_mary",
                                                 "annunciation_of_the_lord",
                                                 "palm_sunday",
                                                 "holy_thursday",
                                                 "good_friday",
                                                 "easter_sunday",
                                                 "ascension_of_the_lord",
                                                 "pentecost_sunday",
                                                 "most_holy_trinity",
                                                 "most_holy_body_and_blood_of_christ",
                                                 "sacred_heart_of_jesus",
                                                 "immaculate_heart_of_mary",
                                                 "advent_1_sunday",
                                                 "immaculate_conception",
                                                 "holy_family"};

// The calendar file's events of `year` (1970 on) with the celebrations of
// `ranks` (1 solemnities and the Triduum, 2 and feasts, 3 and memorials),
// and with `sundays`: each day's celebration kept, when a row shows it (as
// the row's event), when it is of those ranks, or on a Sunday; else a row
// whose celebration is not kept anywhere that year, on the row's date.
inline std::string kept_events(int year, const std::string& stamp, const std::string& last_modified,
                               bool ascension_sunday, bool sundays, int ranks) {
    const std::vector<day_entry> days = liturgical_year(year, ascension_sunday);
    const std::vector<celebration_entry> kept = celebration_year(year, ascension_sunday);
    // Indexed by ranks, which must lie between 0 and 3; 0 asks for no rank at all.
    const std::vector<std::string> asked[] = {{},
                                              {"triduum", "solemnity"},
                                              {"triduum", "solemnity", "feast"},
                                              {"triduum", "solemnity", "feast", "memorial"}};
    // Searches the whole year by key, so a celebration moved to another date still counts as kept.
    const auto kept_anywhere = [&](const std::string& key) {
        return std::any_of(kept.begin(), kept.end(),
                           [&](const celebration_entry& e) { return e.kept.key == key; });
    };
    std::string text;
    char line[96];
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const celebration_entry& today = kept[i];
        const celebrated& c = today.kept;
        // Opens an event for the current day. The year in front of the key keeps the UIDs of
        // different years apart, and the start is a date without a time, which makes an all-day
        // event.
        const auto start = [&](const std::string& uid) {
            std::snprintf(line, sizeof line, "BEGIN:VEVENT\r\nUID:%04d-", year);
            text += line + uid + "@orvantide\r\n";
            text +=
                "DTSTAMP:" + stamp + "\r\nLAST-MODIFIED:" + last_modified + "\r\nSEQUENCE:0\r\n";
            std::snprintf(line, sizeof line, "DTSTART;VALUE=DATE:%04d%02d%02d\r\n", year,
                          today.month, today.day);
            text += line;
        };
        // Commas are escaped, as iCalendar text requires, before the line is folded, so that
        // folding sees the final length. No line break is added here; that is left to folded.
        const auto summary = [&](const std::string& name) {
            std::string escaped;
            for (const char ch : name) {
                escaped += ch == ',' ? std::string("\\,") : std::string(1, ch);
            }
            text += folded("SUMMARY:" + escaped);
        };
        const auto end = [&] {
            text += today.obligation ? "CATEGORIES:Holy day of obligation\r\n" : "";
            text += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
        };
        // Uses the report row's own UID key and name in place of the celebration's, on the date
        // where the celebration is actually kept.
        const auto row_event = [&](int row) {
            start(UID_KEYS[row]);
            summary(row == 9 && ascension_sunday ? "Ascension (Sunday, most dioceses)"
                                                 : FEAST_NAMES[row]);
            // The year letter comes from the remainder by 3: 2025 gives 0, so the Advent of 2025
            // begins Year A.
            if (row == 15) {
                text += std::string("DESCRIPTION:Advent I begins Year ") +
                        static_cast<char>('A' + year % 3) + ".\r\n";
            }
            end();
        };
        // A report row is tested before the ranks, so its event appears even when its rank was not
        // asked for, as with Ash Wednesday, a weekday.
        const auto row = std::find(std::begin(ROW_CELEBRATIONS), std::end(ROW_CELEBRATIONS), c.key);
        const bool sunday = sundays && days[i].weekday == 0;
        const auto& wanted = asked[ranks];
        if (row != std::end(ROW_CELEBRATIONS)) {
            row_event(static_cast<int>(row - std::begin(ROW_CELEBRATIONS)));
        } else if (sunday && c.rank == "sunday") {
            // The UID is made from month and day, such as sunday-0614. The digits are copied out
            // of line into a string before start writes to the same buffer.
            start("sunday-" +
                  std::string(line, static_cast<std::size_t>(std::snprintf(
                                        line, sizeof line, "%02d%02d", today.month, today.day))));
            summary(days[i].sunday + " (Year " + days[i].sunday_cycle + ")");
            // A Sunday on which a feast or solemnity is kept comes here and is written under that
            // celebration's title, even if its rank was not asked for.
            end();
        } else if (sunday || std::find(wanted.begin(), wanted.end(), c.rank) != wanted.end()) {
            std::string uid = c.key;
            std::replace(uid.begin(), uid.end(), '_', '-');
            start(uid);
            summary(c.title);
            end();
        } else {
            // The day has no event of its own, so a report row dated today is written if its
            // celebration was displaced for the whole year. The break limits this to one event a
            // day.
            for (const std::string& name : days[i].feasts) {
                const auto named = std::find(std::begin(FEAST_NAMES), std::end(FEAST_NAMES),
                                             name == "Ascension (Sunday, most dioceses)"
                                                 ? std::string(FEAST_NAMES[9])
                                                 : name);
                // The name is used as an index straight away, so each name in feasts has to match
                // FEAST_NAMES; the Sunday form of the Ascension is mapped back to row 9 for that
                // reason.
                const int r = static_cast<int>(named - std::begin(FEAST_NAMES));
                if (!kept_anywhere(ROW_CELEBRATIONS[r])) {
                    row_event(r);
                    break;
                }
            }
        }
    }
    return text;
}

} // namespace orvantide::reference
