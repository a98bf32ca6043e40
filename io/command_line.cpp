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

bool read_ascension(byte_sink diagnostics, std::string_view program, std::string_view word,
                    std::span<const char* const> arguments, std::size_t& index,
                    bool& on_sunday) noexcept {
    std::string_view value;
    const bool given = option_value(ASCENSION_OPTION, word, arguments, index, value);
    if (given && (value == "thursday" || value == "sunday")) {
        on_sunday = value == "sunday";
        return true;
    }
    if (!given) {
        report_bad(diagnostics, program, "--ascension needs thursday or sunday", {}, "");
    } else {
        report_bad(diagnostics, program, "'", value, "' is not thursday or sunday for --ascension");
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
