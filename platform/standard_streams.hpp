// The process's standard streams as the dialogue's source and sinks. This is
// the only code that depends on the operating system; each platform has its
// own implementation of these three functions.
#pragma once

#include "feast_report/console_streams.hpp"

namespace orvantide {

byte_source standard_input() noexcept;

// Interactive when it is a terminal.
byte_sink standard_output() noexcept;

byte_sink standard_error() noexcept;

} // namespace orvantide
