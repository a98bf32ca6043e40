#include "io/proper_file.hpp"

#include "io/buffered_text.hpp"
#include "io/command_line.hpp"

// toml++ as a header-only library, reporting failures as values: the
// program is built without exceptions.
#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include <array>
#include <cerrno>
#include <optional>

namespace orvantide::io {

void put_subject(proper_message& message, std::string_view field, std::string_view value,
                 bool quoted) noexcept {
    constexpr std::size_t LONGEST_SHOWN = 64;
    message << field << (field.empty() || (value.empty() && !quoted) ? "" : " ")
            << (quoted ? "'" : "");
    for (std::size_t i = 0; i < value.size() && i < LONGEST_SHOWN; ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        message << std::string_view{byte >= 0x20 && byte < 0x7F ? &value[i] : "?", 1};
    }
    message << (value.size() > LONGEST_SHOWN ? "..." : "") << (quoted ? "'" : "");
}

void put_proper_refusal(proper_message& message, std::string_view where, std::string_view subject,
                        proper_fault fault) noexcept {
    message << where << ": " << subject << " "
            << PROPER_FAULT_TEXTS[static_cast<std::size_t>(fault)];
}

namespace {

// "FILE:LINE:COLUMN" of `region`.
short_text<300> place_of(std::string_view file_name, const toml::source_region& region) noexcept {
    short_text<300> place;
    place << file_name.substr(0, 200) << ":" << static_cast<long long>(region.begin.line) << ":"
          << static_cast<long long>(region.begin.column);
    return place;
}

struct reader {
    std::string_view file_name;
    proper_message& message;

    bool refuse(const toml::source_region& region, std::string_view subject,
                proper_fault fault) noexcept {
        put_proper_refusal(message, place_of(file_name, region).view(), subject, fault);
        return false;
    }
    bool refuse_field(const toml::source_region& region, std::string_view field,
                      std::string_view value, bool quoted, proper_fault fault) noexcept {
        proper_message subject;
        put_subject(subject, field, value, quoted);
        return refuse(region, subject.view(), fault);
    }
    bool refuse_field_text(std::string_view subject, proper_fault fault) noexcept {
        message << subject << " " << PROPER_FAULT_TEXTS[static_cast<std::size_t>(fault)];
        return false;
    }
    bool refuse_unknown(const toml::key& key) noexcept {
        return refuse_field(key.source(), {}, key.str(), true, proper_fault::unknown_field);
    }

    // The string of `node`, or a refusal.
    bool text_of(const toml::node& node, std::string_view field, std::string_view& text) noexcept {
        const std::optional<std::string_view> value = node.value<std::string_view>();
        if (!node.is_string() || !value) {
            return refuse_field(node.source(), field, {}, false, proper_fault::not_text);
        }
        text = *value;
        return true;
    }

    bool celebration_of(const toml::node& node, proper_calendar& into) noexcept {
        const toml::table* table = node.as_table();
        if (table == nullptr) {
            return refuse(node.source(), "celebration", proper_fault::not_a_table);
        }
        proper_celebration_fields fields;
        // Where each field's value is, by its place in PROPER_FIELD_NAMES.
        std::array<const toml::node*, PROPER_FIELD_NAMES.size()> found{};
        for (auto&& [key, value] : *table) {
            const int field = orvantide::detail::place_of(key.str(), PROPER_FIELD_NAMES);
            if (field < static_cast<int>(proper_field::key)) {
                return refuse_unknown(key);
            }
            found[static_cast<std::size_t>(field)] = &value;
            const std::string_view name = key.str();
            const auto which = static_cast<proper_field>(field);
            if (which == proper_field::first_year || which == proper_field::last_year) {
                const std::optional<long long> year = value.value<long long>();
                if (!value.is_integer() || !year) {
                    return refuse_field(value.source(), name, {}, false,
                                        proper_fault::not_a_number);
                }
                (which == proper_field::first_year ? fields.has_first_year : fields.has_last_year) =
                    true;
                (which == proper_field::first_year ? fields.first_year : fields.last_year) = *year;
                continue;
            }
            std::string_view* const text[] = {&fields.key, &fields.title, &fields.kind,
                                              &fields.date, &fields.color};
            if (!text_of(value, name, *text[field - static_cast<int>(proper_field::key)])) {
                return false;
            }
        }
        for (const proper_field needed :
             {proper_field::key, proper_field::title, proper_field::kind, proper_field::date,
              proper_field::color}) {
            if (found[static_cast<std::size_t>(needed)] == nullptr) {
                return refuse(table->source(), PROPER_FIELD_NAMES[static_cast<std::size_t>(needed)],
                              proper_fault::missing_field);
            }
        }
        const proper_refusal refusal = add_proper_celebration(into, fields);
        if (!refusal) {
            return true;
        }
        if (refusal.field == proper_field::celebration) {
            return refuse(table->source(), "celebration", refusal.fault);
        }
        const std::size_t field = static_cast<std::size_t>(refusal.field);
        const toml::node& value = *found[field];
        if (value.is_integer()) {
            short_text<24> number;
            number << value.value_or<long long>(0);
            return refuse_field(value.source(), PROPER_FIELD_NAMES[field], number.view(), false,
                                refusal.fault);
        }
        return refuse_field(value.source(), PROPER_FIELD_NAMES[field],
                            value.value_or<std::string_view>({}), true, refusal.fault);
    }

