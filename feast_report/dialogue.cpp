#include "feast_report/dialogue.hpp"

#include "io/buffered_text.hpp"
#include "io/characters.hpp"
#include "io/decimal.hpp"

#include <algorithm>
#include <array>

namespace orvantide {
namespace {

constexpr std::string_view GREETING =
    "\nOrvantide calculates and displays several movable feast days of the given year.\n"
    "It is tweaked for use particularly in the United States.\n\n";
constexpr std::string_view PROMPT = "Enter the year you want (0 to exit): ";
constexpr std::string_view NOT_RELEVANT = " is not a relevant year!\n";

// Answers one year: its report, or for a year before the first, that it is
// not relevant.
void answer(int year, io::text_output& out) noexcept {
    if (year < FIRST_FEAST_YEAR) {
        char* at = reserve(out, io::MAX_DECIMAL_SIZE);
        at = io::put_decimal(at, year, 1);
        io::commit(out, at);
        io::put_text(out, NOT_RELEVANT);
        return;
    }
    print_feast_report(feasts_of(year), out);
}

// One typed token: at most MAX_TOKEN_SIZE characters.
struct token {
    std::array<char, MAX_TOKEN_SIZE> characters;
    int size;

    [[nodiscard]] std::string_view text() const noexcept {
        return {characters.data(), static_cast<std::size_t>(size)};
    }
};

// Reads the next token into `read`: skips white space, then takes up to
// MAX_TOKEN_SIZE characters before the next white space or NUL. What is left
// (a sixth character, the line end, the NUL) stays for the next read.
// Returns false when the input ended before a token started or could not be
// read.
[[nodiscard]] bool read_token(io::text_input& in, io::text_output& out, token& read) noexcept {
    for (;;) {
        if (!io::fill(in, out)) {
            return false;
        }
        if (!io::is_white_space(io::peek(in))) {
            break;
        }
        io::skip(in);
    }
    read.size = 0;
    while (read.size < MAX_TOKEN_SIZE && io::fill(in, out)) {
        const char c = io::peek(in);
        if (io::is_white_space(c) || c == '\0') {
            break;
        }
        read.characters[static_cast<std::size_t>(read.size++)] = c;
        io::skip(in);
    }
    // A token cut short by the end of the input still counts; one cut short
    // by a failure does not.
    return in.error == 0 && out.error == 0;
}

} // namespace

int token_to_year(std::string_view token) noexcept {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < token.size() && io::is_digit(token[i]); ++i) {
        value = value * 10 + (token[i] - '0');
    }
    return negative ? -value : value;
}

namespace {

// The rest of a typed line, read as the dialogue reads its input.
struct typed_rest {
    std::string_view rest;
};

std::ptrdiff_t read_typed(typed_rest& typed, char* buffer, std::ptrdiff_t capacity) noexcept {
    const std::size_t size = typed.rest.size() < static_cast<std::size_t>(capacity)
                                 ? typed.rest.size()
                                 : static_cast<std::size_t>(capacity);
    std::copy_n(typed.rest.data(), size, buffer);
    typed.rest.remove_prefix(size);
    return static_cast<std::ptrdiff_t>(size);
}

} // namespace

int years_answered(std::string_view typed, int* years, int capacity) noexcept {
    typed_rest state{typed};
    std::array<char, 512> buffer;
    io::text_input in = io::text_input_on(io::source_of<typed_rest, read_typed>(state, "the line"),
                                          buffer.data(), buffer.size());
    io::text_output nowhere = io::text_output_on({}, nullptr, 0); // nothing is ever written
    int count = 0;
    for (token read{}; read_token(in, nowhere, read);) {
        const int year = token_to_year(read.text());
        if (year == 0) {
            break;
        }
        if (count < capacity) {
            years[count] = year;
        }
        ++count;
    }
    return count;
}

int run_dialogue(io::byte_source input, io::byte_sink output, io::byte_sink diagnostics,
                 dialogue_buffers& buffers) noexcept {
    // Cleared up front, so that every page of the buffers is in memory from
    // the start: the program's memory is the same for one year as for many.
    buffers.input.fill('\0');
    buffers.output.fill('\0');
    io::text_output out = io::text_output_on(output, buffers.output.data(), buffers.output.size());
    io::text_input in = io::text_input_on(input, buffers.input.data(), buffers.input.size());

    io::put_text(out, GREETING);
    io::flush_if_watched(out);
    // Once output has failed there is no one to answer: stop at once.
    while (out.error == 0) {
        io::put_text(out, PROMPT);
        io::flush_if_watched(out);
        token typed{};
        if (!read_token(in, out, typed)) {
            break;
        }
        const int year = token_to_year(typed.text());
        if (year == 0) {
            break;
        }
        answer(year, out);
        io::flush_if_watched(out);
    }
    // A careful program closes its output: a write error may show only then.
    io::flush_and_close(out);

    if (in.error != 0) {
        io::report_failure(diagnostics, "orvantide", "read", input.name, in.error);
        return 1;
    }
    if (out.error != 0) {
        io::report_failure(diagnostics, "orvantide", "write", output.name, out.error);
        return 1;
    }
    return 0;
}

} // namespace orvantide
