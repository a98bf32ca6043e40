// A console window that a program has to itself: the one Windows opens when
// the program is double-clicked, which closes the moment the program ends,
// over what it has just written.
#pragma once

namespace orvantide::platform {

// What a program can tell of the console it runs in.
struct console_facts {
    bool its_own;           // no other process (a shell, say) is attached to it
    bool input_is_console;  // standard input reads from it
    bool output_is_console; // standard output writes to it
    bool unix_terminal;     // under Wine, whose console is the terminal it was started from
};

// Whether to ask before ending: only in a console window opened for the
// program alone (double-clicked), when both its input and its output are
// that console, so that someone is there to read and to press Enter. From a
// shell, a pipe, a redirection, a script, or a Unix terminal under Wine,
// never.
[[nodiscard]] constexpr bool holds_window(const console_facts& console) noexcept {
    return console.its_own && console.input_is_console && console.output_is_console &&
           !console.unix_terminal;
}

// At the program's end: where holds_window says so, writes "Press Enter to
// close this window." on its own line to the console and waits for Enter;
// the standard streams are not touched. Does nothing elsewhere, and on
// every other platform.
void hold_window_if_its_own() noexcept;

} // namespace orvantide::platform
