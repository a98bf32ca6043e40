// Reading a proper calendar from a document already parsed: the fields the
// format has, which it must have, and of what type, checked the same way
// whatever parsed it (toml++ for the commands, Python's tomllib for the
// Python package), each fault told at the document's own place for it.
#pragma once

#include "io/proper_file.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvantide::io {

// Reads `top`, a document of `Doc`, into `into`; on a fault writes "PLACE:
// SUBJECT TEXT" in `message` and returns false. `Doc` gives:
//   node                                a value of the document (cheap to copy)
//   bool is_table(node), is_list(node)
//   bool each_field(node table, visit)  visit(std::string_view key, node key_place,
//                                       node value) for each field, in order, until
//                                       it returns false; false then
//   bool each_item(node list, visit)    visit(node item) likewise
//   bool text(node, std::string_view&)  a string's text, or false
//   bool integer(node, long long&)      a whole number's value, or false
//   place(node, int celebration)        the place of a value or key, as a short
//                                       text: "parish.toml:8:8" (the celebration's
//                                       number from 1, 0 for none)
//   start()                             the place of the document's start
template <class Doc>
bool read_proper(const Doc& doc, typename Doc::node top, proper_calendar& into,
                 proper_message& message) noexcept {
    using node = typename Doc::node;
    const auto refuse = [&](const auto& place, std::string_view field, std::string_view value,
                            bool quoted, proper_fault fault) {
        proper_message subject;
        put_subject(subject, field, value, quoted);
        put_proper_refusal(message, place.view(), subject.view(), fault);
        return false;
    };
    const auto text_of = [&](node value, int number, std::string_view field,
                             std::string_view& text) {
        return doc.text(value, text) ||
               refuse(doc.place(value, number), field, {}, false, proper_fault::not_text);
    };
    int number = 0; // of the celebration read
    const auto celebration_of = [&](node table) {
        ++number;
        if (!doc.is_table(table)) {
            return refuse(doc.place(table, number), "celebration", {}, false,
                          proper_fault::not_a_table);
        }
        proper_celebration_fields fields;
        // Where each field's value is, by its place in PROPER_FIELD_NAMES.
        std::array<node, PROPER_FIELD_NAMES.size()> found{};
        std::array<bool, PROPER_FIELD_NAMES.size()> given{};
        const bool read = doc.each_field(table, [&](std::string_view key, node key_place,
                                                    node value) {
            const int field = orvantide::detail::place_of(key, PROPER_FIELD_NAMES);
            if (field < static_cast<int>(proper_field::key)) {
                return refuse(doc.place(key_place, number), {}, key, true,
                              proper_fault::unknown_field);
            }
            found[static_cast<std::size_t>(field)] = value;
            given[static_cast<std::size_t>(field)] = true;
            const auto which = static_cast<proper_field>(field);
            if (which == proper_field::first_year || which == proper_field::last_year) {
                const bool first = which == proper_field::first_year;
                (first ? fields.has_first_year : fields.has_last_year) = true;
                return doc.integer(value, first ? fields.first_year : fields.last_year) ||
                       refuse(doc.place(value, number), key, {}, false, proper_fault::not_a_number);
            }
            std::string_view* const texts[] = {&fields.key, &fields.title, &fields.kind,
                                               &fields.date, &fields.color};
            return text_of(value, number, key, *texts[field - static_cast<int>(proper_field::key)]);
        });
        if (!read) {
            return false;
        }
        for (const proper_field needed :
             {proper_field::key, proper_field::title, proper_field::kind, proper_field::date,
              proper_field::color}) {
            if (!given[static_cast<std::size_t>(needed)]) {
                return refuse(doc.place(table, number),
                              PROPER_FIELD_NAMES[static_cast<std::size_t>(needed)], {}, false,
                              proper_fault::missing_field);
            }
        }
        const proper_refusal refusal = add_proper_celebration(into, fields);
        if (!refusal) {
            return true;
        }
        if (refusal.field == proper_field::celebration) {
            return refuse(doc.place(table, number), "celebration", {}, false, refusal.fault);
        }
        const std::size_t field = static_cast<std::size_t>(refusal.field);
        const node value = found[field];
        long long year = 0;
        if (doc.integer(value, year)) {
            short_text<24> shown;
            shown << year;
            return refuse(doc.place(value, number), PROPER_FIELD_NAMES[field], shown.view(), false,
                          refusal.fault);
        }
        std::string_view text;
        static_cast<void>(doc.text(value, text));
        return refuse(doc.place(value, number), PROPER_FIELD_NAMES[field], text, true,
                      refusal.fault);
    };

    if (!doc.is_table(top)) {
        return refuse(doc.start(), {}, {}, false, proper_fault::not_a_table);
    }
    bool named = false;
    const bool read = doc.each_field(top, [&](std::string_view key, node key_place, node value) {
        const int field = orvantide::detail::place_of(key, PROPER_FIELD_NAMES);
        if (field == static_cast<int>(proper_field::name) ||
            field == static_cast<int>(proper_field::diocese)) {
            std::string_view word;
            if (!text_of(value, 0, key, word)) {
                return false;
            }
            const bool is_name = field == static_cast<int>(proper_field::name);
            named = named || is_name;
            const proper_refusal refusal =
                is_name ? set_proper_name(into, word) : set_proper_diocese(into, word);
            return !refusal || refuse(doc.place(value, 0), key, word, true, refusal.fault);
        }
        if (field == static_cast<int>(proper_field::celebration)) {
            if (!doc.is_list(value)) {
                return refuse(doc.place(value, 0), "celebration", {}, false,
                              proper_fault::not_a_list);
            }
            return doc.each_item(value, celebration_of);
        }
        return refuse(doc.place(key_place, 0), {}, key, true, proper_fault::unknown_field);
    });
    if (!read) {
        return false;
    }
    return named || refuse(doc.start(), "name", {}, false, proper_fault::missing_field);
}

} // namespace orvantide::io
