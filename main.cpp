// Orvantide: the movable feasts of any year, as kept in the United States.
#include "feast_report/dialogue.hpp"
#include "platform/console_window.hpp"
#include "platform/standard_streams.hpp"

#if defined(__wasi__)
#include "calendar/civil_calendar.hpp"

// For the page's picture of a year: the days `month` of `year` has, as bits
// (bit 0 for day 1), so that the page draws the report's own calendar, the
// reform's gap in October 1582 included. A pure function, callable without
// running the dialogue.
extern "C" __attribute__((export_name("civil_days_of_month"))) unsigned
civil_days_of_month(int year, int month) {
    unsigned days = 0;
    for (int day = 1; day <= 31; ++day) {
        days |= orvantide::is_civil_date(year, month, day) ? 1U << (day - 1) : 0U;
    }
    return days;
}
#endif

int main() {
    using namespace orvantide;
    // Off the stack, so that the program runs in the smallest of stacks.
    static dialogue_buffers buffers;
    const int status = run_dialogue(platform::standard_input(), platform::standard_output(),
                                    platform::standard_error(), buffers);
    platform::hold_window_if_its_own();
    return status;
}
