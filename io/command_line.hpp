// What every command shares in reading its arguments and telling what is
// wrong with them: one line on its diagnostics, with the argument quoted as
// given and made safe to show.
#pragma once

#include "io/buffered_text.hpp"

#include <span>
#include <string_view>

namespace orvantide::io {

// The arguments after the command's own name, from `main`'s: none when the
// command was started without even its name (argc 0, which POSIX allows).
[[nodiscard]] inline std::span<const char* const>
arguments_after_name(int argc, const char* const* argv) noexcept {
    if (argc < 1 || argv == nullptr) {
        return {};
    }
    return {argv + 1, static_cast<std::size_t>(argc - 1)};
}

// What follows position `at` of `text` (at < its size), without the range
// check of substr, which would pull in the C++ runtime's exception.
[[nodiscard]] constexpr std::string_view after(std::string_view text, std::size_t at) noexcept {
    return {text.data() + at + 1, text.size() - at - 1};
}

// Whether `word` is an option rather than an operand: a lone "-" is not.
[[nodiscard]] constexpr bool is_option(std::string_view word) noexcept {
    return word.size() >= 2 && word[0] == '-';
}

// Whether `word` is the option `name` alone (--NAME) or with its value
// joined (--NAME=VALUE).
[[nodiscard]] constexpr bool names_option(std::string_view word, std::string_view name) noexcept {
    return word == name || (word.size() > name.size() && word.substr(0, name.size()) == name &&
                            word[name.size()] == '=');
}

// The value of the option `name` that `word` names: joined to it, or the
// argument after it, at `index` + 1, which it then takes. Returns false when
// there is none.
bool option_value(std::string_view name, std::string_view word,
                  std::span<const char* const> arguments, std::size_t& index,
                  std::string_view& value) noexcept;

// The value of the option `name` that `word` names, as for option_value,
// one of `words` (an empty word is none of them): sets `chosen` to its
// place there. Says what is wrong and returns false for any other value or
// none ("--NAME needs A, B or C", "'X' is not A, B or C for --NAME").
bool read_word(byte_sink diagnostics, std::string_view program, std::string_view name,
               std::string_view word, std::span<const char* const> arguments, std::size_t& index,
               std::span<const std::string_view> words, std::size_t& chosen) noexcept;

// The places in `names` of the names closest to `value`, closest first, as
// many as `closest` holds: those within a third of its length in edits
// (letters added, left out or changed). Returns how many.
std::size_t closest_names(std::string_view value, std::span<const std::string_view> names,
                          std::span<std::size_t> closest) noexcept;

// The value of the option `name` that `word` names, as for option_value,
// one of `names` (a long list, told by `list_option` rather than in the
// message): sets `chosen` to its place there. Says what is wrong and returns
// false for any other value, naming the closest names, or none.
bool read_name(byte_sink diagnostics, std::string_view program, std::string_view name,
               std::string_view word, std::span<const char* const> arguments, std::size_t& index,
               std::span<const std::string_view> names, std::string_view list_option,
               std::size_t& chosen) noexcept;

// The option that chooses the language a command writes in, and its
// reading: a BCP 47 tag ("es", "es-US") of a language there is (its place
// in LANGUAGE_TAGS into `chosen`), as for option_value; says what is wrong
// and returns false for any other value or none.
inline constexpr std::string_view LANGUAGE_OPTION = "--lang";
bool read_language(byte_sink diagnostics, std::string_view program, std::string_view word,
                   std::span<const char* const> arguments, std::size_t& index,
                   int& chosen) noexcept;

// A number of ASCII digits only, its value capped at `cap + 1` so that no
// length of digits overflows. Returns false for anything else.
[[nodiscard]] bool parse_number(std::string_view text, long long cap, long long& value) noexcept;

// Tells in one line on `diagnostics`: "PROGRAM: BEFORE'QUOTED'AFTER (see
// PROGRAM --help)", the quotes being the caller's. `quoted` is shown as it
// was given, shortened, with any byte that is not printable ASCII as '?', so
// that the message stays one line of text.
void report_bad(byte_sink diagnostics, std::string_view program, std::string_view before,
                std::string_view quoted, std::string_view after) noexcept;

// Appends `text`, its line feeds as CR LF when `crlf`: help and version are
// text, which a Windows console and its files want so.
void put_text_lines(text_output& out, std::string_view text, bool crlf) noexcept;

// The longest version --version (and a calendar's PRODID) names whole; a
// longer one is cut.
inline constexpr std::size_t MAX_VERSION_SIZE = 64;

// Appends "PROGRAM VERSION" and a line end (CR LF when `crlf`), the
// version cut at MAX_VERSION_SIZE octets.
void put_version(text_output& out, std::string_view program, std::string_view version,
                 bool crlf) noexcept;

// What a command's options ask for.
enum class options_ask { run, help, version, refused };

// The options of `arguments`, wherever they stand, as far as a lone "--":
// the first of --help, --version or an option `option` refuses decides.
// `option(word, index)` reads every other option, and may take the argument
// after it by moving `index` on; it returns false when it told what is
// wrong.
template <class Option>
[[nodiscard]] options_ask scan_options(std::span<const char* const> arguments,
                                       Option option) noexcept {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view word = arguments[index];
        if (!is_option(word)) {
            continue;
        }
        if (word == "--") {
            break;
        }
        if (word == "--help") {
            return options_ask::help;
        }
        if (word == "--version") {
            return options_ask::version;
        }
        if (!option(word, index)) {
            return options_ask::refused;
        }
    }
    return options_ask::run;
}

// Calls `operand(word)` for each argument that is not an option, nor the
// value after an option that `takes_value(word)` says takes the next
// argument, nor the first lone "--"; stops at the first call that returns
// false, and returns false then.
template <class TakesValue, class Operand>
[[nodiscard]] bool for_each_operand(std::span<const char* const> arguments, TakesValue takes_value,
                                    Operand operand) noexcept {
    bool options_end = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view word = arguments[index];
        if (!options_end && word == "--") {
            options_end = true;
            continue;
        }
        if (!options_end && is_option(word)) {
            index += takes_value(word) ? 1 : 0;
            continue;
        }
        if (!operand(word)) {
            return false;
        }
    }
    return true;
}

// Flushes and closes `out`; a failure is told on `diagnostics`. Returns the
// exit status: 0, or 1 when the output could not be written.
[[nodiscard]] int close_output(text_output& out, byte_sink diagnostics,
                               std::string_view program) noexcept;

} // namespace orvantide::io
