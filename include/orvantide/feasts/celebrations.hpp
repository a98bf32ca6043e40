// The saints' days and the other celebrations of the year that are not the
// Proper of Time's own, as calendars: the General Roman Calendar as it now
// stands, with the later additions and changes from the years their decrees
// took effect, and over it the proper calendar of the dioceses of the United
// States. One record per celebration and era, in the order of the calendar,
// as the Roman Missal used in the United States gives them. Diocesan and
// religious propers are not here.
// Header-only and constexpr; nothing here allocates, throws or does I/O.
#pragma once

#include "../calendar/civil_calendar.hpp"
#include "feast_table.hpp"
#include "liturgical_color.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvantide {

// A celebration's rank, as a calendar prints it. A commemoration is a
// memorial that falls on a privileged weekday (of Lent, 17..24 December, the
// octave of Christmas): offered, not kept. The days of the Triduum and
// Easter Sunday rank above every other.
enum class celebration_rank {
    solemnity,
    feast,
    memorial,
    optional_memorial,
    commemoration,
    sunday,
    weekday,
    triduum
};

// The keys a program reads (the JSON's values), and the words a person reads.
inline constexpr std::array<std::string_view, 8> RANK_KEYS{
    "solemnity",     "feast",  "memorial", "optional_memorial",
    "commemoration", "sunday", "weekday",  "triduum"};
inline constexpr std::array<std::string_view, 8> RANK_NAMES{
    "solemnity",     "feast",  "memorial", "optional memorial",
    "commemoration", "Sunday", "weekday",  "Paschal Triduum"};
static_assert(RANK_KEYS.size() == static_cast<std::size_t>(celebration_rank::triduum) + 1);

[[nodiscard]] constexpr std::string_view rank_key(celebration_rank rank) noexcept {
    return RANK_KEYS[static_cast<std::size_t>(rank)];
}

// The Table of Liturgical Days (Universal Norms on the Liturgical Year and
// the Calendar, no. 59), in its order of precedence: of two celebrations on
// one day, the one of the lower level is kept.
enum class day_level : int {
    by_rank = 0, // a record's level found from its rank and calendar (level_of)
    // I
    paschal_triduum = 1,   // the Triduum and Easter Sunday
    principal_day = 2,     // the Nativity, the Epiphany, the Ascension and Pentecost; the
                           // Sundays of Advent, Lent and Easter; Ash Wednesday; the weekdays
                           // of Holy Week; the days within the Octave of Easter
    general_solemnity = 3, // solemnities of the Lord, of Mary and of the saints of the
                           // General Calendar; All Souls
    proper_solemnity = 4,  // proper solemnities
    // II
    feast_of_the_lord = 5,  // feasts of the Lord in the General Calendar
    sunday = 6,             // the Sundays of Christmas Time and in Ordinary Time
    general_feast = 7,      // feasts of Mary and of the saints in the General Calendar
    proper_feast = 8,       // proper feasts
    privileged_weekday = 9, // 17..24 December, the Octave of Christmas, the weekdays of Lent
    // III
    general_memorial = 10,  // obligatory memorials of the General Calendar
    proper_memorial = 11,   // proper obligatory memorials
    optional_memorial = 12, // optional memorials
    weekday = 13,           // every other weekday
};

// How a celebration's date is found in a year.
enum class date_rule {
    fixed,                      // month and day
    fixed_off_sunday,           // month and day, or the Monday after when that is a Sunday
    of_report_row,              // `day` days after the report's row `row`
    ascension,                  // the Ascension's row, or its Sunday where it is kept then
    fourth_thursday_of_november // Thanksgiving Day
};

struct celebration_date {
    date_rule rule;
    int month;     // 1..12 for the fixed rules, else 0
    int day;       // the day of the month, or the days after the row
    feast_row row; // for of_report_row
};

// The first year of the reformed calendar, from which saints' days are
// computed: the General Roman Calendar of 1969 took effect on 1 January 1970.
inline constexpr int FIRST_CELEBRATION_YEAR = 1970;

// One celebration as a calendar lists it.
struct celebration_record {
    celebration_date date;
    celebration_rank rank;
    liturgical_color color;
    std::string_view key;   // stable, lowercase ASCII snake_case
    std::string_view title; // as the Roman Missal used in the United States gives it
    int first_year = FIRST_CELEBRATION_YEAR; // the first year it is kept so
    int last_year = 99999;                   // the last, where a later decree changed it
    bool of_the_lord = false;                // a feast or solemnity of the Lord
    day_level level = day_level::by_rank;    // where the rank alone does not tell it
    bool proper_mass = false; // a day's own Mass offered, not a memorial (Thanksgiving Day)
};

// Room for a celebration's key or title, in bytes of UTF-8.
inline constexpr std::size_t MOST_CELEBRATION_TEXT = 96;

// A key or title, held by value: the Proper of Time's are put together for
// the day ("Tuesday of the Second Week of Advent").
struct celebration_text {
    std::array<char, MOST_CELEBRATION_TEXT> chars{};
    std::size_t size = 0;

    [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars.data(), size}; }
    constexpr operator std::string_view() const noexcept { return view(); }
    friend constexpr bool operator==(const celebration_text& text,
                                     std::string_view other) noexcept {
        return text.view() == other;
    }
};

