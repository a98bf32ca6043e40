// A parish's own calendar through both commands, as a parish runs them: its
// file named on the command line, its days told and written into its feed,
// and a file the commands cannot use refused with nothing written.
#include "program_expectations.hpp"
#include "run_program.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace orvantide {
namespace {

using testing::as_written;
using testing::run_program;
using testing::test_file;

// The documents' example: St. Patrick's of Boston, its title on 17 March and
// its dedication on 2 October.
const std::string PARISH = [] {
    // Reads the file byte for byte, blanks and line feeds included. If it cannot be opened the
    // text is simply empty, and the tests below fail on that.
    std::ifstream file(std::string(ORVANTIDE_SOURCE_DIR) + "/doc/st-patrick.toml");
    return std::string(std::istreambuf_iterator<char>(file), {});
}();

testing::program_result run(const std::string& program, std::vector<std::string> arguments) {
    // An epoch of 0 fixes the time stamps in the feed at 19700101T000000Z, so that two runs can be
    // compared byte for byte.
    return run_program({.program = program,
                        .arguments = std::move(arguments),
                        .environment = {"SOURCE_DATE_EPOCH=0"}});
}

TEST(ProperFile, TheDayIsTheParishs) {
    const std::string file = test_file("st-patrick.toml", PARISH);
    // 17 March 2024 is a Sunday of Lent, so the title of the church is kept on the Monday asked
    // for here.
    const auto monday = run("orvantide-day", {"--proper=" + file, "2024-03-18"});
    EXPECT_EQ(monday.exit_status, 0);
    EXPECT_EQ(monday.errors, "");
    EXPECT_EQ(monday.output, as_written("2024-03-18 Monday\n"
                                        "Saint Patrick, Bishop, Title of the Church\n"
                                        "Rank: solemnity\n"
                                        "Colour: white\n"
                                        "Lent, week 5\n"
                                        "Readings: Sunday Year B\n"));
    // In Spanish, its own celebration keeps the title its file gives.
    const auto spanish = run("orvantide-day", {"--lang=es", "--proper=" + file, "2024-03-18"});
    EXPECT_EQ(spanish.output, as_written("2024-03-18 lunes\n"
                                         "Saint Patrick, Bishop, Title of the Church\n"
                                         "Rango: solemnidad\n"
                                         "Color: blanco\n"
                                         "Cuaresma, semana 5\n"
                                         "Lecturas: ciclo dominical B\n"));
    // Its diocese's Ascension, unless an option after it says otherwise.
    struct case_t {
        std::vector<std::string> arguments;
        std::string kept;
    };
    // Easter 2027 is 28 March, and 39 days later is Thursday 6 May. The options count in their
    // order: the file's diocese overrides an --ascension before it, and an --ascension or
    // --diocese after the file overrides the file. Where the Ascension goes to the Sunday, 6 May
    // is left a weekday of Easter. The file is given both as a separate argument and after an
    // equals sign.
    const case_t cases[] = {
        {{"--ascension=sunday", "--proper", file, "2027-05-06"}, "The Ascension of the Lord"},
        {{"--proper", file, "--ascension=sunday", "2027-05-06"},
         "Thursday of the Sixth Week of Easter"},
        {{"--proper=" + file, "--diocese=chicago", "2027-05-06"},
         "Thursday of the Sixth Week of Easter"},
        {{"--proper=" + file, "2022-10-02"}, "Anniversary of the Dedication of the Church"},
    };
    for (const auto& [arguments, kept] : cases) {
        const auto day = run("orvantide-day", arguments);
        EXPECT_EQ(day.exit_status, 0) << arguments.back();
        // The line feeds on both sides make the title match a whole line and not a part of one.
        EXPECT_NE(day.output.find(as_written("\n" + kept + "\n")), std::string::npos)
            << arguments.back() << day.output;
    }
}

TEST(ProperFile, TheFeedIsTheParishs) {
    const std::string file = test_file("st-patrick-feed.toml", PARISH);
    // The event is looked for in two pieces, because its LAST-MODIFIED and SEQUENCE lines stand
    // between DTSTAMP and DTSTART. The feed ends its lines with a carriage return and line feed
    // itself, so these texts do not go through as_written. Commas in the summary are escaped, as
    // iCalendar asks.
    const std::string title = "UID:2024-title-of-the-church@orvantide\r\n"
                              "DTSTAMP:19700101T000000Z\r\n";
    const std::string title_day = "DTSTART;VALUE=DATE:20240318\r\n"
                                  "SUMMARY:Saint Patrick\\, Bishop\\, Title of the Church\r\n"
                                  "TRANSP:TRANSPARENT\r\n";
    const auto report = run("orvantide-ics", {"--proper=" + file, "2024"});
    const auto feasts = run("orvantide-ics", {"--proper=" + file, "--celebrations=feasts", "2024"});
    const auto plain = run("orvantide-ics", {"2024"});
    for (const auto* feed : {&report, &feasts}) {
        EXPECT_EQ(feed->exit_status, 0);
        // The line end before NAME ties it to the start of a line; without it the text could also
        // match inside X-WR-CALNAME.
        EXPECT_NE(feed->output.find("\r\nNAME:St. Patrick's Church\r\nX-WR-CALNAME:St. Patrick's "
                                    "Church\r\n"),
                  std::string::npos);
        EXPECT_NE(feed->output.find(title), std::string::npos);
        EXPECT_NE(feed->output.find(title_day), std::string::npos);
        EXPECT_NE(feed->output.find("UID:2024-dedication-of-the-church@orvantide"),
                  std::string::npos);
    }
    // Without celebrations, the report's eighteen events as before, then the
    // parish's two.
    const std::string events = "BEGIN:VEVENT";
    // Counts the events by their opening lines, starting each search one character past the last
    // match.
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = text.find(events); at != std::string::npos;
             at = text.find(events, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count(plain.output), 18U);
    EXPECT_EQ(count(report.output), 20U);
    const std::size_t first = plain.output.find(events);
    // Takes the events alone, from the first to the end of the calendar, because the header
    // differs: it carries the parish's name. Equal bytes at the start of the parish's events show
    // that the eighteen are unchanged and that its own two come after them.
    const std::string rows = plain.output.substr(first, plain.output.find("END:VCALENDAR") - first);
    EXPECT_EQ(report.output.substr(report.output.find(events), rows.size()), rows);
}

TEST(ProperFile, AFileTheCommandsCannotUseIsRefused) {
    const std::string bad = test_file("bad-kind.toml", [] {
        std::string text = PARISH;
        // The 17 characters are the kind with both its quotes. The message expected below has the
        // kind at 8:8, so a line added above it in the example file changes that place.
        return text.replace(text.find("\"title_of_church\""), 17, "\"titular\"");
    }());
    // The suffix makes a path beside a file that was written, so the folder exists and the file
    // alone is missing.
    const std::string missing = test_file("gone.toml", "") + ".not-there";
    struct case_t {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string kinds =
        "kind 'titular' is not a kind: title_of_church, dedication_of_church, patron_of_place, "
        "patron_of_diocese, dedication_of_cathedral, patron_of_region, memorial or "
        "optional_memorial";
    for (const std::string program : {"orvantide-day", "orvantide-ics"}) {
        // The table is built for each program because the messages start with the program's name,
        // and the last one repeats it in its advice.
        const case_t cases[] = {
            {{"--proper=" + bad, "2027"}, program + ": " + bad + ":8:8: " + kinds},
            {{"--proper=" + missing, "2027"},
             program + ": cannot read " + missing + ": No such file or directory"},
            {{"2027", "--proper="},
             program + ": --proper needs a file (see " + program + " --help)"},
        };
        for (const auto& [arguments, message] : cases) {
            const auto result = run(program, arguments);
            // A file or option that cannot be used gives status 2, apart from the 1 expected of a
            // failed stream. Standard output must stay empty, even where a good year comes before
            // the bad option.
            EXPECT_EQ(result.exit_status, 2) << program << " " << arguments[0];
            EXPECT_EQ(result.output, "") << program << " " << arguments[0];
            EXPECT_EQ(result.errors, as_written(message + "\n")) << program << " " << arguments[0];
        }
    }
}

} // namespace
} // namespace orvantide
