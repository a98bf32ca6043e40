// The Python package's extension module: the feasts, a year's report, a
// calendar file and the liturgical days, from the same code as the
// programs, against CPython's stable ABI. The Python layer (orvantide/
// __init__.py) checks types and gives the results their classes; this one
// checks every value again, so that no call from Python can stop the
// process.
#define Py_LIMITED_API 0x030B0000
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "calendar_file/calendar_request.hpp"
#include "feast_report/feast_report.hpp"
#include "io/byte_streams.hpp"
#include "io/command_line.hpp"
#include "io/proper_reading.hpp"
#include "orvantide/feasts/dioceses.hpp"
#include "orvantide/feasts/liturgical_day.hpp"
#include "orvantide/feasts/spanish.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace {

using namespace orvantide;

// What a text output collects in: the whole text, kept in blocks of a
// Python list, or nothing when a block cannot be made.
struct python_blocks {
    // Not owned here: text_of creates the list and releases it after the join.
    PyObject* list;
};

// Returns 0 or an errno value, as a sink's write does. When Python cannot make or append the
// block, its own exception stays set beside ENOMEM, and text_of passes that exception on.
int keep_block(python_blocks& blocks, const char* data, std::ptrdiff_t size) noexcept {
    PyObject* block = PyBytes_FromStringAndSize(data, size);
    if (block == nullptr) {
        return ENOMEM;
    }
    const int failed = PyList_Append(blocks.list, block);
    // The list holds its own reference after a successful append, so this one is given up whether
    // the append worked or not.
    Py_DECREF(block);
    return failed != 0 ? ENOMEM : 0;
}

int nothing_to_close(python_blocks&) noexcept {
    return 0;
}

// The blocks joined into one str (every output here is ASCII or UTF-8).
PyObject* joined(PyObject* list) {
    PyObject* empty = PyBytes_FromStringAndSize("", 0);
    if (empty == nullptr) {
        return nullptr;
    }
    // The bytes are joined before they are decoded because a block may end inside a UTF-8
    // character: the two bytes of an e with an acute accent, C3 A9, could fall into two blocks,
    // and neither would decode alone.
    PyObject* bytes = PyObject_CallMethod(empty, "join", "O", list);
    Py_DECREF(empty);
    if (bytes == nullptr) {
        return nullptr;
    }
    char* data = nullptr;
    Py_ssize_t size = 0;
    PyObject* text = PyBytes_AsStringAndSize(bytes, &data, &size) == 0
                         ? PyUnicode_DecodeUTF8(data, size, "strict")
                         : nullptr;
    // `data` points into `bytes`, so the object is released only after the decoding has copied the
    // text out.
    Py_DECREF(bytes);
    return text;
}

// Runs `write` on a text output over a new list, then joins the list.
template <class Write>
PyObject* text_of(Write write) {
    PyObject* list = PyList_New(0);
    if (list == nullptr) {
        return nullptr;
    }
    python_blocks blocks{list};
    static std::array<char, 64 * 1024> buffer;
    io::text_output out = io::text_output_on(
        io::sink_of<python_blocks, keep_block, nothing_to_close>(blocks, "the text", false),
        buffer.data(), static_cast<std::ptrdiff_t>(buffer.size()));
    write(out);
    PyObject* text = io::flush_and_close(out) ? joined(list) : nullptr;
    Py_DECREF(list);
    if (text == nullptr && PyErr_Occurred() == nullptr) {
        PyErr_NoMemory();
    }
    return text;
}

// Whether `year` is a feast year; when it is not, a ValueError says so.
bool is_year_taken(int year) {
    if (!is_feast_year(year)) {
        PyErr_Format(PyExc_ValueError, "%d is not a year from %d to %d", year, FIRST_FEAST_YEAR,
                     LAST_FEAST_YEAR);
        return false;
    }
    return true;
}

bool year_from(PyObject* args, int& year) {
    return PyArg_ParseTuple(args, "i", &year) != 0 && is_year_taken(year);
}

