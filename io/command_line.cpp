#include "io/command_line.hpp"

#include "io/characters.hpp"

namespace orvantide::io {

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
            value = cap + 1;
        }
    }
    return true;
}

bool option_value(std::string_view name, std::string_view word,
                  std::span<const char* const> arguments, std::size_t& index,
                  std::string_view& value) noexcept {
    if (word.size() > name.size()) {
        value = after(word, name.size());
        return true;
    }
    if (index + 1 < arguments.size()) {
        value = arguments[++index];
        return true;
    }
    value = {};
    return false;
}

bool read_word(byte_sink diagnostics, std::string_view program, std::string_view name,
               std::string_view word, std::span<const char* const> arguments, std::size_t& index,
               std::span<const std::string_view> words, std::size_t& chosen) noexcept {
    std::string_view value;
    const bool given = option_value(name, word, arguments, index, value);
    for (std::size_t at = 0; given && at < words.size(); ++at) {
        if (!words[at].empty() && value == words[at]) {
            chosen = at;
            return true;
        }
    }
    // "--NAME needs A, B or C", or "' is not A, B or C for --NAME" after
    // the value: the words, the last two joined by "or".
    constexpr std::size_t MOST_MESSAGE_SIZE = 256;
    char message[MOST_MESSAGE_SIZE];
    std::size_t size = 0;
    const auto add = [&](std::string_view text) {
        for (const char c : text) {
            if (size < sizeof message) {
                message[size++] = c;
            }
        }
    };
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
            add(left > 1 ? ", " : left == 1 ? " or " : "");
        }
    }
    if (given) {
        add(" for ");
        add(name);
        report_bad(diagnostics, program, "'", value, {message, size});
    } else {
        report_bad(diagnostics, program, {message, size}, {}, "");
    }
    return false;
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
        report_failure(diagnostics, program, "write", out.sink.name, out.error);
        return 1;
    }
    return 0;
}

} // namespace orvantide::io
