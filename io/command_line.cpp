/*
 * Takes option values from the command line, checks them against a list, and tells a wrong or
 * absent one in one diagnostic line. Every reader here gets its value from option_value, which
 * moves the caller's `index` on when the value is the next argument, so `index` must be the one
 * the caller's argument loop runs on. A refused choice is explained in a fixed-size message_text
 * and sent through report_bad, which filters only the quoted argument. The functions at the end
 * write help, version and the closing status through a text_output.
 */
#include "io/command_line.hpp"

#include "orvantide/feasts/spanish.hpp"

#include "io/characters.hpp"

#include <algorithm>
#include <array>

namespace orvantide::io {

// An empty text leaves `value` untouched; a bad character leaves in it the digits read before, so
// use it only after true. The cap must leave room for (cap + 1) * 10 + 9 in a long long.
bool parse_number(std::string_view text, long long cap, long long& value) noexcept {
    if (text.empty()) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (!is_digit(c)) {
            return false;
        }
        value = value * 10 + (c - '0');
        if (value > cap) {
            // Once past the cap the value stays at cap + 1, since ten times that is past it again.
            // With cap 9999, "123456" goes 1, 12, 123, 1234, then 12345 becomes 10000, and so does
            // 100006.
            value = cap + 1;
        }
    }
    return true;
}

// Precondition: names_option(word, name) holds, so a longer word has '=' right after the name. For
// "--lang=es" the name is 6 bytes and after(word, 6) is "es"; "--lang=" gives an empty value and
// true.
bool option_value(std::string_view name, std::string_view word,
                  std::span<const char* const> arguments, std::size_t& index,
                  std::string_view& value) noexcept {
    if (word.size() > name.size()) {
        value = after(word, name.size());
        return true;
    }
    if (index + 1 < arguments.size()) {
        // Taken whatever it looks like, even "--help". Moving `index` keeps the caller's loop from
        // reading the value again as an option.
        value = arguments[++index];
        return true;
    }
    value = {};
    return false;
}

namespace {

// A message put together of pieces, as much as fits.
struct message_text {
    // As large as report_bad's buffer, because put_text takes at most the capacity in one piece
    // and the whole message goes there as one.
    std::array<char, 512> chars{};
    std::size_t size = 0;

    void add(std::string_view piece) noexcept {
        for (const char c : piece) {
            if (size < chars.size()) {
                chars[size++] = c;
            }
        }
    }
    [[nodiscard]] std::string_view text() const noexcept { return {chars.data(), size}; }
};

} // namespace

// On failure `chosen` is unchanged, but `index` may already have moved past the refused value.
bool read_word(byte_sink diagnostics, std::string_view program, std::string_view name,
               std::string_view word, std::span<const char* const> arguments, std::size_t& index,
               std::span<const std::string_view> words, std::size_t& chosen) noexcept {
    std::string_view value;
    const bool given = option_value(name, word, arguments, index, value);
    for (std::size_t at = 0; given && at < words.size(); ++at) {
        // An empty entry keeps its place in the list without being a choice; without this test
        // "--NAME=" would match it.
        if (!words[at].empty() && value == words[at]) {
            chosen = at;
            return true;
        }
    }
    // "--NAME needs A, B or C", or "' is not A, B or C for --NAME" after
    // the value: the words, the last two joined by "or".
    message_text message;
    const auto add = [&](std::string_view text) { message.add(text); };
    std::size_t left = 0;
    for (const std::string_view choice : words) {
        left += choice.empty() ? 0 : 1;
    }
    if (given) {
        add("' is not ");
    } else {
        add(name);
        add(" needs ");
    }
    for (const std::string_view choice : words) {
        if (!choice.empty()) {
            add(choice);
            --left;
            // `left` counts the choices still to come: with three it is 2 after the first (", "),
            // 1 after the second (" or ") and 0 after the last, giving "A, B or C".
            add(left > 1 ? ", " : left == 1 ? " or " : "");
        }
    }
    if (given) {
        add(" for ");
        add(name);
        report_bad(diagnostics, program, "'", value, message.text());
    } else {
        report_bad(diagnostics, program, message.text(), {}, "");
    }
    return false;
}