// The eighteen rows' names and keys, in report order: ((name, key) x 18).
PyObject* feast_names(PyObject*, PyObject*) {
    PyObject* names = PyTuple_New(FEAST_COUNT);
    for (int row = 0; names != nullptr && row < FEAST_COUNT; ++row) {
        const feast_record& record = FEAST_RECORDS[static_cast<std::size_t>(row)];
        PyObject* pair =
            Py_BuildValue("(s#s#)", record.name.data(), static_cast<Py_ssize_t>(record.name.size()),
                          record.key.data(), static_cast<Py_ssize_t>(record.key.size()));
        if (pair == nullptr || PyTuple_SetItem(names, row, pair) != 0) {
            Py_DECREF(names);
            return nullptr;
        }
    }
    return names;
}

// The dioceses, each (key, name, the province's name), in the table's order.
PyObject* dioceses(PyObject*, PyObject*) {
    PyObject* all = PyTuple_New(static_cast<Py_ssize_t>(DIOCESES.size()));
    for (std::size_t i = 0; all != nullptr && i < DIOCESES.size(); ++i) {
        const diocese_record& see = DIOCESES[i];
        const std::string_view province = province_name(see);
        PyObject* entry =
            Py_BuildValue("(s#s#s#)", see.key.data(), static_cast<Py_ssize_t>(see.key.size()),
                          see.name.data(), static_cast<Py_ssize_t>(see.name.size()),
                          province.data(), static_cast<Py_ssize_t>(province.size()));
        if (entry == nullptr || PyTuple_SetItem(all, static_cast<Py_ssize_t>(i), entry) != 0) {
            Py_DECREF(all);
            return nullptr;
        }
    }
    return all;
}

// Whether the diocese `key` keeps the Ascension on the Sunday, as its
// calendar has it; for a key that is no diocese's, None and the closest
// keys, as the commands name them.
PyObject* diocese(PyObject*, PyObject* args) {
    const char* text = nullptr;
    Py_ssize_t size = 0;
    if (PyArg_ParseTuple(args, "s#", &text, &size) == 0) {
        return nullptr;
    }
    const std::string_view key{text, static_cast<std::size_t>(size)};
    const int at = diocese_at(key);
    if (at >= 0) {
        return PyBool_FromLong(calendar_of(DIOCESES[static_cast<std::size_t>(at)]).ascension ==
                               ascension_day::sunday);
    }
    std::array<std::size_t, 3> closest{};
    const std::size_t found = io::closest_names(key, DIOCESE_KEYS, closest);
    PyObject* names = PyTuple_New(static_cast<Py_ssize_t>(found));
    for (std::size_t i = 0; names != nullptr && i < found; ++i) {
        const std::string_view name = DIOCESE_KEYS[closest[i]];
        PyObject* item =
            PyUnicode_FromStringAndSize(name.data(), static_cast<Py_ssize_t>(name.size()));
        if (item == nullptr || PyTuple_SetItem(names, static_cast<Py_ssize_t>(i), item) != 0) {
            Py_CLEAR(names);
        }
    }
    return names;
}

// (year, dates, christmas_weekday, letters): the rows' dates as bytes, a
// month and a day for each row in report order, which the package takes as
// the key of the feasts it has already made for them; the letters as the
// year in progress and the one Advent I begins ("AB"), or None.
PyObject* feasts(PyObject*, PyObject* args) {
    int year = 0;
    if (!year_from(args, year)) {
        return nullptr;
    }
    const feast_year computed = feasts_of(year);
    std::array<char, 2 * FEAST_COUNT> dates{};
    for (std::size_t row = 0; row < computed.rows.size(); ++row) {
        dates[2 * row] = static_cast<char>(computed.rows[row].month);
        dates[2 * row + 1] = static_cast<char>(computed.rows[row].day);
    }
    const char letters[] = {computed.year_in_progress, computed.advent_begins};
    if (!computed.has_letters) {
        return Py_BuildValue("(iy#iO)", computed.year, dates.data(),
                             static_cast<Py_ssize_t>(dates.size()), computed.christmas_weekday,
                             Py_None);
    }
    return Py_BuildValue("(iy#is#)", computed.year, dates.data(),
                         static_cast<Py_ssize_t>(dates.size()), computed.christmas_weekday, letters,
                         Py_ssize_t{2});
}

PyObject* report(PyObject*, PyObject* args) {
    int year = 0;
    if (!year_from(args, year)) {
        return nullptr;
    }
    return text_of([year](io::text_output& out) { print_feast_report(feasts_of(year), out); });
}

