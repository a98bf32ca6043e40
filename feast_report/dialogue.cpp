#include "feast_report/dialogue.hpp"

#include "calendar/easter.hpp"
#include "feast_report/feast_report.hpp"

#include <cstring>

namespace orvantide {
namespace {

constexpr std::string_view GREETING =
    "\nOrvantide calculates and displays several movable feast days of the given year.\n"
    "It is tweaked for use particularly in the United States.\n\n";
constexpr std::string_view PROMPT = "Enter the year you want (0 to exit): ";

// Big enough that a batch of years costs few system calls. Output goes out in
// blocks of what a pipe holds (64 KiB on Linux): a larger write would stall
// until the reader has drained the pipe, instead of letting the next block be
// computed meanwhile.
constexpr std::ptrdiff_t INPUT_BUFFER_SIZE = 16 * 1024;
constexpr std::ptrdiff_t OUTPUT_BUFFER_SIZE = 64 * 1024;

constexpr bool is_white_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool is_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Reads the next token into `token`: skips white space, then takes up to
// MAX_TOKEN_SIZE characters before the next white space or NUL. What is left
// (a sixth character, the line end, the NUL) stays for the next read. Returns
// the token's size, or -1 when the input ended before a token started or
// could not be read.
int read_token(text_input& in, text_output& out, char* token) noexcept {
    for (;;) {
        if (!fill(in, out)) {
            return -1;
        }
        if (!is_white_space(in.buffer[in.next])) {
            break;
        }
        ++in.next;
    }
    int size = 0;
    while (size < MAX_TOKEN_SIZE && fill(in, out)) {
        const char c = in.buffer[in.next];
        if (is_white_space(c) || c == '\0') {
            break;
        }
        token[size++] = c;
        ++in.next;
    }
    // A token cut short by the end of the input still counts; one cut short
    // by a failure does not.
    return in.error != 0 || out.error != 0 ? -1 : size;
}

// Tells a failure in one line: what failed and the system's reason.
void report_failure(byte_sink diagnostics, const char* action, const char* stream,
                    int error) noexcept {
    char line[512];
    text_output message{diagnostics, line, sizeof line, 0, 0};
    put_text(message, "orvantide: cannot ");
    put_text(message, action);
    put_text(message, " ");
    put_text(message, std::string_view(stream).substr(0, 100));
    put_text(message, ": ");
    put_text(message, std::string_view(std::strerror(error)).substr(0, 300));
    put_text(message, "\n");
    flush(message);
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
    for (; i < token.size() && is_digit(token[i]); ++i) {
        value = value * 10 + (token[i] - '0');
    }
    return negative ? -value : value;
}

int run_dialogue(byte_source input, byte_sink output, byte_sink diagnostics) noexcept {
    // Cleared up front, so that every page of the buffers is in memory from
    // the start: the program's memory is the same for one year as for many.
    char output_buffer[OUTPUT_BUFFER_SIZE]{};
    char input_buffer[INPUT_BUFFER_SIZE]{};
    text_output out{output, output_buffer, OUTPUT_BUFFER_SIZE, 0, 0};
    text_input in{input, input_buffer, INPUT_BUFFER_SIZE, 0, 0, false, 0};

    put_text(out, GREETING);
    end_of_text(out);
    // Once output has failed there is no one to answer: stop at once.
    while (out.error == 0) {
        put_text(out, PROMPT);
        end_of_text(out);
        char token[MAX_TOKEN_SIZE];
        const int size = read_token(in, out, token);
        if (size < 0) {
            break;
        }
        const int year = token_to_year(std::string_view(token, static_cast<std::size_t>(size)));
        if (year == 0) {
            break;
        }
        int easter_day = 0;
        int easter_month = 0;
        easter_date(year, easter_day, easter_month);
        print_feast_report(easter_day, easter_month, year, out);
        end_of_text(out);
    }
    flush(out);

    if (in.error != 0) {
        report_failure(diagnostics, "read", input.name, in.error);
        return 1;
    }
    if (out.error != 0) {
        report_failure(diagnostics, "write", output.name, out.error);
        return 1;
    }
    return 0;
}

} // namespace orvantide