// A celebration of one day.
struct celebration {
    celebration_text key;
    celebration_text title;
    celebration_rank rank;
    liturgical_color color;
    bool proper_mass = false; // offered as a Mass of its own, not as a memorial
    // The Proper of Time's span its key and title are put together from:
    // its place in TIME_SPANS and one, or 0 for none (0, so that a day's
    // celebrations are made empty by zeros, which costs least).
    std::uint8_t time_span = 0;
};

// A calendar: its records, over the calendar it adds to. A record of a key
// its parent has takes the parent's place in the years it is kept, so that
// a layer lists only what differs (a proper date, rank or title).
struct calendar_layer {
    std::string_view key;                        // stable, lowercase snake_case
    const calendar_layer* parent;                // the calendar it adds to, or none
    std::span<const celebration_record> records; // in calendar order
    bool proper; // its celebrations rank as proper ones (the Table's I.4, II.8, III.11)
    int depth;   // how many calendars it is over: 0 for none, else its parent's and one
                 // (walked by depth, since a constant expression under the sanitizers
                 // may not compare a calendar's address with none)
};

namespace detail::calendar_words {

using enum celebration_rank;
using enum liturgical_color;
using enum feast_row;

constexpr celebration_date on(int month, int day) noexcept {
    return {date_rule::fixed, month, day, ROW_EPIPHANY};
}
constexpr celebration_date on_or_monday(int month, int day) noexcept {
    return {date_rule::fixed_off_sunday, month, day, ROW_EPIPHANY};
}
constexpr celebration_date after_row(feast_row row, int days) noexcept {
    return {date_rule::of_report_row, 0, days, row};
}
constexpr celebration_date of_row(feast_row row) noexcept {
    return after_row(row, 0);
}
inline constexpr celebration_date FOURTH_THURSDAY_OF_NOVEMBER{
    date_rule::fourth_thursday_of_november, 0, 0, ROW_EPIPHANY};

// A celebration of the Lord, which a Sunday in Ordinary Time gives way to
// when it is a feast.
constexpr celebration_record lord(celebration_date date, celebration_rank rank,
                                  liturgical_color color, std::string_view key,
                                  std::string_view title) noexcept {
    return {date, rank, color, key, title, FIRST_CELEBRATION_YEAR, 99999, true};
}

// A civil day of the United States with a Mass of its own, which may be
// said as an optional memorial may.
constexpr celebration_record proper_mass(celebration_date date, std::string_view key,
                                         std::string_view title) noexcept {
    return {date,  optional_memorial,  white, key, title, FIRST_CELEBRATION_YEAR, 99999,
            false, day_level::by_rank, true};
}

// clang-format off
// The General Roman Calendar.
inline constexpr celebration_record GENERAL_ROMAN_CALENDAR[] = {
    // January
    {on(1, 2), memorial, white, "basil_and_gregory_nazianzen", "Saints Basil the Great and Gregory Nazianzen, Bishops and Doctors of the Church"},
    {on(1, 3), optional_memorial, white, "most_holy_name_of_jesus", "The Most Holy Name of Jesus", 2002},
    {on(1, 7), optional_memorial, white, "raymond_of_penyafort", "Saint Raymond of Penyafort, Priest"},
    {on(1, 13), optional_memorial, white, "hilary", "Saint Hilary, Bishop and Doctor of the Church"},
    {on(1, 17), memorial, white, "anthony_abbot", "Saint Anthony, Abbot"},
    {on(1, 20), optional_memorial, red, "fabian", "Saint Fabian, Pope and Martyr"},
    {on(1, 20), optional_memorial, red, "sebastian", "Saint Sebastian, Martyr"},
    {on(1, 21), memorial, red, "agnes", "Saint Agnes, Virgin and Martyr"},
    {on(1, 22), optional_memorial, red, "vincent_deacon", "Saint Vincent, Deacon and Martyr"},
    {on(1, 24), memorial, white, "francis_de_sales", "Saint Francis de Sales, Bishop and Doctor of the Church"},
    {on(1, 25), feast, white, "conversion_of_paul", "The Conversion of Saint Paul the Apostle"},
    {on(1, 26), memorial, white, "timothy_and_titus", "Saints Timothy and Titus, Bishops"},
    {on(1, 27), optional_memorial, white, "angela_merici", "Saint Angela Merici, Virgin"},
    {on(1, 28), memorial, white, "thomas_aquinas", "Saint Thomas Aquinas, Priest and Doctor of the Church"},
    {on(1, 31), memorial, white, "john_bosco", "Saint John Bosco, Priest"},
    // February
    lord(on(2, 2), feast, white, "presentation_of_the_lord", "The Presentation of the Lord"),
    {on(2, 3), optional_memorial, red, "blaise", "Saint Blaise, Bishop and Martyr"},
    {on(2, 3), optional_memorial, white, "ansgar", "Saint Ansgar, Bishop"},
    {on(2, 5), memorial, red, "agatha", "Saint Agatha, Virgin and Martyr"},
    {on(2, 6), memorial, red, "paul_miki_and_companions", "Saint Paul Miki and Companions, Martyrs"},
    {on(2, 8), optional_memorial, white, "jerome_emiliani", "Saint Jerome Emiliani"},
    {on(2, 8), optional_memorial, white, "josephine_bakhita", "Saint Josephine Bakhita, Virgin", 2002},
    {on(2, 10), memorial, white, "scholastica", "Saint Scholastica, Virgin"},
    {on(2, 11), optional_memorial, white, "our_lady_of_lourdes", "Our Lady of Lourdes"},
    {on(2, 14), memorial, white, "cyril_and_methodius", "Saints Cyril, Monk, and Methodius, Bishop"},
    {on(2, 17), optional_memorial, white, "seven_holy_founders_of_the_servites", "The Seven Holy Founders of the Servite Order"},
    {on(2, 21), optional_memorial, white, "peter_damian", "Saint Peter Damian, Bishop and Doctor of the Church"},
    {on(2, 22), feast, white, "chair_of_peter", "The Chair of Saint Peter the Apostle"},
    {on(2, 23), memorial, red, "polycarp", "Saint Polycarp, Bishop and Martyr"},
    {on(2, 27), optional_memorial, white, "gregory_of_narek", "Saint Gregory of Narek, Abbot and Doctor of the Church", 2021},
    {on(3, 4), optional_memorial, white, "casimir", "Saint Casimir"},
    {on(3, 7), memorial, red, "perpetua_and_felicity", "Saints Perpetua and Felicity, Martyrs"},
    {on(3, 8), optional_memorial, white, "john_of_god", "Saint John of God, Religious"},
    {on(3, 9), optional_memorial, white, "frances_of_rome", "Saint Frances of Rome, Religious"},
    {on(3, 17), optional_memorial, white, "patrick", "Saint Patrick, Bishop"},
    {on(3, 18), optional_memorial, white, "cyril_of_jerusalem", "Saint Cyril of Jerusalem, Bishop and Doctor of the Church"},
    {on(3, 19), solemnity, white, "joseph_spouse_of_mary", "Saint Joseph, Spouse of the Blessed Virgin Mary"},
    {on(3, 23), optional_memorial, white, "turibius_of_mogrovejo", "Saint Turibius of Mogrovejo, Bishop"},
    lord(on(3, 25), solemnity, white, "annunciation_of_the_lord", "The Annunciation of the Lord"),
    // April
    {on(4, 2), optional_memorial, white, "francis_of_paola", "Saint Francis of Paola, Hermit"},
    {on(4, 4), optional_memorial, white, "isidore_of_seville", "Saint Isidore, Bishop and Doctor of the Church"},
    {on(4, 5), optional_memorial, white, "vincent_ferrer", "Saint Vincent Ferrer, Priest"},
    {on(4, 7), memorial, white, "john_baptist_de_la_salle", "Saint John Baptist de la Salle, Priest"},
    {on(4, 11), memorial, red, "stanislaus", "Saint Stanislaus, Bishop and Martyr"},
    {on(4, 13), optional_memorial, red, "martin_i", "Saint Martin I, Pope and Martyr"},
    {on(4, 21), optional_memorial, white, "anselm", "Saint Anselm, Bishop and Doctor of the Church"},
    {on(4, 23), optional_memorial, red, "george", "Saint George, Martyr"},
    {on(4, 23), optional_memorial, red, "adalbert", "Saint Adalbert, Bishop and Martyr", 2002},
    {on(4, 24), optional_memorial, red, "fidelis_of_sigmaringen", "Saint Fidelis of Sigmaringen, Priest and Martyr"},
    {on(4, 25), feast, red, "mark_evangelist", "Saint Mark, Evangelist"},
    {on(4, 28), optional_memorial, red, "peter_chanel", "Saint Peter Chanel, Priest and Martyr"},
    {on(4, 28), optional_memorial, white, "louis_grignion_de_montfort", "Saint Louis Grignion de Montfort, Priest", 2002},
    {on(4, 29), memorial, white, "catherine_of_siena", "Saint Catherine of Siena, Virgin and Doctor of the Church"},
    {on(4, 30), optional_memorial, white, "pius_v", "Saint Pius V, Pope"},
    // May
    {on(5, 1), optional_memorial, white, "joseph_the_worker", "Saint Joseph the Worker"},
    {on(5, 2), memorial, white, "athanasius", "Saint Athanasius, Bishop and Doctor of the Church"},
    {on(5, 3), feast, red, "philip_and_james_apostles", "Saints Philip and James, Apostles"},
    {on(5, 10), optional_memorial, white, "john_of_avila", "Saint John of Ávila, Priest and Doctor of the Church", 2021},
    {on(5, 12), optional_memorial, red, "nereus_and_achilleus", "Saints Nereus and Achilleus, Martyrs"},
    {on(5, 12), optional_memorial, red, "pancras", "Saint Pancras, Martyr"},
    {on(5, 13), optional_memorial, white, "our_lady_of_fatima", "Our Lady of Fatima", 2002},
    {on(5, 14), feast, red, "matthias_apostle", "Saint Matthias, Apostle"},
    {on(5, 18), optional_memorial, red, "john_i", "Saint John I, Pope and Martyr"},
    {on(5, 20), optional_memorial, white, "bernardine_of_siena", "Saint Bernardine of Siena, Priest"},
    {on(5, 21), optional_memorial, red, "christopher_magallanes_and_companions", "Saint Christopher Magallanes, Priest, and Companions, Martyrs", 2002},
    {on(5, 22), optional_memorial, white, "rita_of_cascia", "Saint Rita of Cascia, Religious", 2002},
    {on(5, 25), optional_memorial, white, "bede_the_venerable", "Saint Bede the Venerable, Priest and Doctor of the Church"},
    {on(5, 25), optional_memorial, white, "gregory_vii", "Saint Gregory VII, Pope"},
    {on(5, 25), optional_memorial, white, "mary_magdalene_de_pazzi", "Saint Mary Magdalene de' Pazzi, Virgin"},
    {on(5, 26), memorial, white, "philip_neri", "Saint Philip Neri, Priest"},
    {on(5, 27), optional_memorial, white, "augustine_of_canterbury", "Saint Augustine of Canterbury, Bishop"},
    {on(5, 29), optional_memorial, white, "paul_vi", "Saint Paul VI, Pope", 2019},
    {on(5, 31), feast, white, "visitation_of_mary", "The Visitation of the Blessed Virgin Mary"},
    // The celebrations that follow Pentecost.
    {after_row(ROW_PENTECOST, 1), memorial, white, "mary_mother_of_the_church", "The Blessed Virgin Mary, Mother of the Church", 2018},
    lord(of_row(ROW_SACRED_HEART), solemnity, white, "sacred_heart_of_jesus", "The Most Sacred Heart of Jesus"),
    // Made obligatory by St. John Paul II; 1996 is our knowledge of the year,
    // not confirmed by a document.
    {of_row(ROW_IMMACULATE_HEART_OF_MARY), optional_memorial, white, "immaculate_heart_of_mary", "The Immaculate Heart of the Blessed Virgin Mary", FIRST_CELEBRATION_YEAR, 1995},
    {of_row(ROW_IMMACULATE_HEART_OF_MARY), memorial, white, "immaculate_heart_of_mary", "The Immaculate Heart of the Blessed Virgin Mary", 1996},
    // June
    {on(6, 1), memorial, red, "justin", "Saint Justin, Martyr"},
    {on(6, 2), optional_memorial, red, "marcellinus_and_peter", "Saints Marcellinus and Peter, Martyrs"},
    {on(6, 3), memorial, red, "charles_lwanga_and_companions", "Saint Charles Lwanga and Companions, Martyrs"},
    {on(6, 5), memorial, red, "boniface", "Saint Boniface, Bishop and Martyr"},
    {on(6, 6), optional_memorial, white, "norbert", "Saint Norbert, Bishop"},
    {on(6, 9), optional_memorial, white, "ephrem", "Saint Ephrem, Deacon and Doctor of the Church"},
    {on(6, 11), memorial, red, "barnabas_apostle", "Saint Barnabas, Apostle"},
    {on(6, 13), memorial, white, "anthony_of_padua", "Saint Anthony of Padua, Priest and Doctor of the Church"},
    {on(6, 19), optional_memorial, white, "romuald", "Saint Romuald, Abbot"},
    {on(6, 21), memorial, white, "aloysius_gonzaga", "Saint Aloysius Gonzaga, Religious"},
    {on(6, 22), optional_memorial, white, "paulinus_of_nola", "Saint Paulinus of Nola, Bishop"},
    {on(6, 22), optional_memorial, red, "john_fisher_and_thomas_more", "Saints John Fisher, Bishop, and Thomas More, Martyrs"},
    {on(6, 24), solemnity, white, "nativity_of_john_the_baptist", "The Nativity of Saint John the Baptist"},
    {on(6, 27), optional_memorial, white, "cyril_of_alexandria", "Saint Cyril of Alexandria, Bishop and Doctor of the Church"},
    {on(6, 28), memorial, red, "irenaeus", "Saint Irenaeus, Bishop and Martyr"},
    {on(6, 29), solemnity, red, "peter_and_paul_apostles", "Saints Peter and Paul, Apostles"},
    {on(6, 30), optional_memorial, red, "first_martyrs_of_rome", "The First Martyrs of the Holy Roman Church"},
    {on(7, 3), feast, red, "thomas_apostle", "Saint Thomas, Apostle"},
    {on(7, 4), optional_memorial, white, "elizabeth_of_portugal", "Saint Elizabeth of Portugal"},
    {on(7, 5), optional_memorial, white, "anthony_zaccaria", "Saint Anthony Zaccaria, Priest"},
    {on(7, 6), optional_memorial, red, "maria_goretti", "Saint Maria Goretti, Virgin and Martyr"},
    {on(7, 9), optional_memorial, red, "augustine_zhao_rong_and_companions", "Saint Augustine Zhao Rong, Priest, and Companions, Martyrs", 2002},
    {on(7, 11), memorial, white, "benedict", "Saint Benedict, Abbot"},
    {on(7, 13), optional_memorial, white, "henry", "Saint Henry"},
    {on(7, 14), optional_memorial, white, "camillus_de_lellis", "Saint Camillus de Lellis, Priest"},
    {on(7, 15), memorial, white, "bonaventure", "Saint Bonaventure, Bishop and Doctor of the Church"},
    {on(7, 16), optional_memorial, white, "our_lady_of_mount_carmel", "Our Lady of Mount Carmel"},
    {on(7, 20), optional_memorial, red, "apollinaris", "Saint Apollinaris, Bishop and Martyr", 2002},
    {on(7, 21), optional_memorial, white, "lawrence_of_brindisi", "Saint Lawrence of Brindisi, Priest and Doctor of the Church"},
    {on(7, 22), memorial, white, "mary_magdalene", "Saint Mary Magdalene", FIRST_CELEBRATION_YEAR, 2015},
    {on(7, 22), feast, white, "mary_magdalene", "Saint Mary Magdalene", 2016},
    {on(7, 23), optional_memorial, white, "bridget", "Saint Bridget, Religious"},
    {on(7, 24), optional_memorial, white, "sharbel_makhluf", "Saint Sharbel Makhlūf, Priest", 2002},
    {on(7, 25), feast, red, "james_apostle", "Saint James, Apostle"},
    {on(7, 26), memorial, white, "joachim_and_anne", "Saints Joachim and Anne, Parents of the Blessed Virgin Mary"},
    {on(7, 29), memorial, white, "martha", "Saint Martha", FIRST_CELEBRATION_YEAR, 2020},
    {on(7, 29), memorial, white, "martha_mary_and_lazarus", "Saints Martha, Mary and Lazarus", 2021},
    {on(7, 30), optional_memorial, white, "peter_chrysologus", "Saint Peter Chrysologus, Bishop and Doctor of the Church"},
    {on(7, 31), memorial, white, "ignatius_of_loyola", "Saint Ignatius of Loyola, Priest"},
    // August
    {on(8, 1), memorial, white, "alphonsus_liguori", "Saint Alphonsus Liguori, Bishop and Doctor of the Church"},
    {on(8, 2), optional_memorial, white, "eusebius_of_vercelli", "Saint Eusebius of Vercelli, Bishop"},
    {on(8, 2), optional_memorial, white, "peter_julian_eymard", "Saint Peter Julian Eymard, Priest", 2002},
    {on(8, 4), memorial, white, "john_vianney", "Saint John Vianney, Priest"},
    {on(8, 5), optional_memorial, white, "dedication_of_saint_mary_major", "The Dedication of the Basilica of Saint Mary Major"},
    lord(on(8, 6), feast, white, "transfiguration_of_the_lord", "The Transfiguration of the Lord"),
    {on(8, 7), optional_memorial, red, "sixtus_ii_and_companions", "Saint Sixtus II, Pope, and Companions, Martyrs"},
    {on(8, 7), optional_memorial, white, "cajetan", "Saint Cajetan, Priest"},
    {on(8, 8), memorial, white, "dominic", "Saint Dominic, Priest"},
    {on(8, 9), optional_memorial, red, "teresa_benedicta_of_the_cross", "Saint Teresa Benedicta of the Cross, Virgin and Martyr", 2002},
    {on(8, 10), feast, red, "lawrence_deacon", "Saint Lawrence, Deacon and Martyr"},
    {on(8, 11), memorial, white, "clare", "Saint Clare, Virgin"},
    {on(8, 12), optional_memorial, white, "jane_frances_de_chantal", "Saint Jane Frances de Chantal, Religious", 2002},
    {on(8, 13), optional_memorial, red, "pontian_and_hippolytus", "Saints Pontian, Pope, and Hippolytus, Priest, Martyrs"},
    {on(8, 14), memorial, red, "maximilian_kolbe", "Saint Maximilian Kolbe, Priest and Martyr", 1983},
    {on(8, 15), solemnity, white, "assumption_of_mary", "The Assumption of the Blessed Virgin Mary"},
    {on(8, 16), optional_memorial, white, "stephen_of_hungary", "Saint Stephen of Hungary"},
    {on(8, 19), optional_memorial, white, "john_eudes", "Saint John Eudes, Priest"},
    {on(8, 20), memorial, white, "bernard", "Saint Bernard, Abbot and Doctor of the Church"},
    {on(8, 21), memorial, white, "pius_x", "Saint Pius X, Pope"},
    {on(8, 22), memorial, white, "queenship_of_mary", "The Queenship of the Blessed Virgin Mary"},
    {on(8, 23), optional_memorial, white, "rose_of_lima", "Saint Rose of Lima, Virgin"},
    {on(8, 24), feast, red, "bartholomew_apostle", "Saint Bartholomew, Apostle"},
    {on(8, 25), optional_memorial, white, "louis_of_france", "Saint Louis"},
    {on(8, 25), optional_memorial, white, "joseph_calasanz", "Saint Joseph Calasanz, Priest"},
    {on(8, 27), memorial, white, "monica", "Saint Monica"},
    {on(8, 28), memorial, white, "augustine", "Saint Augustine, Bishop and Doctor of the Church"},
    {on(8, 29), memorial, red, "passion_of_john_the_baptist", "The Passion of Saint John the Baptist"},
    // September
    {on(9, 3), memorial, white, "gregory_the_great", "Saint Gregory the Great, Pope and Doctor of the Church"},
    {on(9, 5), optional_memorial, white, "teresa_of_calcutta", "Saint Teresa of Calcutta, Virgin", 2025},
    {on(9, 8), feast, white, "nativity_of_mary", "The Nativity of the Blessed Virgin Mary"},
    {on(9, 9), optional_memorial, white, "peter_claver", "Saint Peter Claver, Priest"},
    {on(9, 12), optional_memorial, white, "most_holy_name_of_mary", "The Most Holy Name of Mary", 2002},
    {on(9, 13), memorial, white, "john_chrysostom", "Saint John Chrysostom, Bishop and Doctor of the Church"},
    lord(on(9, 14), feast, red, "exaltation_of_the_holy_cross", "The Exaltation of the Holy Cross"),
    {on(9, 15), memorial, white, "our_lady_of_sorrows", "Our Lady of Sorrows"},
    {on(9, 16), memorial, red, "cornelius_and_cyprian", "Saints Cornelius, Pope, and Cyprian, Bishop, Martyrs"},
    {on(9, 17), optional_memorial, white, "robert_bellarmine", "Saint Robert Bellarmine, Bishop and Doctor of the Church"},
    {on(9, 17), optional_memorial, white, "hildegard_of_bingen", "Saint Hildegard of Bingen, Virgin and Doctor of the Church", 2021},
    {on(9, 19), optional_memorial, red, "januarius", "Saint Januarius, Bishop and Martyr"},
    {on(9, 20), memorial, red, "andrew_kim_paul_chong_and_companions", "Saints Andrew Kim Tae-gŏn, Priest, and Paul Chŏng Ha-sang, and Companions, Martyrs", 1985},
    {on(9, 21), feast, red, "matthew_apostle", "Saint Matthew, Apostle and Evangelist"},
    {on(9, 23), memorial, white, "pius_of_pietrelcina", "Saint Pius of Pietrelcina, Priest", 2003},
    {on(9, 26), optional_memorial, red, "cosmas_and_damian", "Saints Cosmas and Damian, Martyrs"},
    {on(9, 27), memorial, white, "vincent_de_paul", "Saint Vincent de Paul, Priest"},
    {on(9, 28), optional_memorial, red, "wenceslaus", "Saint Wenceslaus, Martyr"},
    {on(9, 28), optional_memorial, red, "lawrence_ruiz_and_companions", "Saint Lawrence Ruiz and Companions, Martyrs", 1988},
    {on(9, 29), feast, white, "michael_gabriel_and_raphael", "Saints Michael, Gabriel and Raphael, Archangels"},
    {on(9, 30), memorial, white, "jerome", "Saint Jerome, Priest and Doctor of the Church"},
    // October
    {on(10, 1), memorial, white, "therese_of_the_child_jesus", "Saint Thérèse of the Child Jesus, Virgin and Doctor of the Church"},
    {on(10, 2), memorial, white, "guardian_angels", "The Holy Guardian Angels"},
    {on(10, 4), memorial, white, "francis_of_assisi", "Saint Francis of Assisi"},
    {on(10, 5), optional_memorial, white, "faustina_kowalska", "Saint Faustina Kowalska, Virgin", 2020},
    {on(10, 6), optional_memorial, white, "bruno", "Saint Bruno, Priest"},
    {on(10, 7), memorial, white, "our_lady_of_the_rosary", "Our Lady of the Rosary"},
    {on(10, 9), optional_memorial, red, "denis_and_companions", "Saint Denis, Bishop, and Companions, Martyrs"},
    {on(10, 9), optional_memorial, white, "john_leonardi", "Saint John Leonardi, Priest"},
    {on(10, 11), optional_memorial, white, "john_xxiii", "Saint John XXIII, Pope", 2014},
    {on(10, 14), optional_memorial, red, "callistus_i", "Saint Callistus I, Pope and Martyr"},
    {on(10, 15), memorial, white, "teresa_of_jesus", "Saint Teresa of Jesus, Virgin and Doctor of the Church"},
    {on(10, 16), optional_memorial, white, "hedwig", "Saint Hedwig, Religious"},
    {on(10, 16), optional_memorial, white, "margaret_mary_alacoque", "Saint Margaret Mary Alacoque, Virgin"},
    {on(10, 17), memorial, red, "ignatius_of_antioch", "Saint Ignatius of Antioch, Bishop and Martyr"},
    {on(10, 18), feast, red, "luke_evangelist", "Saint Luke, Evangelist"},
    {on(10, 19), optional_memorial, red, "john_de_brebeuf_isaac_jogues_and_companions", "Saints John de Brébeuf and Isaac Jogues, Priests, and Companions, Martyrs"},
    {on(10, 19), optional_memorial, white, "paul_of_the_cross", "Saint Paul of the Cross, Priest"},
    {on(10, 22), optional_memorial, white, "john_paul_ii", "Saint John Paul II, Pope", 2014},
    {on(10, 23), optional_memorial, white, "john_of_capistrano", "Saint John of Capistrano, Priest"},
    {on(10, 24), optional_memorial, white, "anthony_mary_claret", "Saint Anthony Mary Claret, Bishop"},
    {on(10, 28), feast, red, "simon_and_jude_apostles", "Saints Simon and Jude, Apostles"},
    // November
    {on(11, 1), solemnity, white, "all_saints", "All Saints"},
    {on(11, 2), solemnity, violet, "all_souls", "The Commemoration of All the Faithful Departed (All Souls' Day)"},
    {on(11, 3), optional_memorial, white, "martin_de_porres", "Saint Martin de Porres, Religious"},
    {on(11, 4), memorial, white, "charles_borromeo", "Saint Charles Borromeo, Bishop"},
    lord(on(11, 9), feast, white, "dedication_of_the_lateran_basilica", "The Dedication of the Lateran Basilica"),
    {on(11, 10), memorial, white, "leo_the_great", "Saint Leo the Great, Pope and Doctor of the Church"},
    {on(11, 11), memorial, white, "martin_of_tours", "Saint Martin of Tours, Bishop"},
    {on(11, 12), memorial, red, "josaphat", "Saint Josaphat, Bishop and Martyr"},
    {on(11, 15), optional_memorial, white, "albert_the_great", "Saint Albert the Great, Bishop and Doctor of the Church"},
    {on(11, 16), optional_memorial, white, "margaret_of_scotland", "Saint Margaret of Scotland"},
    {on(11, 16), optional_memorial, white, "gertrude", "Saint Gertrude, Virgin"},
    {on(11, 17), memorial, white, "elizabeth_of_hungary", "Saint Elizabeth of Hungary, Religious"},
    {on(11, 18), optional_memorial, white, "dedication_of_the_basilicas_of_peter_and_paul", "The Dedication of the Basilicas of Saints Peter and Paul, Apostles"},
    {on(11, 21), memorial, white, "presentation_of_mary", "The Presentation of the Blessed Virgin Mary"},
    {on(11, 22), memorial, red, "cecilia", "Saint Cecilia, Virgin and Martyr"},
    {on(11, 23), optional_memorial, red, "clement_i", "Saint Clement I, Pope and Martyr"},
    {on(11, 23), optional_memorial, white, "columban", "Saint Columban, Abbot"},
    {on(11, 24), memorial, red, "andrew_dung_lac_and_companions", "Saint Andrew Dũng-Lạc, Priest, and Companions, Martyrs", 1989},
    {on(11, 25), optional_memorial, red, "catherine_of_alexandria", "Saint Catherine of Alexandria, Virgin and Martyr", 2002},
    {on(11, 30), feast, red, "andrew_apostle", "Saint Andrew, Apostle"},
    // December
    {on(12, 3), memorial, white, "francis_xavier", "Saint Francis Xavier, Priest"},
    {on(12, 4), optional_memorial, white, "john_damascene", "Saint John Damascene, Priest and Doctor of the Church"},
    {on(12, 6), optional_memorial, white, "nicholas", "Saint Nicholas, Bishop"},
    {on(12, 7), memorial, white, "ambrose", "Saint Ambrose, Bishop and Doctor of the Church"},
    {on(12, 8), solemnity, white, "immaculate_conception", "The Immaculate Conception of the Blessed Virgin Mary"},
    {on(12, 9), optional_memorial, white, "juan_diego", "Saint Juan Diego Cuauhtlatoatzin", 2002},
    {on(12, 10), optional_memorial, white, "our_lady_of_loreto", "Our Lady of Loreto", 2019},
    {on(12, 11), optional_memorial, white, "damasus_i", "Saint Damasus I, Pope"},
    {on(12, 12), optional_memorial, white, "jane_frances_de_chantal", "Saint Jane Frances de Chantal, Religious", FIRST_CELEBRATION_YEAR, 2001},
    {on(12, 12), optional_memorial, white, "our_lady_of_guadalupe", "Our Lady of Guadalupe", 2002},
    {on(12, 13), memorial, red, "lucy", "Saint Lucy, Virgin and Martyr"},
    {on(12, 14), memorial, white, "john_of_the_cross", "Saint John of the Cross, Priest and Doctor of the Church"},
    {on(12, 21), optional_memorial, white, "peter_canisius", "Saint Peter Canisius, Priest and Doctor of the Church"},
    {on(12, 23), optional_memorial, white, "john_of_kanty", "Saint John of Kanty, Priest"},
    {on(12, 26), feast, red, "stephen_first_martyr", "Saint Stephen, the First Martyr"},
    {on(12, 27), feast, white, "john_apostle", "Saint John, Apostle and Evangelist"},
    {on(12, 28), feast, red, "holy_innocents", "The Holy Innocents, Martyrs"},
    {on(12, 29), optional_memorial, red, "thomas_becket", "Saint Thomas Becket, Bishop and Martyr"},
    {on(12, 31), optional_memorial, white, "sylvester_i", "Saint Sylvester I, Pope"},
};

// The proper calendar of the dioceses of the United States: its own
// celebrations, and those it keeps otherwise than the General Calendar.
inline constexpr celebration_record UNITED_STATES[] = {
    {on(1, 4), memorial, white, "elizabeth_ann_seton", "Saint Elizabeth Ann Seton, Religious", 1976},
    {on(1, 5), memorial, white, "john_neumann", "Saint John Neumann, Bishop", 1978},
    {on(1, 6), optional_memorial, white, "andre_bessette", "Saint André Bessette, Religious", 2011},
    // A particular day of the United States, not a memorial: kept in place of
    // the weekday, of the weekday's rank, with the day's saints offered
    // beside it. The General Instruction's US text (no. 373)
    // made it a day of penance; with the Missal of 2011, in force from
    // Advent 2011, a day of prayer, whose Masses are of white (for the gift
    // of human life) or violet (for peace and justice). The day of penance's
    // first year, 2003 (the Instruction's US edition of that year), and its
    // move to the 23rd when the 22nd is a Sunday are not confirmed.
    {on_or_monday(1, 22), weekday, violet, "day_of_prayer_for_unborn_children", "Day of Penance for Violations to the Dignity of the Human Person", 2003, 2011},
    {on_or_monday(1, 22), weekday, violet, "day_of_prayer_for_unborn_children", "Day of Prayer for the Legal Protection of Unborn Children", 2012},
    {on(1, 23), optional_memorial, red, "vincent_deacon", "Saint Vincent, Deacon and Martyr", 2012},
    {on(1, 23), optional_memorial, white, "marianne_cope", "Saint Marianne Cope, Virgin", 2013},
    {on(3, 3), optional_memorial, white, "katharine_drexel", "Saint Katharine Drexel, Virgin", 2001},
    {on(5, 10), optional_memorial, white, "damien_de_veuster", "Saint Damien de Veuster, Priest", 2010},
    {on(5, 15), optional_memorial, white, "isidore_the_farmer", "Saint Isidore"},
    // Canonized on 23 September 2015.
    {on(7, 1), optional_memorial, white, "junipero_serra", "Blessed Junípero Serra, Priest", 1989, 2015},
    {on(7, 1), optional_memorial, white, "junipero_serra", "Saint Junípero Serra, Priest", 2016},
    proper_mass(on(7, 4), "independence_day", "Independence Day"),
    {on(7, 5), optional_memorial, white, "elizabeth_of_portugal", "Saint Elizabeth of Portugal"},
    // Canonized on 21 October 2012.
    {on(7, 14), memorial, white, "kateri_tekakwitha", "Blessed Kateri Tekakwitha, Virgin", 1981, 2012},
    {on(7, 14), memorial, white, "kateri_tekakwitha", "Saint Kateri Tekakwitha, Virgin", 2013},
    {on(7, 18), optional_memorial, white, "camillus_de_lellis", "Saint Camillus de Lellis, Priest", 1981},
    // While the General Calendar had her on 12 December, Our Lady of
    // Guadalupe's day, which the United States kept as a feast; the year the
    // proper moved her is not firm (secondary sources give 1988).
    {on(8, 18), optional_memorial, white, "jane_frances_de_chantal", "Saint Jane Frances de Chantal, Religious", 1988, 2001},
    {on(9, 9), memorial, white, "peter_claver", "Saint Peter Claver, Priest"},
    {on(10, 6), optional_memorial, white, "marie_rose_durocher", "Blessed Marie-Rose Durocher, Virgin", 1983},
    {on(10, 19), memorial, red, "john_de_brebeuf_isaac_jogues_and_companions", "Saints John de Brébeuf and Isaac Jogues, Priests, and Companions, Martyrs"},
    {on(10, 20), optional_memorial, white, "paul_of_the_cross", "Saint Paul of the Cross, Priest"},
    // Beatified in 2011, canonized on 27 April 2014.
    {on(10, 22), optional_memorial, white, "john_paul_ii", "Blessed John Paul II, Pope", 2012, 2013},
    {on(11, 13), memorial, white, "frances_xavier_cabrini", "Saint Frances Xavier Cabrini, Virgin"},
    {on(11, 18), optional_memorial, white, "rose_philippine_duchesne", "Saint Rose Philippine Duchesne, Virgin", 1989},
    {on(11, 23), optional_memorial, red, "miguel_agustin_pro", "Blessed Miguel Agustín Pro, Priest and Martyr", 1989},
    proper_mass(FOURTH_THURSDAY_OF_NOVEMBER, "thanksgiving_day", "Thanksgiving Day"),
    // A memorial of the United States from 1970, raised to a feast; 1988 is
    // the year secondary sources give, not confirmed by a document.
    {on(12, 12), memorial, white, "our_lady_of_guadalupe", "Our Lady of Guadalupe", FIRST_CELEBRATION_YEAR, 1987},
    {on(12, 12), feast, white, "our_lady_of_guadalupe", "Our Lady of Guadalupe", 1988},
};
// clang-format on

} // namespace detail::calendar_words

// The General Roman Calendar as it now stands, with the later additions and
// changes from the years their decrees took effect.
inline constexpr calendar_layer GENERAL_ROMAN_CALENDAR{
    "general_roman_calendar", nullptr, detail::calendar_words::GENERAL_ROMAN_CALENDAR, false, 0};

// The calendar of the dioceses of the United States, over the General
// Calendar.
inline constexpr calendar_layer UNITED_STATES{"united_states", &GENERAL_ROMAN_CALENDAR,
                                              detail::calendar_words::UNITED_STATES, true, 1};

// The optional memorial of Saturdays in Ordinary Time without an obligatory
// memorial.
inline constexpr celebration_record SATURDAY_OF_MARY{
    {date_rule::fixed, 0, 0, ROW_EPIPHANY},
    celebration_rank::optional_memorial,
    liturgical_color::white,
    "blessed_virgin_mary_on_saturday",
    "Memorial of the Blessed Virgin Mary on Saturday"};

} // namespace orvantide
