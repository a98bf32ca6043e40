// The process's standard streams as the dialogue's source and sinks. The
// operating-system calls behind them are in the platform's own file.
#pragma once

#include "io/byte_streams.hpp"

namespace orvantide::platform {

io::byte_source standard_input() noexcept;

// Interactive when it is a terminal; closing it closes the descriptor, so
// that an error only the close reveals is seen.
io::byte_sink standard_output() noexcept;

// The same, for a file format whose bytes must be the same on every
// platform: no line ends are changed on the way out.
io::byte_sink standard_binary_output() noexcept;

// Whether text written on the binary output must end its lines in CR LF
// itself, as the platform's text streams do: on Windows.
#if defined(_WIN32)
inline constexpr bool TEXT_LINES_END_IN_CRLF = true;
#else
inline constexpr bool TEXT_LINES_END_IN_CRLF = false;
#endif

// Always interactive; closing it does nothing (it may be needed after the
// output is closed, to tell why that failed).
io::byte_sink standard_error() noexcept;

} // namespace orvantide::platform
