// The words a day is told in, in Spanish: a table of their own, so that a
// program that tells days in English only carries none of Spanish.
#include "day_report/day_text.hpp"

namespace orvantide::day_text {

// As the US Spanish books say them (see spanish.hpp).
const day_words SPANISH_WORDS{spanish_title,
                              spanish_sunday_name,
                              spanish_span_title,
                              SPANISH_WEEKDAY_NAMES,
                              SPANISH_MONTH_NAMES,
                              SPANISH_SEASON_NAMES,
                              SPANISH_RANK_NAMES,
                              SPANISH_COLOR_NAMES,
                              "Rango: ",
                              "Color: ",
                              "ninguno, no hay misa durante el día",
                              "Día de precepto\n",
                              "Día de precepto (domingo)\n",
                              "Misas propias: ",
                              "Conmemoraciones: ",
                              "Memorias opcionales: ",
                              "Lecturas: ciclo dominical ",
                              ", ciclo ferial ",
                              "Fiestas del informe: ",
                              " (fecha del informe; ",
                              "se celebra el ",
                              " de ",
                              "opcional este año)",
                              "no se celebra este año)",
                              ", semana ",
                              ", Miércoles de Ceniza",
                              ", después de Ceniza",
                              NO_CELEBRATIONS_NOTE_ES,
                              UNNAMED_SUNDAYS_NOTE_ES};

} // namespace orvantide::day_text
