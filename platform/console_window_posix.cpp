#include "platform/console_window.hpp"

namespace orvantide::platform {

// A terminal's window belongs to the terminal, which stays open.
void hold_window_if_its_own() noexcept {}

} // namespace orvantide::platform
