// orvantide-ics: the movable feasts of the years given, as an iCalendar file.
#include "calendar_file/ics_command.hpp"
#include "platform/clock.hpp"
#include "platform/command_entry.hpp"
#include "platform/files.hpp"
#include "platform/standard_streams.hpp"

int main(int argc, char** argv) {
    using namespace orvantide;
    return platform::run_command(argc, argv, [](const platform::command_input& input) {
        // Off the stack, so that the program runs in the smallest of stacks.
        static calendar_file::ics_buffers buffers;
        const calendar_file::ics_invocation invocation{
            input.arguments,     input.source_date_epoch, platform::clock_seconds(),
            ORVANTIDE_VERSION,   ORVANTIDE_RELEASE_EPOCH, platform::TEXT_LINES_END_IN_CRLF,
            platform::read_file,
        };
        return run_ics_command(invocation, platform::standard_binary_output(),
                               platform::standard_error(), buffers);
    });
}
