// The system's clock, as the commands read it for "today" and "this year".
#pragma once

#include <climits>
#include <ctime>

namespace orvantide::platform {

// What clock_seconds gives when the system says it cannot tell the time.
inline constexpr long long CLOCK_UNKNOWN = LLONG_MIN;

// The clock: whole seconds since 1970, in UTC (negative before 1970), or
// CLOCK_UNKNOWN. A WASI host reports a clock it cannot count (before 1970,
// or past what 64 bits of nanoseconds hold) as an error, which timespec_get
// passes on where time() would give 1970; Windows' C runtime has no
// timespec_get, and its clock has no such gap.
inline long long clock_seconds() noexcept {
#if defined(_WIN32)
    return static_cast<long long>(std::time(nullptr));
#else
    std::timespec now{};
    return std::timespec_get(&now, TIME_UTC) == TIME_UTC ? static_cast<long long>(now.tv_sec)
                                                         : CLOCK_UNKNOWN;
#endif
}

} // namespace orvantide::platform
