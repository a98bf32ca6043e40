// What a command's `main` does around the command itself, the same for every
// command: it hands the command what its process was given, and holds a
// console window the command opened for itself, so that its words can be
// read before the window goes.
#pragma once

#include "platform/command_input.hpp"
#include "platform/console_window.hpp"

namespace orvantide::platform {

// Runs `run(command_input_of(argc, argv))`, then holds the window if it is
// the command's own; returns the command's exit status.
template <class Run>
int run_command(int argc, char** argv, Run run) {
    const int status = run(command_input_of(argc, argv));
    hold_window_if_its_own();
    return status;
}

} // namespace orvantide::platform
