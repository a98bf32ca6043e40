// orvantide-day: each day's place in the liturgical year.
#include "day_report/day_command.hpp"
#include "platform/clock.hpp"
#include "platform/command_entry.hpp"
#include "platform/files.hpp"
#include "platform/standard_streams.hpp"

#include <cstdlib>
#include <ctime>

namespace {

// The date of `seconds` in the local time zone, as the C library knows it
// (UTC where it knows none, as under WASI); {0, 0, 0} when it cannot tell.
orvantide::year_month_day local_date(long long seconds) {
    if (seconds == orvantide::platform::CLOCK_UNKNOWN) {
        return {0, 0, 0};
    }
    const auto now = static_cast<std::time_t>(seconds);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) {
        return {0, 0, 0};
    }
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

} // namespace

int main(int argc, char** argv) {
    using namespace orvantide;
    return platform::run_command(argc, argv, [](const platform::command_input& input) {
        // Off the stack, so that the program runs in the smallest of stacks.
        static day_command::day_buffers buffers;
        // The platform's clock, which tells when it cannot tell the time
        // (where time() would give 1970 under WASI).
        const long long now = platform::clock_seconds();
        const day_command::day_invocation invocation{
            input.arguments, input.source_date_epoch, now,
            local_date(now), ORVANTIDE_VERSION,       platform::read_file,
        };
        // All of it is text: a Windows text stream ends its lines in CR LF.
        return run_day_command(invocation, platform::standard_output(), platform::standard_error(),
                               buffers);
    });
}
