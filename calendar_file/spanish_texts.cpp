// The calendar file's texts in Spanish: a table of its own, so that a
// program writing English files carries none of Spanish.
#include "calendar_file/icalendar.hpp"

namespace orvantide::calendar_file {

namespace {
// The question mark holds the place of the cycle's letter and is found by searching for the first
// one, so a reworded sentence must keep it as its only question mark. Here it stands at octet 47,
// counted from 0.
constexpr std::string_view ADVENT_DESCRIPTION_ES =
    "Con el Domingo I de Adviento comienza el ciclo ?.";
} // namespace

// The values are matched to the members of calendar_texts by position, so their order must follow
// the struct. Both lists of four go by the number of celebrations_in_file: 0 for none, then
// solemnities, feasts and memorials.
const calendar_texts SPANISH_CALENDAR_TEXTS{
    spanish_title,
    spanish_sunday_name,
    {
        "Fiestas movibles (Estados Unidos)",
        "Fiestas movibles y solemnidades (Estados Unidos)",
        "Fiestas movibles, solemnidades y fiestas (Estados Unidos)",
        "Fiestas movibles, solemnidades, fiestas y memorias (Estados Unidos)",
    },
    {
        "Las fiestas movibles del calendario católico romano tal como se celebran en los "
        "Estados Unidos.",
        "Las fiestas movibles y las solemnidades del calendario católico romano tal como se "
        "celebran en los Estados Unidos, cada una el día en que se celebra.",
        "Las fiestas movibles, las solemnidades y las fiestas del calendario católico romano "
        "tal como se celebran en los Estados Unidos, cada una el día en que se celebra.",
        "Las fiestas movibles, las solemnidades, las fiestas y las memorias obligatorias del "
        "calendario católico romano tal como se celebran en los Estados Unidos, cada una el día "
        "en que se celebra.",
    },
    "NAME;LANGUAGE=es",
    "SUMMARY;LANGUAGE=es",
    "DESCRIPTION;LANGUAGE=es",
    "CATEGORIES;LANGUAGE=es",
    "Día de precepto",
    ADVENT_DESCRIPTION_ES,
    ADVENT_DESCRIPTION_ES.find('?'),
    " (ciclo ",
};

} // namespace orvantide::calendar_file
