// The calendar in Spanish: titles written out here for each kind of day
// (the Proper of Time's across the seasons, the solemnities and feasts of
// the Lord, the proper of the United States, saints with "San", "Santa" and
// "Santo", a Beato and a Beata, eras whose title changed), as the day gives
// them; and the languages' tags.
#include "orvantide/feasts/liturgical_day.hpp"
#include "orvantide/feasts/spanish.hpp"

#include <gtest/gtest.h>
#include <string_view>

namespace orvantide {
namespace {

TEST(Spanish, EachKindOfDayHasItsTitle) {
    struct case_t {
        int year, month, day;
        std::string_view title; // of the celebration kept
    };
    constexpr case_t CASES[] = {
        // The Proper of Time, season by season.
        {2027, 1, 1, "Santa María, Madre de Dios"},
        {2027, 1, 2,
         "San Basilio Magno y San Gregorio Nacianceno, obispos y doctores de la Iglesia"},
        {2026, 1, 3, "3 de enero"},
        {2027, 1, 3, "La Epifanía del Señor"},
        {2027, 1, 5, "San Juan Neumann, obispo"},
        {2027, 1, 8, "Viernes después de la Epifanía"},
        {2027, 1, 10, "El Bautismo del Señor"},
        {2027, 1, 11, "Lunes de la I semana del Tiempo Ordinario"},
        {2027, 1, 17, "Domingo II del Tiempo Ordinario"},
        {2027, 2, 10, "Miércoles de Ceniza"},
        {2027, 2, 11, "Jueves después de Ceniza"},
        {2027, 2, 14, "Domingo I de Cuaresma"},
        {2027, 3, 3, "Miércoles de la III semana de Cuaresma"},
        {2027, 3, 21, "Domingo de Ramos de la Pasión del Señor"},
        {2027, 3, 22, "Lunes Santo"},
        {2027, 3, 25, "Jueves Santo"},
        {2027, 3, 26, "Viernes Santo de la Pasión del Señor"},
        {2027, 3, 27, "Sábado Santo"},
        {2027, 3, 28, "Domingo de Pascua de la Resurrección del Señor"},
        {2027, 3, 30, "Martes de la Octava de Pascua"},
        {2027, 4, 4, "Domingo II de Pascua (o de la Divina Misericordia)"},
        {2027, 4, 13, "Martes de la III semana de Pascua"},
        {2027, 5, 2, "Domingo VI de Pascua"},
        {2027, 5, 6, "La Ascensión del Señor"},
        {2027, 5, 16, "Domingo de Pentecostés"},
        {2027, 5, 17, "La Bienaventurada Virgen María, Madre de la Iglesia"},
        {2027, 5, 23, "La Santísima Trinidad"},
        {2027, 5, 30, "El Santísimo Cuerpo y Sangre de Cristo"},
        {2027, 6, 4, "El Sagrado Corazón de Jesús"},
        {2027, 7, 20, "Martes de la XVI semana del Tiempo Ordinario"},
        {2027, 11, 21, "Nuestro Señor Jesucristo, Rey del Universo"},
        {2027, 11, 28, "Domingo I de Adviento"},
        {2027, 12, 7, "San Ambrosio, obispo y doctor de la Iglesia"},
        {2027, 12, 6, "Lunes de la II semana de Adviento"},
        {2027, 12, 12, "Domingo III de Adviento"},
        {2027, 12, 17, "17 de diciembre"},
        {2027, 12, 25, "La Natividad del Señor"},
        {2027, 12, 26, "La Sagrada Familia de Jesús, María y José"},
        {2027, 12, 30, "Sexto día de la Octava de Navidad"},
        {2027, 12, 28, "Los Santos Inocentes, mártires"},
        // The Lord's, Mary's and the saints' with "San", "Santa" and "Santo".
        {2027, 2, 2, "La Presentación del Señor"},
        {2027, 8, 6, "La Transfiguración del Señor"},
        {2027, 3, 19, "San José, esposo de la Santísima Virgen María"},
        {2027, 8, 15, "La Asunción de la Santísima Virgen María"},
        {2027, 12, 8, "La Inmaculada Concepción de la Santísima Virgen María"},
        {2027, 1, 21, "Santa Inés, virgen y mártir"},
        {2027, 1, 28, "Santo Tomás de Aquino, presbítero y doctor de la Iglesia"},
        {2027, 8, 4, "San Juan María Vianney, presbítero"},
        {2027, 11, 2, "La Conmemoración de Todos los Fieles Difuntos"},
        {2027, 7, 3, "Santo Tomás, apóstol"},
        {2027, 7, 26, "San Joaquín y Santa Ana, padres de la Santísima Virgen María"},
        // The proper of the United States, and the titles of its eras.
        {2027, 1, 4, "Santa Isabel Ana Seton, religiosa"},
        {2027, 1, 22, "Día de Oración por la Protección Legal de los Niños no Nacidos"},
        {2010, 1, 22, "Día de Penitencia por las Violaciones a la Dignidad de la Persona Humana"},
        {2027, 7, 14, "Santa Kateri Tekakwitha, virgen"},
        {2012, 7, 14, "Beata Kateri Tekakwitha, virgen"},
        {2027, 9, 9, "San Pedro Claver, presbítero"},
        {2027, 10, 19,
         "San Juan de Brébeuf y San Isaac Jogues, presbíteros, y compañeros, "
         "mártires"},
        {2027, 11, 13, "Santa Francisca Javier Cabrini, virgen"},
        {2027, 12, 11, "Sábado de la II semana de Adviento"},
        {2026, 12, 12, "Nuestra Señora de Guadalupe"},
    };
    for (const auto& [year, month, day, title] : CASES) {
        const liturgical_day told = day_of(year, month, day);
        EXPECT_EQ(spanish_title(told.celebration.key.view(), year).view(), title)
            << year << "-" << month << "-" << day << " " << told.celebration.key.view();
    }
    // Offered: a Beato's and a Beata's, and the Saturday of Mary.
    EXPECT_EQ(spanish_title("junipero_serra", 2015).view(), "Beato Junípero Serra, presbítero");
    EXPECT_EQ(spanish_title("junipero_serra", 2016).view(), "San Junípero Serra, presbítero");
    EXPECT_EQ(spanish_title("marie_rose_durocher", 2027).view(),
              "Beata María Rosa Durocher, virgen");
    EXPECT_EQ(spanish_title("blessed_virgin_mary_on_saturday", 2027).view(),
              "Memoria de Santa María Virgen en sábado");
    // A key no calendar has: none, so a parish's own title stays its own.
    EXPECT_EQ(spanish_title("title_of_the_church", 2027).size, 0U);
}

// A day of the Proper of Time's spans has one Spanish title, whether it is
// put together from the day's numbers (as the commands do) or read from its
// key (as Python does).
TEST(Spanish, ADaysTitleIsTheSameFromItsNumbersAndItsKey) {
    for (const int year : {2025, 2026, 2027, 2028}) {
        for_each_civil_date(year, [&](int month, int day) {
            const liturgical_day told = day_of(year, month, day);
            const celebration& kept = told.celebration;
            if (kept.time_span != 0) {
                EXPECT_EQ(spanish_span_title(kept.time_span - 1, static_cast<int>(told.weekday),
                                             told.week, day)
                              .view(),
                          spanish_title(kept.key.view(), year).view())
                    << kept.key.view();
            }
            return true;
        });
    }
}

TEST(Spanish, TheSundaysAreNamedAsTheirDays) {
    for (const auto& [date, name] :
         {std::pair{year_month_day{2027, 3, 7}, "Domingo IV de Cuaresma"},
          {{2027, 10, 3}, "Domingo XXVII del Tiempo Ordinario"},
          {{2027, 5, 9}, "Domingo VII de Pascua"},
          {{2027, 5, 16}, "Domingo de Pentecostés"},
          {{2027, 12, 5}, "Domingo II de Adviento"},
          {{2027, 4, 4}, "Domingo II de Pascua (o de la Divina Misericordia)"}}) {
        const liturgical_day told = day_of(date.year, date.month, date.day);
        EXPECT_EQ(spanish_sunday_name(told.sunday, date.year).view(), name) << told.sunday;
    }
}

TEST(Spanish, LanguagesAreReadFromTheirTags) {
    for (const auto& [tag, found] : {std::pair{"es", 1},
                                     {"es-US", 1},
                                     {"es-MX", 1},
                                     {"ES", 1},
                                     {"es_419", 1},
                                     {"en", 0},
                                     {"en-US", 0},
                                     {"fr", -1},
                                     {"", -1},
                                     {"es-", -1},
                                     {"esp", -1},
                                     {"e", -1}}) {
        EXPECT_EQ(language_of_tag(tag), found) << tag;
    }
}

} // namespace
} // namespace orvantide
