// orvantide-ics: the movable feasts of the years given, as an iCalendar file.
#include "calendar_file/ics_command.hpp"
#include "platform/console_window.hpp"
#include "platform/standard_streams.hpp"
#include "platform/utf8_arguments.hpp"

#include <cstdlib>
#include <ctime>

#if defined(__wasi__)
// The years a calendar file can hold, for the page, which names them and
// offers only those: pure functions, callable without running the command.
extern "C" __attribute__((export_name("first_calendar_year"))) int first_calendar_year() {
    return orvantide::calendar_file::FIRST_YEAR;
}
extern "C" __attribute__((export_name("last_calendar_year"))) int last_calendar_year() {
    return orvantide::calendar_file::LAST_YEAR;
}
#endif

namespace {

int run(std::span<const char* const> arguments, const char* source_date_epoch) {
    using namespace orvantide;
    // Off the stack, so that the program runs in the smallest of stacks.
    static calendar_file::ics_buffers buffers;
    const calendar_file::ics_invocation invocation{
        arguments,         source_date_epoch,       static_cast<long long>(std::time(nullptr)),
        ORVANTIDE_VERSION, ORVANTIDE_RELEASE_EPOCH, platform::TEXT_LINES_END_IN_CRLF,
    };
    const int status = run_ics_command(invocation, platform::standard_binary_output(),
                                       platform::standard_error(), buffers);
    platform::hold_window_if_its_own();
    return status;
}

} // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    // Windows hands the arguments and the environment over as UTF-16: the
    // ANSI ones in argv and getenv have been through its code page.
    static_cast<void>(argc);
    static_cast<void>(argv);
    using namespace orvantide::platform;
    return run(utf8_arguments(), utf8_environment(L"SOURCE_DATE_EPOCH"));
#else
    return run(orvantide::calendar_file::arguments_after_name(argc, argv),
               std::getenv("SOURCE_DATE_EPOCH"));
#endif
}
