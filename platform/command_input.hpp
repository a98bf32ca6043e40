// What a command reads of its process besides its streams: its arguments
// after its name and SOURCE_DATE_EPOCH, in UTF-8. Windows hands them over as
// UTF-16: through the ANSI code page instead, it would map characters it
// cannot show to look-alikes ("best fit": a full-width digit to a digit, a
// long dash to a hyphen), which would let an argument past checks that the
// same bytes fail on Linux. One file per platform defines it.
#pragma once

#include <span>

namespace orvantide::platform {

struct command_input {
    std::span<const char* const> arguments; // after the program's name
    const char* source_date_epoch;          // its value, or null when it is not set
};

// The arguments `main` was given (`argc` and `argv`, which Windows' are
// not: it reads the UTF-16 ones, converted to UTF-8 in static storage, an
// unpaired surrogate becoming U+FFFD, and arguments past the storage's room,
// far more than a command line holds, left out), and SOURCE_DATE_EPOCH.
[[nodiscard]] command_input command_input_of(int argc, char** argv) noexcept;

} // namespace orvantide::platform
