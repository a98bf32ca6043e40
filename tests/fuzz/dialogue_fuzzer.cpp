// libFuzzer target: the dialogue on arbitrary input bytes, in memory.
//
// Beyond "it did not crash" it checks what a user relies on: the dialogue
// ends; its output is the greeting and then prompts, each followed by a
// relevant-year message, a complete report or the end; and the output is the
// same whether the input arrives in one piece or byte by byte.
#include "dialogue_text.hpp"
#include "feast_report/dialogue.hpp"
#include "memory_streams.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace orvantide;

[[noreturn]] void fail(const char* what, std::string_view output) {
    std::fprintf(stderr, "invariant broken: %s\noutput:\n%.*s\n", what,
                 static_cast<int>(output.size()), output.data());
    std::abort();
}

bool take(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

bool take_digits(std::string_view& text, std::size_t least, std::size_t most) {
    std::size_t count = 0;
    while (count < text.size() && count < most && text[count] >= '0' && text[count] <= '9') {
        ++count;
    }
    if (count < least) {
        return false;
    }
    text.remove_prefix(count);
    return true;
}

bool take_line(std::string_view& text) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

// "-N is not a relevant year!\n"
bool take_rejection(std::string_view& text) {
    std::string_view rest = text;
    if (!take(rest, "-") || !take_digits(rest, 1, 4) || !take(rest, " is not a relevant year!\n")) {
        return false;
    }
    text = rest;
    return true;
}

// A header, eighteen rows of month, blank, day, tab and name, an empty line
// and the trailer.
bool take_report(std::string_view& text) {
    std::string_view rest = text;
    if (!take(rest, "\n\nMovable Feasts for ") || !take_digits(rest, 4, 5) ||
        !take(rest, " (United States)\n")) {
        return false;
    }
    for (int row = 0; row < FEAST_COUNT; ++row) {
        bool month_found = false;
        for (const auto month : MONTH_ABBREVIATIONS) {
            month_found = month_found || take(rest, month);
        }
        if (!month_found || !take(rest, " ") || !take_digits(rest, 1, 2) || !take(rest, "\t") ||
            !take(rest, FEAST_NAMES[row]) || !take(rest, "\n")) {
            return false;
        }
    }
    if (!take(rest, "\n")) {
        return false;
    }
    if (take(rest, "Liturgical Year ")) {
        if (!take_line(rest)) {
            return false;
        }
    } else if (!take(rest, "Christmas is on a ") || !take_line(rest)) {
        return false;
    }
    if (!take(rest, "\n")) {
        return false;
    }
    text = rest;
    return true;
}

void check_shape(std::string_view output) {
    std::string_view rest = output;
    if (!take(rest, testing::GREETING)) {
        fail("no greeting", output);
    }
    while (!rest.empty()) {
        if (!take(rest, testing::PROMPT)) {
            fail("no prompt where one belongs", output);
        }
        if (!rest.empty() && !take_rejection(rest) && !take_report(rest)) {
            fail("a prompt followed by neither a message nor a complete report", output);
        }
    }
}

std::string converse(const std::string& input, std::ptrdiff_t chunk, int& status) {
    testing::memory_source source{input, chunk};
    testing::memory_sink output;
    testing::memory_sink diagnostics;
    status = run_dialogue(source.source(), output.sink(), diagnostics.sink());
    return output.output;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    int whole_status = -1;
    const std::string whole = converse(input, 1 << 30, whole_status);
    if (whole_status != 0) {
        fail("a readable input ended with a failure", whole);
    }
    check_shape(whole);
    int piecewise_status = -1;
    if (converse(input, 1, piecewise_status) != whole || piecewise_status != 0) {
        fail("the output depends on how the input arrives", whole);
    }
    return 0;
}
