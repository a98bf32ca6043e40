// orvantide-ics: the movable feasts of the years given, as an iCalendar file.
#include "calendar_file/ics_command.hpp"
#include "platform/clock.hpp"
#include "platform/command_input.hpp"
#include "platform/console_window.hpp"
#include "platform/standard_streams.hpp"

namespace {

int run(std::span<const char* const> arguments, const char* source_date_epoch) {
    using namespace orvantide;
    // Off the stack, so that the program runs in the smallest of stacks.
    static calendar_file::ics_buffers buffers;
    const calendar_file::ics_invocation invocation{
        arguments,         source_date_epoch,       platform::clock_seconds(),
        ORVANTIDE_VERSION, ORVANTIDE_RELEASE_EPOCH, platform::TEXT_LINES_END_IN_CRLF,
    };
    const int status = run_ics_command(invocation, platform::standard_binary_output(),
                                       platform::standard_error(), buffers);
    platform::hold_window_if_its_own();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const orvantide::platform::command_input input =
        orvantide::platform::command_input_of(argc, argv);
    return run(input.arguments, input.source_date_epoch);
}
