// A console window that a program has to itself: the one Windows opens when
// the program is double-clicked, which closes the moment the program ends,
// over what it has just written.
#pragma once

namespace orvantide::platform {

// Whether to ask before ending: only when the console is the program's own
// (no other process, such as a shell, is attached to it) and its input is
// that console, so that someone is there to press Enter. Started from a
// shell, a pipe or a script, never.
[[nodiscard]] constexpr bool holds_window(bool console_is_its_own,
                                          bool input_is_the_console) noexcept {
    return console_is_its_own && input_is_the_console;
}

// At the program's end: where holds_window says so, writes "Press Enter to
// close this window." on its own line to the console and waits for Enter;
// the standard streams are not touched. Does nothing elsewhere, and on
// every other platform.
void hold_window_if_its_own() noexcept;

} // namespace orvantide::platform