// A text as a str, or None when it is empty.
PyObject* text_or_none(std::string_view text) {
    if (text.empty()) {
        Py_RETURN_NONE;
    }
    return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
}

// A text of the model's own tables (a name of an enum, a feast's, a Sunday's):
// one str for each, made once and kept while the module is, since a year's
// days name them thousands of times. Found by where the text lies, which is
// the table's; a full cache makes a new str each time.
PyObject* name_or_none(std::string_view name) {
    if (name.empty()) {
        Py_RETURN_NONE;
    }
    constexpr std::size_t ROOM = 256;
    static std::array<const char*, ROOM> where{};
    static std::array<PyObject*, ROOM> made{};
    const auto start = reinterpret_cast<std::uintptr_t>(name.data()) / alignof(char) % ROOM;
    for (std::size_t probe = 0; probe < ROOM; ++probe) {
        const std::size_t at = (start + probe) % ROOM;
        if (where[at] == name.data() && made[at] != nullptr) {
            return Py_NewRef(made[at]);
        }
        if (where[at] == nullptr) {
            PyObject* text = text_or_none(name);
            if (text != nullptr) {
                where[at] = name.data();
                made[at] = Py_NewRef(text);
            }
            return text;
        }
    }
    return text_or_none(name);
}

// (key, title, rank, color) of a celebration, its names those of the JSON,
// its title in `told_in` (a proper calendar's own keeping its own).
PyObject* celebration_value(const celebration& celebrated, language told_in, int year) {
    celebration_text title = celebrated.title;
    if (told_in == language::spanish) {
        const celebration_text spanish = spanish_title(celebrated.key.view(), year);
        title = spanish.size > 0 ? spanish : title;
    }
    return Py_BuildValue("(NNNN)", text_or_none(celebrated.key.view()), text_or_none(title.view()),
                         name_or_none(rank_key(celebrated.rank)),
                         name_or_none(color_key(celebrated.color)));
}

// A reading cycle's letter as a text of a table, or empty for none.
std::string_view letter_name(char letter) {
    constexpr std::array<std::string_view, 3> LETTERS{"A", "B", "C"};
    return letter >= 'A' && letter <= 'C' ? LETTERS[static_cast<std::size_t>(letter - 'A')]
                                          : std::string_view{};
}

// One day as the values of LiturgicalDay's fields, in its order, named as
// orvantide-day --json names them, its titles and Sunday's name in `told_in`.
PyObject* day_value(const liturgical_day& day, language told_in) {
    const date_text date = text_of_date(day.date);
    PyObject* feasts = PyTuple_New(day.feast_count);
    for (int i = 0; feasts != nullptr && i < day.feast_count; ++i) {
        PyObject* name = name_or_none(day.feasts[static_cast<std::size_t>(i)]);
        if (name == nullptr || PyTuple_SetItem(feasts, i, name) != 0) {
            Py_CLEAR(feasts);
        }
    }
    PyObject* offered = PyTuple_New(day.optional_count);
    for (int i = 0; offered != nullptr && i < day.optional_count; ++i) {
        PyObject* value =
            celebration_value(day.optional[static_cast<std::size_t>(i)], told_in, day.date.year);
        if (value == nullptr || PyTuple_SetItem(offered, i, value) != 0) {
            Py_CLEAR(offered);
        }
    }
    const bool celebrated = day.obligation != day_obligation::not_computed;
    // Where each feast's celebration is kept: (keeping, date or None).
    PyObject* feasts_kept = celebrated ? PyTuple_New(day.feast_count) : Py_NewRef(Py_None);
    for (int i = 0; celebrated && feasts_kept != nullptr && i < day.feast_count; ++i) {
        const feast_kept& where = day.feasts_kept[static_cast<std::size_t>(i)];
        const date_text on = text_of_date({day.date.year, where.on.month, where.on.day});
        PyObject* value = Py_BuildValue(
            "(NN)", name_or_none(FEAST_KEEPING_KEYS[static_cast<std::size_t>(where.keeping)]),
            text_or_none(where.keeping == feast_keeping::elsewhere ? on.view()
                                                                   : std::string_view{}));
        if (value == nullptr || PyTuple_SetItem(feasts_kept, i, value) != 0) {
            Py_CLEAR(feasts_kept);
        }
    }
    PyObject* kept = celebrated ? celebration_value(day.celebration, told_in, day.date.year)
                                : Py_NewRef(Py_None);
    PyObject* obligation = !celebrated                             ? Py_NewRef(Py_None)
                           : day.obligation == day_obligation::yes ? Py_NewRef(Py_True)
                                                                   : Py_NewRef(Py_False);
    if (feasts == nullptr || offered == nullptr || kept == nullptr || feasts_kept == nullptr) {
        Py_XDECREF(feasts);
        Py_XDECREF(offered);
        Py_XDECREF(kept);
        Py_XDECREF(feasts_kept);
        Py_DECREF(obligation);
        return nullptr;
    }
    PyObject* week = day.week == NO_WEEK ? Py_NewRef(Py_None) : PyLong_FromLong(day.week);
    PyObject* sunday = name_or_none(day.sunday);
    if (told_in == language::spanish && !day.sunday.empty()) {
        Py_XDECREF(sunday);
        sunday = text_or_none(spanish_sunday_name(day.sunday, day.date.year).view());
    }
    return Py_BuildValue(
        "(s#NNNNNNNNNNNN)", date.chars.data(), static_cast<Py_ssize_t>(date.size),
        name_or_none(WEEKDAY_NAMES[static_cast<std::size_t>(day.weekday)]),
        name_or_none(season_key(day.season)), week, sunday, name_or_none(color_key(day.color)),
        name_or_none(letter_name(day.sunday_cycle)),
        name_or_none(WEEKDAY_CYCLE_NAMES[static_cast<std::size_t>(day.weekday_cycle)]), feasts,
        kept, offered, obligation, feasts_kept);
}

