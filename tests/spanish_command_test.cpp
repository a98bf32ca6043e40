// Both commands in Spanish, as a Spanish bulletin's editor runs them: a few
// days' text in full, the feed with the same events as the English one, its
// lines marked LANGUAGE=es and folded whole, and the languages there are not.
#include "program_expectations.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvantide {
namespace {

using testing::as_written;
using testing::run_program;

// Runs the two programs, orvantide-day and orvantide-ics, with Spanish asked for, and compares
// their exit status, output and errors with texts written out here or with an English run of the
// same request. Every test goes through one helper, which sets SOURCE_DATE_EPOCH to 0 so that a
// time stamp taken from it cannot differ between two runs. The day texts are compared whole, while
// the feed is split into lines, checked line by line, then unfolded to look for complete content
// lines. The tests share no state and can run in any order.
testing::program_result run(const std::string& program, std::vector<std::string> arguments) {
    return run_program({.program = program,
                        .arguments = std::move(arguments),
                        .environment = {"SOURCE_DATE_EPOCH=0"}});
}

TEST(SpanishCommands, DaysAreToldInSpanish) {
    // The region in es-US is accepted and gives the same language as plain es, which the second
    // run below uses.
    const auto told = run("orvantide-day",
                          {"--lang=es-US", "2025-06-29", "2027-03-17", "2025-11-02", "2027-11-25"});
    EXPECT_EQ(told.exit_status, 0);
    // One blank line stands between days and none after the last. The weekday cycle is left out in
    // Lent, so 2027-03-17 names only the Sunday cycle: 2027 leaves 2 when divided by 3, which is
    // B, as 2025 leaves 0 and is C.
    EXPECT_EQ(told.output, as_written("2025-06-29 domingo\n"
                                      "San Pedro y San Pablo, apóstoles\n"
                                      "Rango: solemnidad\n"
                                      "Color: rojo\n"
                                      "Día de precepto (domingo)\n"
                                      "Domingo XIII del Tiempo Ordinario\n"
                                      "Lecturas: ciclo dominical C, ciclo ferial I\n"
                                      "\n"
                                      "2027-03-17 miércoles\n"
                                      "Miércoles de la V semana de Cuaresma\n"
                                      "Rango: feria\n"
                                      "Color: morado\n"
                                      "Conmemoraciones: San Patricio, obispo\n"
                                      "Cuaresma, semana 5\n"
                                      "Lecturas: ciclo dominical B\n"
                                      "\n"
                                      "2025-11-02 domingo\n"
                                      "La Conmemoración de Todos los Fieles Difuntos\n"
                                      "Rango: solemnidad\n"
                                      "Color: morado\n"
                                      "Día de precepto (domingo)\n"
                                      "Domingo XXXI del Tiempo Ordinario\n"
                                      "Lecturas: ciclo dominical C, ciclo ferial I\n"
                                      "\n"
                                      "2027-11-25 jueves\n"
                                      "Jueves de la XXXIV semana del Tiempo Ordinario\n"
                                      "Rango: feria\n"
                                      "Color: verde\n"
                                      "Memorias opcionales: Santa Catalina de Alejandría, virgen "
                                      "y mártir\n"
                                      "Misas propias: Día de Acción de Gracias\n"
                                      "Tiempo Ordinario, semana 34\n"
                                      "Lecturas: ciclo dominical B, ciclo ferial I\n"));
    // A feast of the report kept elsewhere, a day without a colour.
    const auto more = run("orvantide-day", {"--lang=es", "2008-03-19", "2027-03-27"});
    // The report's own feast name, St. Joseph, stays in English inside the Spanish line. The
    // Triduum's line carries no week number, unlike Lent's.
    EXPECT_EQ(more.output, as_written("2008-03-19 miércoles\n"
                                      "Miércoles Santo\n"
                                      "Rango: feria\n"
                                      "Color: morado\n"
                                      "Cuaresma, semana 6\n"
                                      "Lecturas: ciclo dominical A\n"
                                      "Fiestas del informe: St. Joseph (fecha del informe; se "
                                      "celebra el 15 de marzo)\n"
                                      "\n"
                                      "2027-03-27 sábado\n"
                                      "Sábado Santo\n"
                                      "Rango: Triduo Pascual\n"
                                      "Color: ninguno, no hay misa durante el día\n"
                                      "Triduo Pascual\n"
                                      "Lecturas: ciclo dominical B\n"));
    // In JSON the titles change, and nothing else.
    const auto english = run("orvantide-day", {"--json", "2027-03-21"});
    const auto spanish = run("orvantide-day", {"--json", "--lang=es", "2027-03-21"});
    std::string expected = english.output;
    for (const auto& [from, to] :
         {std::pair{std::string("\"Palm Sunday of the Passion of the Lord\""),
                    std::string("\"Domingo de Ramos de la Pasión del Señor\"")}}) {
        // Each search starts again from the beginning, which ends only because the Spanish title
        // does not contain the English one. The quotes are part of the search, so only a whole
        // JSON string is replaced.
        for (std::size_t at; (at = expected.find(from)) != std::string::npos;) {
            expected.replace(at, from.size(), to);
        }
    }
    EXPECT_EQ(spanish.output, expected);
}

TEST(SpanishCommands, TheFeedHasTheSameEventsInSpanish) {
    const std::vector<std::string> asked = {"--celebrations=memorials", "--sundays", "2025-2035"};
    auto spanish_arguments = asked;
    // Only the copy gets the language, so both runs ask for the same years and options.
    spanish_arguments.insert(spanish_arguments.begin(), "--lang=es");
    const auto english = run("orvantide-ics", asked);
    const auto spanish = run("orvantide-ics", spanish_arguments);
    ASSERT_EQ(spanish.exit_status, 0);
    // Lines ending CR LF of at most 75 octets, a fold never inside a UTF-8
    // sequence; the events' UIDs and days as the English file's.
    const auto lines_of = [](const std::string& text) {
        std::vector<std::string> lines;
        // The two octets of the line end are skipped and not kept: "A\r\nB\r\n" has its ends at 1
        // and 4, so start goes 0, 3, 6 and the lines are "A" and "B".
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    };
    std::vector<std::string> english_ids;
    for (const std::string& line : lines_of(english.output)) {
        // DTSTART is matched without a colon, so a line with parameters after the name counts too.
        if (line.starts_with("UID:") || line.starts_with("DTSTART")) {
            english_ids.push_back(line);
        }
    }
    std::vector<std::string> spanish_ids;
    std::size_t summaries = 0;
    for (const std::string& line : lines_of(spanish.output)) {
        // The size leaves out CR LF but counts the space that opens a folded line.
        ASSERT_LE(line.size(), 75U) << line;
        if (line.starts_with(" ")) {
            ASSERT_GT(line.size(), 1U);
            // The octet after the fold's space must not be a UTF-8 continuation, whose top two
            // bits are 10. For "í", C3 AD, a fold between the two would put AD here, and AD & C0
            // is 80; C3 & C0 is C0 and passes.
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0U, 0x80U) << line;
        }
        if (line.starts_with("UID:") || line.starts_with("DTSTART")) {
            spanish_ids.push_back(line);
        }
        EXPECT_FALSE(line.starts_with("SUMMARY:")) << line;
        summaries += line.starts_with("SUMMARY;LANGUAGE=es:") ? 1 : 0;
    }
    // Comparing the lists in file order also catches an event that is moved, missing or doubled.
    EXPECT_EQ(spanish_ids, english_ids);
    // An event gives two entries, its UID and its DTSTART, but one summary: 10 events make 20
    // entries and 10 summaries.
    EXPECT_EQ(summaries * 2, spanish_ids.size());
    // The content lines, unfolded.
    std::string unfolded = spanish.output;
    // Takes out CR LF and the one space that marks the fold; a second space would belong to the
    // text and stays.
    for (std::size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;) {
        unfolded.erase(at, 3);
    }
    for (const std::string line :
         {"NAME;LANGUAGE=es:Fiestas movibles\\, solemnidades\\, fiestas y memorias (Estados "
          "Unidos)",
          "SUMMARY;LANGUAGE=es:Domingo III de Cuaresma (ciclo A)",
          "SUMMARY;LANGUAGE=es:San Pedro y San Pablo\\, apóstoles",
          "CATEGORIES;LANGUAGE=es:Día de precepto",
          "DESCRIPTION;LANGUAGE=es:Con el Domingo I de Adviento comienza el ciclo A."}) {
        // The line ends on both sides make this match a whole content line, not the beginning of a
        // longer one.
        EXPECT_NE(unfolded.find("\r\n" + line + "\r\n"), std::string::npos) << line;
    }
}

TEST(SpanishCommands, OtherLanguagesAreRefused) {
    for (const std::string program : {"orvantide-day", "orvantide-ics"}) {
        // The first pair is spelled out because it gives the list its element type; the braced
        // ones after it are converted to that.
        for (const auto& [argument, message] :
             {std::pair{std::string("--lang=fr"),
                        std::string("'fr' is not a language for --lang: en or es")},
              {"--lang=", "--lang needs en or es"},
              {"--lang=es-", "'es-' is not a language for --lang: en or es"}}) {
            // A year is asked for as well, so the empty output shows that the language is refused
            // before anything is written.
            const auto result = run(program, {argument, "2027"});
            EXPECT_EQ(result.exit_status, 2) << program << argument;
            EXPECT_EQ(result.output, "") << program << argument;
            EXPECT_EQ(result.errors,
                      as_written(program + ": " + message + " (see " + program + " --help)\n"))
                << program << argument;
        }
    }
}

} // namespace
} // namespace orvantide