    bool read(std::string_view text, proper_calendar& into) noexcept {
        if (text.size() > MOST_PROPER_FILE_BYTES) {
            message << file_name.substr(0, 200) << ": the file is larger than 1 MiB";
            return false;
        }
        toml::parse_result parsed = toml::parse(text, file_name);
        if (!parsed) {
            const toml::parse_error& error = parsed.error();
            message << place_of(file_name, error.source()).view()
                    << ": the file is not TOML: " << error.description();
            return false;
        }
        const toml::table& top = parsed.table();
        bool named = false;
        for (auto&& [key, value] : top) {
            const int field = orvantide::detail::place_of(key.str(), PROPER_FIELD_NAMES);
            switch (field) {
            case static_cast<int>(proper_field::name):
            case static_cast<int>(proper_field::diocese): {
                std::string_view word;
                if (!text_of(value, key.str(), word)) {
                    return false;
                }
                const bool is_name = field == static_cast<int>(proper_field::name);
                named = named || is_name;
                const proper_refusal refusal =
                    is_name ? set_proper_name(into, word) : set_proper_diocese(into, word);
                if (refusal) {
                    return refuse_field(value.source(), key.str(), word, true, refusal.fault);
                }
                break;
            }
            case static_cast<int>(proper_field::celebration): {
                const toml::array* list = value.as_array();
                if (list == nullptr) {
                    return refuse(value.source(), "celebration", proper_fault::not_a_list);
                }
                for (const toml::node& celebration : *list) {
                    if (!celebration_of(celebration, into)) {
                        return false;
                    }
                }
                break;
            }
            default:
                return refuse_unknown(key);
            }
        }
        if (!named) {
            message << file_name.substr(0, 200) << ":1:1: ";
            return refuse_field_text("name", proper_fault::missing_field);
        }
        return true;
    }
};

} // namespace

bool read_proper_file(std::string_view text, std::string_view file_name, proper_calendar& into,
                      proper_message& message) noexcept {
    return reader{file_name, message}.read(text, into);
}

bool load_proper_file(const char* path, file_reader* read, proper_file_buffers& buffers,
                      byte_sink diagnostics, std::string_view program) noexcept {
    const std::string_view name = path;
    // No reader: a caller that reads no files.
    const std::ptrdiff_t size =
        read == nullptr
            ? -ENOSYS
            : read(path, buffers.text.data(), static_cast<std::ptrdiff_t>(buffers.text.size()));
    if (size < 0) {
        report_failure(diagnostics, program, "read", name, static_cast<int>(-size));
        return false;
    }
    clear(buffers.calendar);
    proper_message message;
    if (read_proper_file({buffers.text.data(), static_cast<std::size_t>(size)}, name,
                         buffers.calendar, message)) {
        return true;
    }
    char line[sizeof message.chars + 64];
    text_output out = text_output_on(diagnostics, line, sizeof line);
    put_text(out, program);
    put_text(out, ": ");
    put_text(out, message.view());
    put_text(out, "\n");
    flush(out);
    return false;
}

} // namespace orvantide::io
