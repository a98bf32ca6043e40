/*
 * Gathers a command's input from argc, argv and the environment.
 */
#include "platform/command_input.hpp"

#include "io/command_line.hpp"

#include <cstdlib>

namespace orvantide::platform {

command_input command_input_of(int argc, char** argv) noexcept {
    // getenv gives null for an unset variable, which command_input allows.
    return {io::arguments_after_name(argc, argv), std::getenv("SOURCE_DATE_EPOCH")};
}

} // namespace orvantide::platform
