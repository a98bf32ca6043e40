#include "platform/console_window.hpp"

#include <windows.h>

namespace orvantide::platform {

void hold_window_if_its_own() noexcept {
    DWORD processes[2];
    const bool own = ::GetConsoleProcessList(processes, 2) == 1;
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    const bool console_input =
        input != INVALID_HANDLE_VALUE && input != nullptr && ::GetConsoleMode(input, &mode) != 0;
    if (!holds_window(own, console_input)) {
        return;
    }
    // The console itself, past wherever standard output may go.
    const HANDLE console =
        ::CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        return;
    }
    static constexpr char ASK[] = "Press Enter to close this window.\r\n";
    DWORD written = 0;
    ::WriteConsoleA(console, ASK, sizeof ASK - 1, &written, nullptr);
    ::CloseHandle(console);
    // Up to the Enter key, or until the console's input ends or fails.
    for (;;) {
        char key = 0;
        DWORD read = 0;
        if (::ReadConsoleA(input, &key, 1, &read, nullptr) == 0 || read == 0 || key == '\n' ||
            key == '\r') {
            return;
        }
    }
}

} // namespace orvantide::platform
