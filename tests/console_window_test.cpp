// When a program asks for Enter before it ends: only in a console window of
// its own whose input is that console (double-clicked on Windows), never
// when a shell, a pipe or a file is involved.
#include "platform/console_window.hpp"

#include <gtest/gtest.h>

namespace orvantide::platform {
namespace {

static_assert(holds_window(true, true));

TEST(ConsoleWindow, HeldOnlyWhenItsOwnAndReadFromIt) {
    struct case_t {
        bool own;
        bool input_is_console;
        bool holds;
        const char* what;
    };
    for (const auto c : {case_t{true, true, true, "double-clicked"},
                         {false, true, false, "started from cmd or PowerShell"},
                         {true, false, false, "its own console, input from a file or pipe"},
                         {false, false, false, "a script with redirected streams"}}) {
        EXPECT_EQ(holds_window(c.own, c.input_is_console), c.holds) << c.what;
    }
}

} // namespace
} // namespace orvantide::platform
