#include "platform/console_window.hpp"

#include <windows.h>

namespace orvantide::platform {

void hold_window_if_its_own() noexcept {
    DWORD processes[2];
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    const auto is_console = [](HANDLE handle) {
        DWORD mode = 0;
        return handle != INVALID_HANDLE_VALUE && handle != nullptr &&
               ::GetConsoleMode(handle, &mode) != 0;
    };
    // Wine's ntdll says what it is; its console is the Unix terminal that
    // started the program, which stays open after it.
    const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    const console_facts facts{
        ::GetConsoleProcessList(processes, 2) == 1,
        is_console(input),
        is_console(::GetStdHandle(STD_OUTPUT_HANDLE)),
        ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr,
    };
    if (!holds_window(facts)) {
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