// A proper calendar read from a file, held by a capsule of this name.
constexpr const char* PROPER_CAPSULE = "orvantide.proper_calendar";

// Held in Python's memory, as the extension needs nothing of the C++
// runtime library (a calendar has nothing to destroy).
static_assert(std::is_trivially_destructible_v<proper_calendar>);
proper_calendar* new_proper() {
    void* room = PyMem_Malloc(sizeof(proper_calendar));
    return room == nullptr ? nullptr : new (room) proper_calendar;
}
void free_proper(PyObject* capsule) {
    PyMem_Free(PyCapsule_GetPointer(capsule, PROPER_CAPSULE));
}

// A document as tomllib gives it, as read_proper reads one: its places are
// the file's name and the number of the celebration, for tomllib tells no
// line of a value.
struct python_document {
    using node = PyObject*;
    std::string_view file_name;

    static bool is_table(node value) noexcept { return PyDict_Check(value) != 0; }
    static bool is_list(node value) noexcept { return PyList_Check(value) != 0; }
    template <class Visit>
    static bool each_field(node table, Visit visit) noexcept {
        Py_ssize_t at = 0;
        PyObject* key = nullptr;
        PyObject* value = nullptr;
        while (PyDict_Next(table, &at, &key, &value) != 0) {
            std::string_view name;
            if (!text(key, name) || !visit(name, key, value)) {
                return false;
            }
        }
        return true;
    }
    template <class Visit>
    static bool each_item(node list, Visit visit) noexcept {
        for (Py_ssize_t i = 0; i < PyList_Size(list); ++i) {
            if (!visit(PyList_GetItem(list, i))) {
                return false;
            }
        }
        return true;
    }
    static bool text(node value, std::string_view& text) noexcept {
        Py_ssize_t size = 0;
        const char* chars =
            PyUnicode_Check(value) != 0 ? PyUnicode_AsUTF8AndSize(value, &size) : nullptr;
        if (chars == nullptr) {
            PyErr_Clear(); // a surrogate, which no file holds
            return false;
        }
        text = {chars, static_cast<std::size_t>(size)};
        return true;
    }
    static bool integer(node value, long long& number) noexcept {
        if (PyLong_Check(value) == 0 || PyBool_Check(value) != 0) {
            return false;
        }
        int overflow = 0;
        number = PyLong_AsLongLongAndOverflow(value, &overflow);
        if (overflow != 0) {
            number = overflow > 0 ? LLONG_MAX : LLONG_MIN; // beyond every year
        }
        return true;
    }
    [[nodiscard]] io::short_text<300> place(node, int celebration) const noexcept {
        io::short_text<300> place = start();
        if (celebration > 0) {
            place << ": celebration " << celebration;
        }
        return place;
    }
    [[nodiscard]] io::short_text<300> start() const noexcept {
        io::short_text<300> place;
        place << file_name.substr(0, 200);
        return place;
    }
};

