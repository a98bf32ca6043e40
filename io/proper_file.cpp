/*
 * Reads a TOML file into a proper_calendar and tells a failure in one line on the diagnostics.
 * Control runs from read_proper_option, which finds the path, to load_proper_file, which fills the
 * caller's text buffer and clears the calendar, to read_proper_file, which parses the text with
 * toml++. The parsed tree then goes to read_proper behind toml_document, whose small static
 * functions are its way to ask about tables, lists and values.
 */
#include "io/proper_file.hpp"

#include "io/buffered_text.hpp"
#include "io/command_line.hpp"
#include "io/proper_reading.hpp"

// toml++ as a header-only library, reporting failures as values: the
// program is built without exceptions.
#define TOML_HEADER_ONLY 1
// These settings must stand before the include to take effect. Without exceptions toml::parse
// returns a result that has to be tested before its table is used.
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include <array>
#include <cerrno>
#include <optional>

namespace orvantide::io {

namespace {

// A TOML document as read_proper reads one, its places lines and columns.
struct toml_document {
    // A value, or a key (with no value), and where it is.
    struct node {
        // Null for a key, so the functions that look at `value` may be called only on nodes of
        // values. Both pointers borrow from the parsed tree.
        const toml::node* value = nullptr;
        const toml::source_region* region = nullptr;
    };
    std::string_view file_name;

    static node of(const toml::node& value) noexcept { return {&value, &value.source()}; }
    static bool is_table(node at) noexcept { return at.value->is_table(); }
    static bool is_list(node at) noexcept { return at.value->is_array(); }
    template <class Visit>
    static bool each_field(node table, Visit visit) noexcept {
        for (auto&& [key, value] : *table.value->as_table()) {
            // The key gets a node of its own so that a message can point at the key rather than at
            // its value. The first false from `visit` ends the walk.
            if (!visit(key.str(), node{nullptr, &key.source()}, of(value))) {
                return false;
            }
        }
        return true;
    }
    template <class Visit>
    static bool each_item(node list, Visit visit) noexcept {
        for (const toml::node& item : *list.value->as_array()) {
            if (!visit(of(item))) {
                return false;
            }
        }
        return true;
    }
    static bool text(node at, std::string_view& text) noexcept {
        // Exact, so a number or a date is not taken for text. The view points into the tree, and
        // is empty when this returns false.
        const std::optional<std::string_view> read = at.value->value_exact<std::string_view>();
        text = read.value_or(std::string_view{});
        return read.has_value();
    }
    static bool integer(node at, long long& number) noexcept {
        // Tested first because value_or also converts: a float 2.0 would otherwise pass as the
        // integer 2.
        if (!at.value->is_integer()) {
            return false;
        }
        number = at.value->value_or<long long>(0);
        return true;
    }
    [[nodiscard]] short_text<300> place(node at, int) const noexcept {
        return place_of(at.region->begin);
    }
    // The first line and column, both counted from 1, for a message about the document as a whole.
    [[nodiscard]] short_text<300> start() const noexcept { return place_of({1, 1}); }

    [[nodiscard]] short_text<300> place_of(const toml::source_position& at) const noexcept {
        short_text<300> place;
        // The name is cut at 200 bytes to leave room for the line and column, as in
        // "feasts.toml:3:7".
        place << file_name.substr(0, 200) << ":" << static_cast<long long>(at.line) << ":"
              << static_cast<long long>(at.column);
        return place;
    }
};

} // namespace

bool read_proper_file(std::string_view text, std::string_view file_name, proper_calendar& into,
                      proper_message& message) noexcept {
    if (text.size() > MOST_PROPER_FILE_BYTES) {
        put_too_large(message, file_name);
        return false;
    }
    // Owns the tree that every node and text view points into, so none of them may be kept after
    // this function returns.
    toml::parse_result parsed = toml::parse(text, file_name);
    const toml_document document{file_name};
    if (!parsed) {
        const toml::parse_error& error = parsed.error();
        put_not_toml(message, file_name, error.source().begin.line, error.source().begin.column,
                     error.description());
        return false;
    }
    return read_proper(document, toml_document::of(parsed.table()), into, message);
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
    // Cleared only after a successful read: an unreadable file leaves the earlier calendar in
    // place, while a file refused later has already lost it.
    clear(buffers.calendar);
    proper_message message;
    if (read_proper_file({buffers.text.data(), static_cast<std::size_t>(size)}, name,
                         buffers.calendar, message)) {
        return true;
    }
    // Larger than the message can be, so that put_text can take the message as one piece.
    char line[sizeof message.chars + 64];
    text_output out = text_output_on(diagnostics, line, sizeof line);
    put_text(out, program);
    put_text(out, ": ");
    put_text(out, message.view());
    put_text(out, "\n");
    flush(out);
    return false;
}

bool read_proper_option(std::string_view word, std::span<const char* const> arguments,
                        std::size_t& index, file_reader* read, proper_file_buffers& buffers,
                        byte_sink diagnostics, std::string_view program) noexcept {
    // The value is an argument's end, so its text ends in a NUL.
    std::string_view path;
    if (!option_value(PROPER_OPTION, word, arguments, index, path) || path.empty()) {
        report_bad(diagnostics, program, "--proper needs a file", {}, "");
        return false;
    }
    // Both forms that option_value returns run to the end of their argument, which is what lets
    // data() serve as a C string; the empty view, whose data may be null, was refused above.
    return load_proper_file(path.data(), read, buffers, diagnostics, program);
}

} // namespace orvantide::io
