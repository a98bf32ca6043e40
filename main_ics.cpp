// orvantide-ics: the movable feasts of the years given, as an iCalendar file.
#include "calendar_file/ics_command.hpp"
#include "platform/standard_streams.hpp"

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    using namespace orvantide;
    // Off the stack, so that the program runs in the smallest of stacks.
    static calendar_file::ics_buffers buffers;
    const char* const* arguments = argv;
    const std::size_t count = argc > 0 ? static_cast<std::size_t>(argc) - 1 : 0;
    const calendar_file::ics_invocation invocation{
        {arguments + (argc > 0 ? 1 : 0), count},
        std::getenv("SOURCE_DATE_EPOCH"),
        static_cast<long long>(std::time(nullptr)),
        ORVANTIDE_VERSION,
    };
    return run_ics_command(invocation, platform::standard_binary_output(),
                           platform::standard_error(), buffers);
}