// The proper calendar of the file `name`, of `size` bytes: the document
// tomllib read from it, or None with the (line, column, description) of
// what tomllib could not read. Returns (capsule, name, diocese key or None),
// or ValueError with what is wrong, in the commands' words.
PyObject* proper(PyObject*, PyObject* args) {
    PyObject* document = nullptr;
    const char* name = nullptr;
    Py_ssize_t size = 0;
    PyObject* error = nullptr;
    if (PyArg_ParseTuple(args, "OsnO", &document, &name, &size, &error) == 0) {
        return nullptr;
    }
    io::proper_message message;
    proper_calendar* calendar = new_proper();
    if (calendar == nullptr) {
        return PyErr_NoMemory();
    }
    long long line = 0;
    long long column = 0;
    const char* description = nullptr;
    bool read = false;
    if (static_cast<std::size_t>(size) > io::MOST_PROPER_FILE_BYTES) {
        io::put_too_large(message, name);
    } else if (error != Py_None) {
        if (PyArg_ParseTuple(error, "LLs", &line, &column, &description) == 0) {
            PyMem_Free(calendar);
            return nullptr;
        }
        io::put_not_toml(message, name, line, column, description);
    } else {
        read = io::read_proper(python_document{name}, document, *calendar, message);
    }
    if (!read) {
        PyMem_Free(calendar);
        const std::string_view said = message.view();
        PyObject* text =
            PyUnicode_DecodeUTF8(said.data(), static_cast<Py_ssize_t>(said.size()), "replace");
        PyErr_SetObject(PyExc_ValueError, text);
        Py_XDECREF(text);
        return nullptr;
    }
    PyObject* capsule = PyCapsule_New(calendar, PROPER_CAPSULE, free_proper);
    if (capsule == nullptr) {
        PyMem_Free(calendar);
        return nullptr;
    }
    const std::string_view diocese =
        calendar->diocese < 0 ? std::string_view{}
                              : DIOCESES[static_cast<std::size_t>(calendar->diocese)].key;
    const std::string_view named = calendar->name.view();
    return Py_BuildValue(
        "(Ns#N)", capsule, named.data(), static_cast<Py_ssize_t>(named.size()),
        diocese.empty()
            ? Py_NewRef(Py_None)
            : PyUnicode_FromStringAndSize(diocese.data(), static_cast<Py_ssize_t>(diocese.size())));
}

// The calendar layer of `capsule`: that of a proper calendar, or of the
// United States for None; null, with TypeError, for anything else.
const calendar_layer* layer_of(PyObject* capsule) {
    if (capsule == Py_None) {
        return &UNITED_STATES;
    }
    auto* calendar = static_cast<proper_calendar*>(PyCapsule_GetPointer(capsule, PROPER_CAPSULE));
    return calendar == nullptr ? nullptr : &calendar->layer;
}

// The days, each as day_value gives it: all of `year` when `month` is 0,
// else the one date, in the calendar of the proper calendar's capsule (or
// None).
PyObject* days(PyObject*, PyObject* args) {
    int year = 0;
    int month = 0;
    int day = 0;
    int sunday = 0;
    PyObject* capsule = Py_None;
    int spanish = 0;
    if (PyArg_ParseTuple(args, "iiip|Op", &year, &month, &day, &sunday, &capsule, &spanish) == 0) {
        return nullptr;
    }
    const language told_in = spanish != 0 ? language::spanish : language::english;
    const calendar_layer* layer = layer_of(capsule);
    if (layer == nullptr) {
        return nullptr;
    }
    if (!is_year_taken(year)) {
        return nullptr;
    }
    if (month != 0 && !is_feast_date(year, month, day)) {
        PyErr_Format(PyExc_ValueError, "%d-%d-%d is not a day of the calendar", year, month, day);
        return nullptr;
    }
    const ascension_day ascension = sunday != 0 ? ascension_day::sunday : ascension_day::thursday;
    const calendar_year calendar =
        calendar_year_of(feasts_of(year), liturgical_calendar{layer, ascension});
    PyObject* list = PyList_New(0);
    const auto add = [&](int m, int d) {
        PyObject* value = day_value(day_of(calendar, m, d), told_in);
        const bool added = value != nullptr && PyList_Append(list, value) == 0;
        Py_XDECREF(value);
        if (!added) {
            Py_CLEAR(list);
        }
        return added;
    };
    if (list != nullptr && month != 0) {
        add(month, day);
    } else if (list != nullptr) {
        for_each_civil_date(year, add);
    }
    return list;
}

