// Orvantide: the movable feasts of any year, as kept in the United States.
#include "feast_report/dialogue.hpp"
#include "platform/console_window.hpp"
#include "platform/standard_streams.hpp"


int main() {
    using namespace orvantide;
    // Off the stack, so that the program runs in the smallest of stacks.
    static dialogue_buffers buffers;
    const int status = run_dialogue(platform::standard_input(), platform::standard_output(),
                                    platform::standard_error(), buffers);
    platform::hold_window_if_its_own();
    return status;
}
