// The calendar in Spanish, as the Misal Romano for the dioceses of the
// United States gives it: every celebration's title by its key, the Proper
// of Time's titles put together from its keys, the Sundays' names, and the
// words a day is told in. A language is a table of titles by key: a key of
// the calendars with no Spanish title does not compile.
// Header-only and constexpr; nothing here allocates, throws or does I/O.
//
// Conventions (from our knowledge of the US Spanish books, not checked
// against a printed copy): the Sundays and weeks in roman numerals
// ("Domingo III de Cuaresma", "Lunes de la II semana de Adviento"), as the
// Leccionario and the Misal for the United States print them; ranks and
// obligation as the USCCB's Spanish calendar says them ("memoria
// obligatoria", "memoria opcional", "día de precepto").
#pragma once

#include "celebrations.hpp"
#include "precedence.hpp"
#include "proper_of_time.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace orvantide {

// The languages a day is told in, with their BCP 47 tags.
enum class language { english, spanish };
// The place of a tag is the value of its enumerator: english is 0 and "en" is first, spanish is 1
// and "es" second. language_of_tag hands back this place, so a language added to the enum needs
// its tag at the matching place here, in lower case.
inline constexpr std::array<std::string_view, 2> LANGUAGE_TAGS{"en", "es"};

// The language of a BCP 47 tag: its primary subtag, whatever its case and
// region ("es", "es-US", "ES_mx" are Spanish), or -1 for none known.
[[nodiscard]] constexpr int language_of_tag(std::string_view tag) noexcept {
    // Either separator ends the primary subtag; with none in the tag, end is npos and the whole
    // tag is the primary subtag.
    const std::size_t end = tag.find_first_of("-_");
    // Put together from pointer and length, since substr is a call that can throw and this
    // function is noexcept. An empty tag gives an empty view here, which matches no known tag and
    // ends in -1.
    const std::string_view primary{tag.data(), end == std::string_view::npos ? tag.size() : end};
    for (std::size_t i = 0; i < LANGUAGE_TAGS.size(); ++i) {
        const std::string_view known = LANGUAGE_TAGS[i];
        // The lengths are compared first, which keeps primary[c] below within its bounds and turns
        // away "e" and "esp" before a letter is read.
        bool same = primary.size() == known.size();
        for (std::size_t c = 0; same && c < known.size(); ++c) {
            // Folds ASCII capitals by hand, so the result depends on no locale and can be had at
            // compile time. The known tag is not folded, which is why LANGUAGE_TAGS has to stay in
            // lower case.
            const char lower = primary[c] >= 'A' && primary[c] <= 'Z'
                                   ? static_cast<char>(primary[c] - 'A' + 'a')
                                   : primary[c];
            same = lower == known[c];
        }
        // A separator has to be followed by something. For "es-", end is 2 and end + 1 is 3, which
        // is not below the size 3, so the tag is refused; for "es-US" 3 is below 5 and it passes.
        // What stands after the separator is not looked at further.
        if (same && (end == std::string_view::npos || end + 1 < tag.size())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
// Pins the four ways out: a region ignored, capitals folded, a separator with nothing after it,
// and a language that is not in the table.
static_assert(language_of_tag("es-US") == 1 && language_of_tag("EN") == 0 &&
              language_of_tag("es-") == -1 && language_of_tag("fr") == -1);

// A title in another language, of a key from a first year on (where a
// canonization or decree changed the title, each era has its own).
struct title_record {
    // Several records may share a key, one for each era; they are told apart by first_year alone.
    std::string_view key;
    std::string_view title;
    // The default lets a table row of two fields hold from the first year on. There is no last
    // year: a record stands until one of the same key with a later first_year takes over, as
    // "junipero_serra" does in 2016 after 1989.
    int first_year = FIRST_CELEBRATION_YEAR;
};

namespace detail::spanish_words {
// clang-format off
inline constexpr title_record SPANISH_TITLES[] = {
    // The Proper of Time's named days.
    {"mary_mother_of_god", "Santa María, Madre de Dios"},
    {"epiphany_of_the_lord", "La Epifanía del Señor"},
    {"baptism_of_the_lord", "El Bautismo del Señor"},
    {"ash_wednesday", "Miércoles de Ceniza"},
    {"palm_sunday", "Domingo de Ramos de la Pasión del Señor"},
    {"holy_thursday", "Jueves Santo"},
    {"good_friday", "Viernes Santo de la Pasión del Señor"},
    {"holy_saturday", "Sábado Santo"},
    {"easter_sunday", "Domingo de Pascua de la Resurrección del Señor"},
    {"ascension_of_the_lord", "La Ascensión del Señor"},
    {"pentecost_sunday", "Domingo de Pentecostés"},
    {"most_holy_trinity", "La Santísima Trinidad"},
    {"most_holy_body_and_blood_of_christ", "El Santísimo Cuerpo y Sangre de Cristo"},
    {"christ_the_king", "Nuestro Señor Jesucristo, Rey del Universo"},
    {"advent_1_sunday", "Domingo I de Adviento"},
    {"nativity_of_the_lord", "La Natividad del Señor"},
    {"holy_family", "La Sagrada Familia de Jesús, María y José"},
    {"blessed_virgin_mary_on_saturday", "Memoria de Santa María Virgen en sábado"},
    // January
    {"basil_and_gregory_nazianzen", "San Basilio Magno y San Gregorio Nacianceno, obispos y doctores de la Iglesia"},
    {"most_holy_name_of_jesus", "El Santísimo Nombre de Jesús"},
    {"raymond_of_penyafort", "San Raimundo de Peñafort, presbítero"},
    {"hilary", "San Hilario, obispo y doctor de la Iglesia"},
    {"anthony_abbot", "San Antonio, abad"},
    {"fabian", "San Fabián, papa y mártir"},
    {"sebastian", "San Sebastián, mártir"},
    {"agnes", "Santa Inés, virgen y mártir"},
    {"vincent_deacon", "San Vicente, diácono y mártir"},
    {"francis_de_sales", "San Francisco de Sales, obispo y doctor de la Iglesia"},
    {"conversion_of_paul", "La Conversión de San Pablo, apóstol"},
    {"timothy_and_titus", "San Timoteo y San Tito, obispos"},
    {"angela_merici", "Santa Ángela Merici, virgen"},
    {"thomas_aquinas", "Santo Tomás de Aquino, presbítero y doctor de la Iglesia"},
    {"john_bosco", "San Juan Bosco, presbítero"},
    // February
    {"presentation_of_the_lord", "La Presentación del Señor"},
    {"blaise", "San Blas, obispo y mártir"},
    {"ansgar", "San Óscar, obispo"},
    {"agatha", "Santa Águeda, virgen y mártir"},
    {"paul_miki_and_companions", "San Pablo Miki y compañeros, mártires"},
    {"jerome_emiliani", "San Jerónimo Emiliani"},
    {"josephine_bakhita", "Santa Josefina Bakhita, virgen"},
    {"scholastica", "Santa Escolástica, virgen"},
    {"our_lady_of_lourdes", "Nuestra Señora de Lourdes"},
    {"cyril_and_methodius", "San Cirilo, monje, y San Metodio, obispo"},
    {"seven_holy_founders_of_the_servites", "Los Siete Santos Fundadores de la Orden de los Siervos de la Virgen María"},
    {"peter_damian", "San Pedro Damián, obispo y doctor de la Iglesia"},
    {"chair_of_peter", "La Cátedra de San Pedro, apóstol"},
    {"polycarp", "San Policarpo, obispo y mártir"},
    {"gregory_of_narek", "San Gregorio de Narek, abad y doctor de la Iglesia"},
    // March
    {"casimir", "San Casimiro"},
    {"perpetua_and_felicity", "Santa Perpetua y Santa Felicidad, mártires"},
    {"john_of_god", "San Juan de Dios, religioso"},
    {"frances_of_rome", "Santa Francisca Romana, religiosa"},
    {"patrick", "San Patricio, obispo"},
    {"cyril_of_jerusalem", "San Cirilo de Jerusalén, obispo y doctor de la Iglesia"},
    {"joseph_spouse_of_mary", "San José, esposo de la Santísima Virgen María"},
    {"turibius_of_mogrovejo", "Santo Toribio de Mogrovejo, obispo"},
    {"annunciation_of_the_lord", "La Anunciación del Señor"},
    // April
    {"francis_of_paola", "San Francisco de Paula, ermitaño"},
    {"isidore_of_seville", "San Isidoro, obispo y doctor de la Iglesia"},
    {"vincent_ferrer", "San Vicente Ferrer, presbítero"},
    {"john_baptist_de_la_salle", "San Juan Bautista de La Salle, presbítero"},
    {"stanislaus", "San Estanislao, obispo y mártir"},
    {"martin_i", "San Martín I, papa y mártir"},
    {"anselm", "San Anselmo, obispo y doctor de la Iglesia"},
    {"george", "San Jorge, mártir"},
    {"adalbert", "San Adalberto, obispo y mártir"},
    {"fidelis_of_sigmaringen", "San Fidel de Sigmaringa, presbítero y mártir"},
    {"mark_evangelist", "San Marcos, evangelista"},
    {"peter_chanel", "San Pedro Chanel, presbítero y mártir"},
    {"louis_grignion_de_montfort", "San Luis María Grignion de Montfort, presbítero"},
    {"catherine_of_siena", "Santa Catalina de Siena, virgen y doctora de la Iglesia"},
    {"pius_v", "San Pío V, papa"},
    // May
    {"joseph_the_worker", "San José Obrero"},
    {"athanasius", "San Atanasio, obispo y doctor de la Iglesia"},
    {"philip_and_james_apostles", "San Felipe y Santiago, apóstoles"},
    {"john_of_avila", "San Juan de Ávila, presbítero y doctor de la Iglesia"},
    {"nereus_and_achilleus", "San Nereo y San Aquiles, mártires"},
    {"pancras", "San Pancracio, mártir"},
    {"our_lady_of_fatima", "Nuestra Señora de Fátima"},
    {"matthias_apostle", "San Matías, apóstol"},
    {"john_i", "San Juan I, papa y mártir"},
    {"bernardine_of_siena", "San Bernardino de Siena, presbítero"},
    {"christopher_magallanes_and_companions", "San Cristóbal Magallanes, presbítero, y compañeros, mártires"},
    {"rita_of_cascia", "Santa Rita de Casia, religiosa"},
    {"bede_the_venerable", "San Beda el Venerable, presbítero y doctor de la Iglesia"},
    {"gregory_vii", "San Gregorio VII, papa"},
    {"mary_magdalene_de_pazzi", "Santa María Magdalena de Pazzi, virgen"},
    {"philip_neri", "San Felipe Neri, presbítero"},
    {"augustine_of_canterbury", "San Agustín de Canterbury, obispo"},
    {"paul_vi", "San Pablo VI, papa"},
    {"visitation_of_mary", "La Visitación de la Santísima Virgen María"},
    {"mary_mother_of_the_church", "La Bienaventurada Virgen María, Madre de la Iglesia"},
    {"sacred_heart_of_jesus", "El Sagrado Corazón de Jesús"},
    {"immaculate_heart_of_mary", "El Inmaculado Corazón de la Santísima Virgen María"},
    // June
    {"justin", "San Justino, mártir"},
    {"marcellinus_and_peter", "San Marcelino y San Pedro, mártires"},
    {"charles_lwanga_and_companions", "San Carlos Lwanga y compañeros, mártires"},
    {"boniface", "San Bonifacio, obispo y mártir"},
    {"norbert", "San Norberto, obispo"},
    {"ephrem", "San Efrén, diácono y doctor de la Iglesia"},
    {"barnabas_apostle", "San Bernabé, apóstol"},
    {"anthony_of_padua", "San Antonio de Padua, presbítero y doctor de la Iglesia"},
    {"romuald", "San Romualdo, abad"},
    {"aloysius_gonzaga", "San Luis Gonzaga, religioso"},
    {"paulinus_of_nola", "San Paulino de Nola, obispo"},
    {"john_fisher_and_thomas_more", "San Juan Fisher, obispo, y Santo Tomás Moro, mártires"},
    {"nativity_of_john_the_baptist", "La Natividad de San Juan Bautista"},
    {"cyril_of_alexandria", "San Cirilo de Alejandría, obispo y doctor de la Iglesia"},
    {"irenaeus", "San Ireneo, obispo y mártir"},
    {"peter_and_paul_apostles", "San Pedro y San Pablo, apóstoles"},
    {"first_martyrs_of_rome", "Los Santos Protomártires de la Santa Iglesia Romana"},
    // July
    {"junipero_serra", "Beato Junípero Serra, presbítero", 1989},
    {"junipero_serra", "San Junípero Serra, presbítero", 2016},
    {"thomas_apostle", "Santo Tomás, apóstol"},
    {"independence_day", "Día de la Independencia"},
    {"elizabeth_of_portugal", "Santa Isabel de Portugal"},
    {"anthony_zaccaria", "San Antonio María Zaccaria, presbítero"},
    {"maria_goretti", "Santa María Goretti, virgen y mártir"},
    {"augustine_zhao_rong_and_companions", "San Agustín Zhao Rong, presbítero, y compañeros, mártires"},
    {"benedict", "San Benito, abad"},
    {"henry", "San Enrique"},
    {"kateri_tekakwitha", "Beata Kateri Tekakwitha, virgen", 1981},
    {"kateri_tekakwitha", "Santa Kateri Tekakwitha, virgen", 2013},
    {"camillus_de_lellis", "San Camilo de Lelis, presbítero"},
    {"bonaventure", "San Buenaventura, obispo y doctor de la Iglesia"},
    {"our_lady_of_mount_carmel", "Nuestra Señora del Carmen"},
    {"apollinaris", "San Apolinar, obispo y mártir"},
    {"lawrence_of_brindisi", "San Lorenzo de Brindis, presbítero y doctor de la Iglesia"},
    {"mary_magdalene", "Santa María Magdalena"},
    {"bridget", "Santa Brígida, religiosa"},
    {"sharbel_makhluf", "San Charbel Makhluf, presbítero"},
    {"james_apostle", "Santiago, apóstol"},
    {"joachim_and_anne", "San Joaquín y Santa Ana, padres de la Santísima Virgen María"},
    {"martha", "Santa Marta"},
    {"martha_mary_and_lazarus", "Santa Marta, Santa María y San Lázaro"},
    {"peter_chrysologus", "San Pedro Crisólogo, obispo y doctor de la Iglesia"},
    {"ignatius_of_loyola", "San Ignacio de Loyola, presbítero"},
    // August
    {"alphonsus_liguori", "San Alfonso María de Ligorio, obispo y doctor de la Iglesia"},
    {"eusebius_of_vercelli", "San Eusebio de Vercelli, obispo"},
    {"peter_julian_eymard", "San Pedro Julián Eymard, presbítero"},
    {"john_vianney", "San Juan María Vianney, presbítero"},
    {"dedication_of_saint_mary_major", "La Dedicación de la Basílica de Santa María la Mayor"},
    {"transfiguration_of_the_lord", "La Transfiguración del Señor"},
    {"sixtus_ii_and_companions", "San Sixto II, papa, y compañeros, mártires"},
    {"cajetan", "San Cayetano, presbítero"},
    {"dominic", "Santo Domingo, presbítero"},
    {"teresa_benedicta_of_the_cross", "Santa Teresa Benedicta de la Cruz, virgen y mártir"},
    {"lawrence_deacon", "San Lorenzo, diácono y mártir"},
    {"clare", "Santa Clara, virgen"},
    {"jane_frances_de_chantal", "Santa Juana Francisca de Chantal, religiosa"},
    {"pontian_and_hippolytus", "San Ponciano, papa, y San Hipólito, presbítero, mártires"},
    {"maximilian_kolbe", "San Maximiliano María Kolbe, presbítero y mártir"},
    {"assumption_of_mary", "La Asunción de la Santísima Virgen María"},
    {"stephen_of_hungary", "San Esteban de Hungría"},
    {"john_eudes", "San Juan Eudes, presbítero"},
    {"bernard", "San Bernardo, abad y doctor de la Iglesia"},
    {"pius_x", "San Pío X, papa"},
    {"queenship_of_mary", "Santa María Virgen, Reina"},
    {"rose_of_lima", "Santa Rosa de Lima, virgen"},
    {"bartholomew_apostle", "San Bartolomé, apóstol"},
    {"louis_of_france", "San Luis"},
    {"joseph_calasanz", "San José de Calasanz, presbítero"},
    {"monica", "Santa Mónica"},
    {"augustine", "San Agustín, obispo y doctor de la Iglesia"},
    {"passion_of_john_the_baptist", "El Martirio de San Juan Bautista"},
    // September
    {"gregory_the_great", "San Gregorio Magno, papa y doctor de la Iglesia"},
    {"teresa_of_calcutta", "Santa Teresa de Calcuta, virgen"},
    {"nativity_of_mary", "La Natividad de la Santísima Virgen María"},
    {"peter_claver", "San Pedro Claver, presbítero"},
    {"most_holy_name_of_mary", "El Santísimo Nombre de María"},
    {"john_chrysostom", "San Juan Crisóstomo, obispo y doctor de la Iglesia"},
    {"exaltation_of_the_holy_cross", "La Exaltación de la Santa Cruz"},
    {"our_lady_of_sorrows", "Nuestra Señora de los Dolores"},
    {"cornelius_and_cyprian", "San Cornelio, papa, y San Cipriano, obispo, mártires"},
    {"robert_bellarmine", "San Roberto Belarmino, obispo y doctor de la Iglesia"},
    {"hildegard_of_bingen", "Santa Hildegarda de Bingen, virgen y doctora de la Iglesia"},
    {"januarius", "San Jenaro, obispo y mártir"},
    {"andrew_kim_paul_chong_and_companions", "San Andrés Kim Taegon, presbítero, San Pablo Chong Hasang y compañeros, mártires"},
    {"matthew_apostle", "San Mateo, apóstol y evangelista"},
    {"pius_of_pietrelcina", "San Pío de Pietrelcina, presbítero"},
    {"cosmas_and_damian", "San Cosme y San Damián, mártires"},
    {"vincent_de_paul", "San Vicente de Paúl, presbítero"},
    {"wenceslaus", "San Wenceslao, mártir"},
    {"lawrence_ruiz_and_companions", "San Lorenzo Ruiz y compañeros, mártires"},
    {"michael_gabriel_and_raphael", "San Miguel, San Gabriel y San Rafael, arcángeles"},
    {"jerome", "San Jerónimo, presbítero y doctor de la Iglesia"},
    // October
    {"therese_of_the_child_jesus", "Santa Teresa del Niño Jesús, virgen y doctora de la Iglesia"},
    {"guardian_angels", "Los Santos Ángeles Custodios"},
    {"francis_of_assisi", "San Francisco de Asís"},
    {"faustina_kowalska", "Santa Faustina Kowalska, virgen"},
    {"bruno", "San Bruno, presbítero"},
    {"marie_rose_durocher", "Beata María Rosa Durocher, virgen"},
    {"our_lady_of_the_rosary", "Nuestra Señora del Rosario"},
    {"denis_and_companions", "San Dionisio, obispo, y compañeros, mártires"},
    {"john_leonardi", "San Juan Leonardi, presbítero"},
    {"john_xxiii", "San Juan XXIII, papa"},
    {"callistus_i", "San Calixto I, papa y mártir"},
    {"teresa_of_jesus", "Santa Teresa de Jesús, virgen y doctora de la Iglesia"},
    {"hedwig", "Santa Eduvigis, religiosa"},
    {"margaret_mary_alacoque", "Santa Margarita María Alacoque, virgen"},
    {"ignatius_of_antioch", "San Ignacio de Antioquía, obispo y mártir"},
    {"luke_evangelist", "San Lucas, evangelista"},
    {"john_de_brebeuf_isaac_jogues_and_companions", "San Juan de Brébeuf y San Isaac Jogues, presbíteros, y compañeros, mártires"},
    {"paul_of_the_cross", "San Pablo de la Cruz, presbítero"},
    {"john_paul_ii", "Beato Juan Pablo II, papa", 2012},
    {"john_paul_ii", "San Juan Pablo II, papa", 2014},
    {"john_of_capistrano", "San Juan de Capistrano, presbítero"},
    {"anthony_mary_claret", "San Antonio María Claret, obispo"},
    {"simon_and_jude_apostles", "San Simón y San Judas, apóstoles"},
    // November
    {"all_saints", "Todos los Santos"},
    {"all_souls", "La Conmemoración de Todos los Fieles Difuntos"},
    {"martin_de_porres", "San Martín de Porres, religioso"},
    {"charles_borromeo", "San Carlos Borromeo, obispo"},
    {"dedication_of_the_lateran_basilica", "La Dedicación de la Basílica de Letrán"},
    {"leo_the_great", "San León Magno, papa y doctor de la Iglesia"},
    {"martin_of_tours", "San Martín de Tours, obispo"},
    {"josaphat", "San Josafat, obispo y mártir"},
    {"frances_xavier_cabrini", "Santa Francisca Javier Cabrini, virgen"},
    {"albert_the_great", "San Alberto Magno, obispo y doctor de la Iglesia"},
    {"margaret_of_scotland", "Santa Margarita de Escocia"},
    {"gertrude", "Santa Gertrudis, virgen"},
    {"elizabeth_of_hungary", "Santa Isabel de Hungría, religiosa"},
    {"dedication_of_the_basilicas_of_peter_and_paul", "La Dedicación de las Basílicas de San Pedro y San Pablo, apóstoles"},
    {"rose_philippine_duchesne", "Santa Rosa Filipina Duchesne, virgen"},
    {"presentation_of_mary", "La Presentación de la Santísima Virgen María"},
    {"cecilia", "Santa Cecilia, virgen y mártir"},
    {"clement_i", "San Clemente I, papa y mártir"},
    {"columban", "San Columbano, abad"},
    {"miguel_agustin_pro", "Beato Miguel Agustín Pro, presbítero y mártir"},
    {"thanksgiving_day", "Día de Acción de Gracias"},
    {"andrew_dung_lac_and_companions", "San Andrés Dung-Lac, presbítero, y compañeros, mártires"},
    {"catherine_of_alexandria", "Santa Catalina de Alejandría, virgen y mártir"},
    {"andrew_apostle", "San Andrés, apóstol"},
    // December
    {"francis_xavier", "San Francisco Javier, presbítero"},
    {"john_damascene", "San Juan Damasceno, presbítero y doctor de la Iglesia"},
    {"nicholas", "San Nicolás, obispo"},
    {"ambrose", "San Ambrosio, obispo y doctor de la Iglesia"},
    {"immaculate_conception", "La Inmaculada Concepción de la Santísima Virgen María"},
    {"juan_diego", "San Juan Diego Cuauhtlatoatzin"},
    {"our_lady_of_loreto", "Nuestra Señora de Loreto"},
    {"damasus_i", "San Dámaso I, papa"},
    {"our_lady_of_guadalupe", "Nuestra Señora de Guadalupe"},
    {"lucy", "Santa Lucía, virgen y mártir"},
    {"john_of_the_cross", "San Juan de la Cruz, presbítero y doctor de la Iglesia"},
    {"peter_canisius", "San Pedro Canisio, presbítero y doctor de la Iglesia"},
    {"john_of_kanty", "San Juan de Kety, presbítero"},
    {"stephen_first_martyr", "San Esteban, protomártir"},
    {"john_apostle", "San Juan, apóstol y evangelista"},
    {"holy_innocents", "Los Santos Inocentes, mártires"},
    {"thomas_becket", "Santo Tomás Becket, obispo y mártir"},
    {"sylvester_i", "San Silvestre I, papa"},
    // The proper of the United States' own.
    {"elizabeth_ann_seton", "Santa Isabel Ana Seton, religiosa"},
    {"john_neumann", "San Juan Neumann, obispo"},
    {"andre_bessette", "San André Bessette, religioso"},
    {"day_of_prayer_for_unborn_children", "Día de Penitencia por las Violaciones a la Dignidad de la Persona Humana", 2003},
    {"day_of_prayer_for_unborn_children", "Día de Oración por la Protección Legal de los Niños no Nacidos", 2012},
    {"marianne_cope", "Santa Mariana Cope, virgen"},
    {"katharine_drexel", "Santa Catalina Drexel, virgen"},
    {"damien_de_veuster", "San Damián de Veuster, presbítero"},
    {"isidore_the_farmer", "San Isidro"},
};
// clang-format on
} // namespace detail::spanish_words

// A view of the array above under the same name, in the outer namespace. It keeps the array's
// order, so a place stored in SPANISH_BY_KEY, which is built from the array, is good for this span
// too.
inline constexpr std::span<const title_record> SPANISH_TITLES{
    detail::spanish_words::SPANISH_TITLES};

namespace detail {
// A key's hash (FNV-1a), and SPANISH_TITLES by it: each slot the place of
// a record and one, or 0 for none, a key's eras in its run of slots; room
// for four times the records, so that a run is short and a key no record
// has (a day of the Proper of Time's spans) meets an empty slot soon.
constexpr std::uint32_t key_hash(std::string_view key) noexcept {
    // The 32-bit FNV offset basis; the multiplier below is the FNV prime of the same width. An
    // empty key hashes to this value itself.
    std::uint32_t hash = 2166136261U;
    for (const char c : key) {
        // The byte is mixed in before the multiplication, which is what makes this FNV-1a and not
        // FNV-1. The cast keeps a byte above 0x7F from being sign-extended where char is signed,
        // and the product wraps modulo 2^32 as the hash is meant to.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return hash;
}
// A power of two, so the remainder taken below is the low 11 bits of the hash.
inline constexpr std::size_t SPANISH_SLOTS = 2048;
// Holds the table to 512 records, an era counting as one each. At least three quarters of the
// slots then stay empty, which is what ends the probing loops here and in spanish_title; the
// places also fit easily in 16 bits. A larger table of titles needs more slots.
static_assert(4 * std::size(spanish_words::SPANISH_TITLES) <= SPANISH_SLOTS);
// Filled by a lambda run at compile time, so a lookup costs no setup at run time and works inside
// the static assertions below.
inline constexpr auto SPANISH_BY_KEY = [] {
    // The braces zero every slot, and zero is the mark of an empty one.
    std::array<std::uint16_t, SPANISH_SLOTS> slots{};
    for (std::size_t i = 0; i < std::size(spanish_words::SPANISH_TITLES); ++i) {
        std::size_t at = key_hash(spanish_words::SPANISH_TITLES[i].key) % SPANISH_SLOTS;
        // Linear probing: a taken slot sends the record on to the next, from 2047 round to 0. As
        // no record is ever taken out, there is no empty slot between a key's first slot and any
        // of its records, and the lookup may stop at the first empty one. Two eras of a key start
        // from the same slot, though records of other keys can lie between them.
        while (slots[at] != 0) {
            at = (at + 1) % SPANISH_SLOTS;
        }
        // One is added so that the first record, place 0, is stored as 1 and is not taken for an
        // empty slot. The lookup takes the one off again.
        slots[at] = static_cast<std::uint16_t>(i + 1);
    }
    return slots;
}();
} // namespace detail

// The Proper of Time's other days in Spanish, span by span as TIME_SPANS
// has them: {Día} is the weekday's name, {N} the week in roman numerals,
// {d} the day of the month, {Octava} the day within the Octave of
// Christmas as an ordinal, {DomingoDePascua} the Sunday of Easter of the
// week's number; the other Sundays in roman numerals after "Domingo".
inline constexpr std::array<std::string_view, 15> SPANISH_SPAN_TITLES{
    "{Día} de la Octava de Pascua",
    "{DomingoDePascua}",
    "{Día} de la {N} semana de Pascua",
    "{Día} después de Ceniza",
    "Domingo {N} de Cuaresma",
    "{Día} Santo",
    "{Día} de la {N} semana de Cuaresma",
    "Domingo {N} de Adviento",
    "{d} de diciembre",
    "{Día} de la {N} semana de Adviento",
    "{Octava} día de la Octava de Navidad",
    "{d} de enero",
    "{Día} después de la Epifanía",
    "Domingo {N} del Tiempo Ordinario",
    "{Día} de la {N} semana del Tiempo Ordinario",
};
// Compares the counts alone. The two tables are read by the same place, so a pattern put in the
// wrong row still compiles unless an assertion further down happens to cover it: a span inserted
// or moved in TIME_SPANS needs the same change here.
static_assert(SPANISH_SPAN_TITLES.size() == TIME_SPANS.size());

// Read by the week of Easter, 1 to 7, with place 0 left empty so that no subtraction is needed.
// These are whole names and not a pattern with a numeral, because the first two weeks do not
// follow the form of the others.
inline constexpr std::array<std::string_view, 8> SPANISH_EASTER_SUNDAY_NAMES{
    "",
    "Domingo de Pascua de la Resurrección del Señor",
    "Domingo II de Pascua (o de la Divina Misericordia)",
    "Domingo III de Pascua",
    "Domingo IV de Pascua",
    "Domingo V de Pascua",
    "Domingo VI de Pascua",
    "Domingo VII de Pascua"};
// The length is what this checks; the order, week by week, has to be kept by hand.
static_assert(SPANISH_EASTER_SUNDAY_NAMES.size() == EASTER_SUNDAY_NAMES.size());
// Place 0 is Sunday, as in the weekday argument of spanish_span_title. They are in lower case, as
// Spanish writes them within a sentence; spanish_of raises the first letter when the name opens a
// title.
inline constexpr std::array<std::string_view, 7> SPANISH_WEEKDAY_NAMES{
    "domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
// Place 0 is empty, so a month counted from 1 is its own place: 1 is "enero" and 12 "diciembre".
inline constexpr std::array<std::string_view, 13> SPANISH_MONTH_NAMES{
    "",      "enero",  "febrero",    "marzo",   "abril",     "mayo",     "junio",
    "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
// The assertion below compares the number of names with SEASON_NAMES and not their order, so a
// season moved there has to be moved here as well.
inline constexpr std::array<std::string_view, 6> SPANISH_SEASON_NAMES{
    "Adviento", "Tiempo de Navidad", "Tiempo Ordinario",
    "Cuaresma", "Triduo Pascual",    "Tiempo de Pascua"};
static_assert(SPANISH_SEASON_NAMES.size() == SEASON_NAMES.size());
// Kept in step with RANK_NAMES by place; again the assertion checks the count alone. "Triduo
// Pascual" is a rank here and also a season in the table above, so the two tables cannot be told
// apart by their words.
inline constexpr std::array<std::string_view, 8> SPANISH_RANK_NAMES{
    "solemnidad", "fiesta", "memoria obligatoria", "memoria opcional", "conmemoración",
    "domingo",    "feria",  "Triduo Pascual"};
static_assert(SPANISH_RANK_NAMES.size() == RANK_NAMES.size());
// Place 0 is an empty name. The other places have to follow COLOR_KEYS, of which the assertion
// checks only the length.
inline constexpr std::array<std::string_view, 6> SPANISH_COLOR_NAMES{"",      "morado", "blanco",
                                                                     "verde", "rojo",   "rosa"};
static_assert(SPANISH_COLOR_NAMES.size() == COLOR_KEYS.size());

namespace detail {

// Capitalized: the first letter of a Spanish word of ASCII or of "á".."ú"
// and "ñ" (two bytes, the second 0xA1..0xBA shifted by 0x20).
constexpr void capitalize(celebration_text& text, std::size_t at) noexcept {
    // Reads the character at once, so `at` has to lie inside the text: spanish_of makes sure that
    // the text is not empty before it calls.
    char& first = text.chars[at];
    if (first >= 'a' && first <= 'z') {
        // ASCII letters change in place, "viernes" to "Viernes". A digit or a letter already
        // capital fits neither branch and is left as it is, which lets "{d} de enero" and
        // "{DomingoDePascua}" go through here unharmed.
        first = static_cast<char>(first - 'a' + 'A');
    } else if (static_cast<unsigned char>(first) == 0xC3 && at + 1 < text.size) {
        // 0xC3 is the first of the two UTF-8 bytes of these letters, and both cases share it, so
        // the second byte alone changes. The test on the size keeps this read within the text.
        char& second = text.chars[at + 1];
        // "é" is C3 A9 and "É" is C3 89: taking off 0x20 turns one into the other. The byte is not
        // tested for its case, so an accented first letter has to come in lower case. The length
        // of the text does not change.
        second = static_cast<char>(static_cast<unsigned char>(second) - 0x20);
    }
}

// A numeral's place is its value, with place 0 empty; the last, 34, is "XXXIV". A table instead of
// a conversion keeps spanish_of to a lookup and a bound.
inline constexpr std::array<std::string_view, 35> ROMAN_NUMERALS{
    "",      "I",      "II",   "III", "IV",   "V",     "VI",     "VII",  "VIII",
    "IX",    "X",      "XI",   "XII", "XIII", "XIV",   "XV",     "XVI",  "XVII",
    "XVIII", "XIX",    "XX",   "XXI", "XXII", "XXIII", "XXIV",   "XXV",  "XXVI",
    "XXVII", "XXVIII", "XXIX", "XXX", "XXXI", "XXXII", "XXXIII", "XXXIV"};
// The masculine forms as they stand before a noun, hence "primer" and "tercer" and not "primero"
// and "tercero": the pattern goes on with "día". Places 1 to 7 are the days from 25 to 31
// December.
inline constexpr std::array<std::string_view, 8> SPANISH_ORDINALS{
    "", "primer", "segundo", "tercer", "cuarto", "quinto", "sexto", "séptimo"};

// `pattern` put together with `values`.
constexpr celebration_text spanish_of(std::string_view pattern, const key_values& values) noexcept {
    // Starts empty and grows from left to right; the test for a capital below relies on its size
    // being 0 until something has been written.
    celebration_text text;
    // Each turn takes the plain text up to the next brace and the placeholder after it, then cuts
    // both off the front of the pattern. A pattern that ends in a placeholder, such as
    // "{DomingoDePascua}", leaves nothing and ends the loop here.
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        if (open == std::string_view::npos) {
            // With no placeholder left, the rest is copied as it stands, such as " semana de
            // Cuaresma" after the numeral.
            append(text, pattern);
            break;
        }
        append(text, std::string_view{pattern.data(), open});
        // Every brace opened in SPANISH_SPAN_TITLES is closed, and the arithmetic below counts on
        // it: a new pattern needs its closing brace.
        const std::size_t close = pattern.find('}', open);
        // The name between the braces, counted in bytes. In "{Día} Santo" open is 0 and close is
        // 5, as "í" takes two bytes, so the word is the 4 bytes of "Día", and it is compared as
        // bytes with the literals below.
        const std::string_view word{pattern.data() + open + 1, close - open - 1};
        // Taken after the plain text has gone in, so it is 0 only when the placeholder opens the
        // title.
        const std::size_t start = text.size;
        // A negative weekday stands for none and writes nothing. The upper end is not tested, so a
        // weekday has to be 6 at most. A word that matches no branch, or a value out of its bound,
        // likewise adds nothing and the rest of the title goes on.
        if (word == "Día" && values.weekday >= 0) {
            append(text, SPANISH_WEEKDAY_NAMES[slot(values.weekday)]);
        } else if (word == "N" && values.number < static_cast<int>(ROMAN_NUMERALS.size())) {
            // Weeks up to 34 have a numeral; a larger number leaves the place blank instead of
            // reading past the table.
            append(text, ROMAN_NUMERALS[slot(values.number)]);
        } else if (word == "d") {
            // The number itself in digits, here the day of the month: 17 gives "17 de diciembre".
            // It has no table to overrun and so no bound.
            append(text, values.number);
        } else if (word == "DomingoDePascua" &&
                   values.number < static_cast<int>(SPANISH_EASTER_SUNDAY_NAMES.size())) {
            // The whole title comes from the table, as this placeholder is all that its pattern
            // has.
            append(text, SPANISH_EASTER_SUNDAY_NAMES[slot(values.number)]);
        } else if (word == "Octava" && values.number < static_cast<int>(SPANISH_ORDINALS.size())) {
            // The number here is the day within the octave, already counted from 1, and not the
            // day of the month.
            append(text, SPANISH_ORDINALS[slot(values.number)]);
        }
        // A value is given its capital only where it opens the title: "viernes" becomes "Viernes"
        // in "{Día} de la {N} semana", while in "Domingo {N} de Cuaresma" the value starts at 8
        // and is left alone. The test on the size covers a value that wrote nothing, when there is
        // no first character to raise.
        if (start == 0 && text.size > 0) {
            capitalize(text, 0);
        }
        // Cuts past the closing brace, so the next search cannot find the same placeholder again.
        pattern.remove_prefix(close + 1);
    }
    return text;
}

} // namespace detail

// The Spanish title of the celebration of `key` in `year`: its record's, or
// the Proper of Time's put together from its key; empty for a key of
// neither (a proper calendar's own, which keeps its own title).
[[nodiscard]] constexpr celebration_text spanish_title(std::string_view key, int year) noexcept {
    // The key's record of the latest first year at or before the year, found
    // by its place (a constant expression under the sanitizers may not
    // compare an address of the table with none).
    int found = detail::NONE;
    // Walks the run of slots the key's hash leads to, in the same steps the table was filled with,
    // up to the first empty slot. All the eras of the key lie before that slot, so the walk cannot
    // stop at the first match: a later era may still follow.
    for (std::size_t at = detail::key_hash(key) % detail::SPANISH_SLOTS;
         detail::SPANISH_BY_KEY[at] != 0; at = (at + 1) % detail::SPANISH_SLOTS) {
        // Undoes the one added when the slot was filled.
        const int place = detail::SPANISH_BY_KEY[at] - 1;
        const title_record& record = SPANISH_TITLES[detail::slot(place)];
        // The key is compared in full, as other keys can share the run. For "junipero_serra" in
        // 2020, the record of 1989 is found and that of 2016 then replaces it; in 2000 the one of
        // 2016 is passed over and "Beato" stands; in 1988 neither counts. The result does not
        // depend on the order in which the eras are met.
        if (record.key == key && record.first_year <= year &&
            (found == detail::NONE ||
             record.first_year > SPANISH_TITLES[detail::slot(found)].first_year)) {
            found = place;
        }
    }
    // A record goes before the patterns, so a day with a title of its own keeps it even if its key
    // could also be read as a numbered Sunday or a weekday of a season.
    if (found != detail::NONE) {
        return detail::text_of(SPANISH_TITLES[detail::slot(found)].title);
    }
    // No record, so the key is tried against each span in the order of TIME_SPANS, and the first
    // that reads it gives the pattern at the same place. The year plays no part from here on.
    for (std::size_t i = 0; i < TIME_SPANS.size(); ++i) {
        // Made afresh for each span, so nothing that a failed reading may have left behind reaches
        // the next one.
        detail::key_values values;
        if (detail::read_key(key, TIME_SPANS[i].key, values)) {
            // "lent_3_friday" is read as weekday 5 and number 3, and the pattern "{Día} de la {N}
            // semana de Cuaresma" turns them into "Viernes de la III semana de Cuaresma".
            return detail::spanish_of(SPANISH_SPAN_TITLES[i], values);
        }
    }
    // An empty text is the answer for an unknown key, and also for a key whose records all begin
    // after the year. It is not an error, and the caller has to look for it.
    return {};
}

// The Spanish title of a day of the Proper of Time's span `span` (its place
// in TIME_SPANS, a celebration's time_span less one), of the weekday
// (0 = Sunday), week and day of the month it is put together from: as
// spanish_title gives it from the day's key, without reading the key.
[[nodiscard]] constexpr celebration_text spanish_span_title(int span, int weekday, int week,
                                                            int day_of_month) noexcept {
    // `span` counts from 0, so a celebration's time_span has to be lowered by one first; it is
    // used as a place without a test. The key is wanted for the words it is made of, not for its
    // text.
    const time_pattern& key = TIME_SPANS[detail::slot(span)].key;
    detail::key_values values;
    values.weekday = weekday;
    // key_values has a single number, which holds the week, the day of the month or the day of the
    // octave according to the span. The week goes in first and stays unless the key's pieces below
    // ask for another.
    values.number = week;
    for (std::size_t i = 0; i < key.count; ++i) {
        const time_word word = key.pieces[i].word;
        // A piece that is a day takes the day of the month, and one that is an octave day counts
        // from 25 December as 1, hence the 24: the 30th is 6, "sexto". Any other piece leaves the
        // number as it was, so their order in the key does not matter.
        values.number = word == time_word::day          ? day_of_month
                        : word == time_word::octave_day ? day_of_month - 24
                                                        : values.number;
    }
    // Values the pattern does not name are ignored, so a caller may pass the weekday, week and day
    // of any date without knowing which of them the span uses.
    return detail::spanish_of(SPANISH_SPAN_TITLES[detail::slot(span)], values);
}
// In the first, 6 gives "Sábado" and 12 "XII", and the day 1 is not used. In the second the week
// is -1, and is replaced by 30 - 24 = 6 before it is looked up; the weekday 2 has no placeholder
// in that pattern.
static_assert(spanish_span_title(14, 6, 12, 1) == "Sábado de la XII semana del Tiempo Ordinario" &&
              spanish_span_title(10, 2, -1, 30) == "Sexto día de la Octava de Navidad");

// The Spanish name of the Sunday the English `name` is (a liturgical_day's
// `sunday`): the Spanish title of that Sunday's key; empty for none.
[[nodiscard]] constexpr celebration_text spanish_sunday_name(std::string_view name,
                                                             int year) noexcept {
    struct named_sunday {
        std::string_view name;
        std::string_view key;
    };
    // The Sundays whose keys do not follow from a week's number. The last three come from the
    // numbered lists as well, so this table has to be searched first: the sixth Sunday of Lent
    // would otherwise be looked up as "lent_6_sunday" and not as "palm_sunday".
    constexpr named_sunday NAMED[] = {
        {NATIVITY_NAME, "nativity_of_the_lord"},
        {MOTHER_OF_GOD_NAME, "mary_mother_of_god"},
        {HOLY_FAMILY_NAME, "holy_family"},
        {EPIPHANY_NAME, "epiphany_of_the_lord"},
        {BAPTISM_NAME, "baptism_of_the_lord"},
        {TRINITY_NAME, "most_holy_trinity"},
        {CORPUS_CHRISTI_NAME, "most_holy_body_and_blood_of_christ"},
        {ASCENSION_NAME, "ascension_of_the_lord"},
        {PENTECOST_NAME, "pentecost_sunday"},
        {LENT_SUNDAY_NAMES[6], "palm_sunday"},
        {EASTER_SUNDAY_NAMES[1], "easter_sunday"},
        {ORDINARY_SUNDAY_NAMES[LAST_ORDINARY_WEEK], "christ_the_king"},
    };
    for (const named_sunday& sunday : NAMED) {
        if (sunday.name == name) {
            // The title comes through the key, so a Sunday is worded here just as its celebration
            // is, from one table.
            return spanish_title(sunday.key, year);
        }
    }
    struct numbered_sundays {
        // A span, because the four lists differ in length and one loop has to go through them all.
        std::span<const std::string_view> names;
        std::string_view before; // the key's, before the week
    };
    // The place of a name in its list is its week, and the text before it is how the keys of that
    // season begin. Both are needed to get back from the English name to a key.
    const numbered_sundays NUMBERED[] = {{ADVENT_SUNDAY_NAMES, "advent_"},
                                         {LENT_SUNDAY_NAMES, "lent_"},
                                         {EASTER_SUNDAY_NAMES, "easter_"},
                                         {ORDINARY_SUNDAY_NAMES, "ordinary_time_"}};
    for (const numbered_sundays& sundays : NUMBERED) {
        // Weeks count from 1, so place 0 of a list is not compared.
        for (std::size_t week = 1; week < sundays.names.size(); ++week) {
            if (sundays.names[week] == name) {
                // Puts the key back together and asks for its title. The fourth name of Ordinary
                // Time gives "ordinary_time_4_sunday" and so "Domingo IV del Tiempo Ordinario";
                // the first of Advent gives "advent_1_sunday", which has a record of its own. The
                // key is a temporary, which lives until the call is over.
                return spanish_title(
                    detail::text_of(sundays.before, static_cast<int>(week), "_sunday"), year);
            }
        }
    }
    // No list has the name, as for a day that is not a Sunday: the text is empty.
    return {};
}

namespace detail {

// Every record of `calendar` and its parents, and every named day of the
// Proper of Time, has a Spanish title for each of its eras, which fits.
constexpr bool every_key_has_a_spanish_title(const calendar_layer& calendar) noexcept {
    // Whether one record is covered from its own first year on.
    const auto titled = [](const celebration_record& record) {
        // Goes through the whole table and not through SPANISH_BY_KEY, so the check does not lean
        // on the index. It is slower, but the assertion below runs it while compiling.
        for (const title_record& spanish : SPANISH_TITLES) {
            // A title that begins after the record would leave the years between without one,
            // hence the comparison of the years. A title from an earlier era satisfies a later one
            // too, so where a new era changes the wording its own row has to be added by hand.
            if (spanish.key == record.key && spanish.first_year <= record.first_year &&
                is_title(spanish.title)) {
                return true;
            }
        }
        return false;
    };
    // Climbs from the calendar to its parents. The loop has no condition of its own, as it ends in
    // the middle, at the layer of depth 0.
    for (const calendar_layer* layer = &calendar;; layer = layer->parent) {
        for (const celebration_record& record : layer->records) {
            if (!titled(record)) {
                return false;
            }
        }
        // Tested after the layer's records, so those of the topmost layer are checked too, and
        // before the step, so its parent is not followed.
        if (layer->depth == 0) {
            break;
        }
    }
    // The named days of the Proper of Time are kept apart from the calendars' layers, so the walk
    // above does not meet them.
    for (const celebration_record& record : PROPER_OF_TIME_DAYS) {
        if (!titled(record)) {
            return false;
        }
    }
    // The Saturday memorial is a single record outside both lists and needs its own look.
    return titled(SATURDAY_OF_MARY);
}
// A key added to this calendar or to one above it without a row in SPANISH_TITLES stops the build
// here. Another calendar is not covered by this line and would need one of its own.
static_assert(every_key_has_a_spanish_title(UNITED_STATES));
// Covers the ways to a title: two keys of a weekday and one of an octave day read through the
// spans, a numbered Sunday by its English name, and Palm Sunday, which has to come from the named
// table though it is also the sixth name of Lent.
static_assert(
    spanish_title("lent_3_friday", 2027) == "Viernes de la III semana de Cuaresma" &&
    spanish_title("christmas_octave_day_5", 2027) == "Quinto día de la Octava de Navidad" &&
    spanish_title("wednesday_after_epiphany", 2027) == "Miércoles después de la Epifanía" &&
    spanish_sunday_name(ORDINARY_SUNDAY_NAMES[4], 2027) == "Domingo IV del Tiempo Ordinario" &&
    spanish_sunday_name(LENT_SUNDAY_NAMES[6], 2027) == "Domingo de Ramos de la Pasión del Señor");

} // namespace detail

} // namespace orvantide