// A calendar file asked for by values: a tuple of (first, last) years, the
// next years after this one (-1 for none), the stamp (seconds since 1970,
// 0..LAST_TIME_STAMP), whether the Ascension is on Sunday, whether Sundays
// are added, and the number of a word of CELEBRATIONS_WORDS. Returns
// (problem, value, index, file): the name of what the request found wrong
// ("" for nothing), the value it concerns, the index of the span it is in
// (-1 for none), and the file when there is no problem.
PyObject* calendar(PyObject*, PyObject* args) {
    PyObject* spans = nullptr;
    long long next = -1;
    long long now = 0;
    int ascension_sunday = 0;
    int sundays = 0;
    int celebrations = 0;
    PyObject* capsule = Py_None;
    int spanish = 0;
    if (PyArg_ParseTuple(args, "O!LLppi|Op", &PyTuple_Type, &spans, &next, &now, &ascension_sunday,
                         &sundays, &celebrations, &capsule, &spanish) == 0) {
        return nullptr;
    }
    const calendar_layer* layer = layer_of(capsule);
    if (layer == nullptr) {
        return nullptr;
    }
    const std::string_view calendar_name =
        capsule == Py_None
            ? std::string_view{}
            : static_cast<proper_calendar*>(PyCapsule_GetPointer(capsule, PROPER_CAPSULE))
                  ->name.view();
    if (now < 0 || now > calendar_file::LAST_TIME_STAMP || celebrations < 0 ||
        celebrations >= static_cast<int>(calendar_file::CELEBRATIONS_WORDS.size())) {
        PyErr_SetString(PyExc_ValueError, "a time stamp or celebrations out of range");
        return nullptr;
    }
    static calendar_file::calendar_buffers buffers;
    calendar_file::clear_years(buffers.years);
    const auto refused = [](calendar_file::request_check check, Py_ssize_t index) {
        const std::string_view name =
            calendar_file::REQUEST_PROBLEM_NAMES[static_cast<std::size_t>(check.problem)];
        return Py_BuildValue("(s#LnO)", name.data(), static_cast<Py_ssize_t>(name.size()),
                             check.value, index, Py_None);
    };
    const Py_ssize_t count = PyTuple_Size(spans);
    for (Py_ssize_t i = 0; i < count; ++i) {
        long long first = 0;
        long long last = 0;
        if (PyArg_ParseTuple(PyTuple_GetItem(spans, i), "LL", &first, &last) == 0) {
            return nullptr;
        }
        const calendar_file::request_check check =
            calendar_file::add_years(buffers.years, first, last);
        if (check.problem != calendar_file::request_problem::none) {
            return refused(check, i);
        }
    }
    if (next >= 0) {
        const calendar_file::request_check check =
            calendar_file::add_next_years(buffers.years, next, now);
        if (check.problem != calendar_file::request_problem::none) {
            return refused(check, -1);
        }
    }
    calendar_file::request_check written = calendar_file::NO_PROBLEM;
    PyObject* file = text_of([&](io::text_output& out) {
        written = calendar_file::write_calendar(
            out,
            {buffers.years, now, ORVANTIDE_RELEASE_EPOCH, ORVANTIDE_VERSION,
             ascension_sunday != 0 ? ascension_day::sunday : ascension_day::thursday, sundays != 0,
             static_cast<calendar_file::celebrations_in_file>(celebrations), layer, calendar_name,
             spanish != 0 ? &calendar_file::SPANISH_CALENDAR_TEXTS
                          : &calendar_file::ENGLISH_CALENDAR_TEXTS},
            buffers.events);
    });
    if (file == nullptr) {
        return nullptr;
    }
    if (written.problem != calendar_file::request_problem::none) {
        Py_DECREF(file);
        return refused(written, -1);
    }
    return Py_BuildValue("(s#LnN)", "", Py_ssize_t{0}, 0LL, Py_ssize_t{-1}, file);
}

