// libFuzzer target: the dialogue on arbitrary input bytes, in memory.
//
// Beyond "it did not crash" it checks what a user relies on: the dialogue
// ends with status 0 on any readable input; its output is, byte for byte,
// what the tests' own account of the token rules and the report gives; and
// it is the same whether the input arrives in one piece or byte by byte.
#include "feast_report/dialogue.hpp"
#include "memory_streams.hpp"
#include "reference.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace orvantide;

[[noreturn]] void fail(const char* what, std::string_view output) {
    std::fprintf(stderr, "invariant broken: %s\noutput:\n%.*s\n", what,
                 static_cast<int>(output.size()), output.data());
    std::abort();
}

std::string converse(const std::string& input, std::ptrdiff_t chunk, int& status) {
    static dialogue_buffers buffers;
    testing::memory_source source{input, chunk};
    testing::memory_sink output;
    testing::memory_sink diagnostics;
    status = run_dialogue(source.source(), output.sink(), diagnostics.sink(), buffers);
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
    if (whole != reference::dialogue(input)) {
        fail("the output is not what the token rules and the report give", whole);
    }
    int piecewise_status = -1;
    if (converse(input, 1, piecewise_status) != whole || piecewise_status != 0) {
        fail("the output depends on how the input arrives", whole);
    }
    return 0;
}
