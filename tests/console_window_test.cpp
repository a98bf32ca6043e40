// When a program asks for Enter before it ends: only in a console window of
// its own whose input and output are that console (double-clicked on
// Windows), never when a shell, a pipe, a file or a Unix terminal under Wine
// is involved.
#include "platform/console_window.hpp"

#include <gtest/gtest.h>

namespace orvantide::platform {
namespace {

static_assert(holds_window({true, true, true, false}));

// Every combination of the four facts: only one holds the window.
TEST(ConsoleWindow, HeldOnlyWhenItsOwnAndReadAndWrittenThere) {
    for (int bits = 0; bits < 16; ++bits) {
        const console_facts console{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0,
                                    (bits & 8) != 0};
        EXPECT_EQ(holds_window(console), bits == 7)
            << "its own " << console.its_own << ", input " << console.input_is_console
            << ", output " << console.output_is_console << ", Unix terminal "
            << console.unix_terminal;
    }
}

} // namespace
} // namespace orvantide::platform