namespace {

// The edits that make `a` of `b` (insertions, deletions, substitutions),
// counted up to `most` + 1 for words of up to 63 bytes.
std::size_t edits_between(std::string_view a, std::string_view b, std::size_t most) noexcept {
    constexpr std::size_t LONGEST = 63;
    if (a.size() > LONGEST || b.size() > LONGEST) {
        return most + 1;
    }
    std::size_t row[LONGEST + 1];
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // The cell up and to the left, saved before row[j] is overwritten. For "en" and "es" the
        // row goes 0 1 2, then 1 0 1, then 2 1 1: one edit.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

// Goes through the names once for each distance from 0 up, so the result is ordered without a
// sort, and equal distances keep the order of `names`. A 7-byte value allows 7 / 3 + 1 = 3 edits,
// an empty one 1.
std::size_t closest_names(std::string_view value, std::span<const std::string_view> names,
                          std::span<std::size_t> closest) noexcept {
    const std::size_t most = value.size() / 3 + 1;
    std::size_t found = 0;
    for (std::size_t edits = 0; edits <= most && found < closest.size(); ++edits) {
        for (std::size_t at = 0; at < names.size() && found < closest.size(); ++at) {
            if (edits_between(value, names[at], most) == edits) {
                closest[found++] = at;
            }
        }
    }
    return found;
}

bool read_name(byte_sink diagnostics, std::string_view program, std::string_view name,
               std::string_view word, std::span<const char* const> arguments, std::size_t& index,
               std::span<const std::string_view> names, std::string_view list_option,
               std::size_t& chosen) noexcept {
    std::string_view value;
    const bool given = option_value(name, word, arguments, index, value);
    for (std::size_t at = 0; given && at < names.size(); ++at) {
        if (value == names[at]) {
            chosen = at;
            return true;
        }
    }
    message_text message;
    const auto add = [&](std::string_view text) { message.add(text); };
    if (!given) {
        add(name);
        add(" needs a name: ");
    } else {
        add("' is not a name for ");
        add(name);
        std::array<std::size_t, 3> closest{};
        // With nothing close enough, `found` is 0 and the whole parenthesis is left out, its
        // closing part included.
        const std::size_t found = closest_names(value, names, closest);
        for (std::size_t i = 0; i < found; ++i) {
            add(i == 0 ? " (the closest: " : ", ");
            add(names[closest[i]]);
        }
        add(found > 0 ? "); " : "; ");
    }
    add(program);
    add(" ");
    add(list_option);
    add(" lists them");
    if (given) {
        report_bad(diagnostics, program, "'", value, message.text());
    } else {
        report_bad(diagnostics, program, message.text(), {}, "");
    }
    return false;
}

bool read_language(byte_sink diagnostics, std::string_view program, std::string_view word,
                   std::span<const char* const> arguments, std::size_t& index,
                   int& chosen) noexcept {
    std::string_view tag;
    // "--lang=" yields an empty tag, which is told as a missing value rather than as an unknown
    // language.
    if (!option_value(LANGUAGE_OPTION, word, arguments, index, tag) || tag.empty()) {
        report_bad(diagnostics, program, "--lang needs en or es", {}, "");
        return false;
    }
    // Overwritten even when the tag is refused, so `chosen` means nothing after false.
    chosen = language_of_tag(tag);
    if (chosen < 0) {
        report_bad(diagnostics, program, "'", tag, "' is not a language for --lang: en or es");
        return false;
    }
    return true;
}

void report_bad(byte_sink diagnostics, std::string_view program, std::string_view before,
                std::string_view quoted, std::string_view after_quoted) noexcept {
    // Room for the longest message: the texts, a quoted argument cut short
    // and a range of years, many times over.
    constexpr std::size_t MAX_MESSAGE_SIZE = 512;
    char line[MAX_MESSAGE_SIZE];
    text_output message = text_output_on(diagnostics, line, sizeof line);
    put_text(message, program);
    put_text(message, ": ");
    put_text(message, before);
    constexpr std::size_t LONGEST_QUOTED = 64;
    char shown[LONGEST_QUOTED];
    const std::size_t size = quoted.size() < LONGEST_QUOTED ? quoted.size() : LONGEST_QUOTED;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(quoted[i]);
        shown[i] = byte >= 0x20 && byte < 0x7F ? quoted[i] : '?';
    }
    put_text(message, {shown, size});
    if (quoted.size() > LONGEST_QUOTED) {
        put_text(message, "...");
    }
    put_text(message, after_quoted);
    put_text(message, " (see ");
    put_text(message, program);
    put_text(message, " --help)\n");
    flush(message);
}

void put_text_lines(text_output& out, std::string_view text, bool crlf) noexcept {
    // Each pass writes the text before a line feed, then CR LF, and goes on behind it; what is
    // left after the last one is written below. Without `crlf` the loop never runs and the text
    // goes out as one piece, which must fit the capacity of `out`.
    for (std::size_t line_end; crlf && (line_end = text.find('\n')) != std::string_view::npos;) {
        put_text(out, {text.data(), line_end});
        put_text(out, "\r\n");
        text = after(text, line_end);
    }
    put_text(out, text);
}

void put_version(text_output& out, std::string_view program, std::string_view version,
                 bool crlf) noexcept {
    put_text(out, program);
    put_text(out, " ");
    put_text(out, version.substr(0, MAX_VERSION_SIZE));
    put_text_lines(out, "\n", crlf);
}

int close_output(text_output& out, byte_sink diagnostics, std::string_view program) noexcept {
    if (!flush_and_close(out)) {
        // `error` is read after the close, so it also covers a failure that only closing revealed.
        report_failure(diagnostics, program, "write", out.sink.name, out.error);
        return 1;
    }
    return 0;
}

} // namespace orvantide::io
