// What Windows hands a program as UTF-16, as the UTF-8 that the program
// reads everywhere else. Through the ANSI code page instead, Windows would
// map characters it cannot show to look-alikes ("best fit": a full-width
// digit to a digit, a long dash to a hyphen), which would let an argument
// past checks that the same bytes fail on Linux.
#pragma once

#include <span>

namespace orvantide::platform {

#if defined(_WIN32)
// The program's arguments after its name, as the C runtime splits the
// command line, each converted to UTF-8 in static storage; an unpaired
// surrogate becomes U+FFFD. Arguments past the storage's room (far more than
// a command line holds) are left out.
[[nodiscard]] std::span<const char* const> utf8_arguments() noexcept;

// The environment variable `name` in UTF-8, in static storage of its own,
// or null when it is not set.
[[nodiscard]] const char* utf8_environment(const wchar_t* name) noexcept;
#endif

} // namespace orvantide::platform