// The language of a BCP 47 tag: its place in LANGUAGE_TAGS, or -1.
PyObject* language_tag(PyObject*, PyObject* args) {
    const char* text = nullptr;
    Py_ssize_t size = 0;
    if (PyArg_ParseTuple(args, "s#", &text, &size) == 0) {
        return nullptr;
    }
    return PyLong_FromLong(language_of_tag({text, static_cast<std::size_t>(size)}));
}

PyMethodDef METHODS[] = {
    {"language", language_tag, METH_VARARGS, "The place of a BCP 47 tag's language, or -1."},
    {"feast_names", feast_names, METH_NOARGS,
     "The eighteen rows' names and keys, in report order."},
    {"feasts", feasts, METH_VARARGS, "The computed year, as a tuple."},
    {"dioceses", dioceses, METH_NOARGS, "The dioceses: (key, name, province)."},
    {"diocese", diocese, METH_VARARGS,
     "A diocese's Ascension on Sunday, or the closest keys for none."},
    {"report", report, METH_VARARGS, "The dialogue's report of a year."},
    {"proper", proper, METH_VARARGS,
     "A proper calendar from tomllib's document: (capsule, name, diocese)."},
    {"days", days, METH_VARARGS, "Days as the values of LiturgicalDay's fields."},
    {"calendar", calendar, METH_VARARGS,
     "A calendar file by values: (problem, value, index, file)."},
    {nullptr, nullptr, 0, nullptr},
};

// The size -1 tells CPython that the module keeps its state in globals, as the static buffers
// above are, and so has none for each interpreter.
PyModuleDef MODULE = {
    PyModuleDef_HEAD_INIT,
    "_orvantide",
    "The C++ model of Orvantide, behind the orvantide package.",
    -1,
    METHODS,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

PyMODINIT_FUNC PyInit__orvantide() {
    PyObject* module = PyModule_Create(&MODULE);
    if (module == nullptr) {
        return nullptr;
    }
    const struct {
        const char* name;
        long long value;
    } constants[] = {
        {"FIRST_YEAR", FIRST_FEAST_YEAR},
        {"LAST_YEAR", LAST_FEAST_YEAR},
        {"FIRST_CALENDAR_YEAR", calendar_file::FIRST_YEAR},
        {"LAST_CALENDAR_YEAR", calendar_file::LAST_YEAR},
        {"LAST_TIME_STAMP", calendar_file::LAST_TIME_STAMP},
        {"MOST_NEXT_YEARS", calendar_file::MOST_NEXT_YEARS},
        {"MOST_PROPER_FILE_BYTES", static_cast<long long>(io::MOST_PROPER_FILE_BYTES)},
    };
    for (const auto& constant : constants) {
        if (PyModule_AddObject(module, constant.name, PyLong_FromLongLong(constant.value)) != 0) {
            Py_DECREF(module);
            return nullptr;
        }
    }
    PyObject* words =
        PyTuple_New(static_cast<Py_ssize_t>(calendar_file::CELEBRATIONS_WORDS.size()));
    if (words == nullptr) {
        Py_DECREF(module);
        return nullptr;
    }
    for (std::size_t i = 0; i < calendar_file::CELEBRATIONS_WORDS.size(); ++i) {
        const std::string_view word = calendar_file::CELEBRATIONS_WORDS[i];
        PyObject* text =
            PyUnicode_FromStringAndSize(word.data(), static_cast<Py_ssize_t>(word.size()));
        if (text == nullptr) {
            Py_DECREF(words);
            Py_DECREF(module);
            return nullptr;
        }
        PyTuple_SetItem(words, static_cast<Py_ssize_t>(i), text);
    }
    if (PyModule_AddObject(module, "CELEBRATIONS_WORDS", words) != 0) {
        Py_DECREF(words);
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
