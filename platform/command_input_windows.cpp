#include "platform/command_input.hpp"

#include <array>
#include <cstdlib>
#include <windows.h>

namespace orvantide::platform {
namespace {

// A command line holds at most 32,767 UTF-16 units, each at most 3 bytes of
// UTF-8 (a surrogate pair, two units, is 4), and every argument a NUL.
constexpr std::size_t MOST_TEXT = 4 * 32768;
constexpr std::size_t MOST_ARGUMENTS = 32768;
std::array<char, MOST_TEXT> argument_text;
std::array<const char*, MOST_ARGUMENTS> argument_pointers;
std::array<char, MOST_TEXT> environment_text;

// Converts `text` into `room` bytes at `at`, NUL included; returns how many
// it wrote, or 0 when it does not fit.
int to_utf8(const wchar_t* text, char* at, std::size_t room) noexcept {
    const int size = room > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(room);
    return ::WideCharToMultiByte(CP_UTF8, 0, text, -1, at, size, nullptr, nullptr);
}

// The C runtime's own split of the command line in UTF-16, as it gives a
// wmain (msvcrt exports it; its headers do not declare it).
struct startup_info {
    int new_mode;
};
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int wildcards,
                              startup_info* info);

std::span<const char* const> utf8_arguments() noexcept {
    int argc = 0;
    wchar_t** argv = nullptr;
    wchar_t** environment = nullptr;
    startup_info info{0};
    if (__wgetmainargs(&argc, &argv, &environment, 0, &info) != 0 || argv == nullptr) {
        return {};
    }
    std::size_t used = 0;
    std::size_t count = 0;
    for (int i = 1; i < argc && count < MOST_ARGUMENTS; ++i) {
        char* const at = argument_text.data() + used;
        const int written = to_utf8(argv[i], at, argument_text.size() - used);
        if (written <= 0) {
            break;
        }
        argument_pointers[count++] = at;
        used += static_cast<std::size_t>(written);
    }
    return {argument_pointers.data(), count};
}

// The environment variable `name` in UTF-8, in static storage of its own,
// or null when it is not set.
const char* utf8_environment(const wchar_t* name) noexcept {
    const wchar_t* const value = ::_wgetenv(name);
    if (value == nullptr) {
        return nullptr;
    }
    return to_utf8(value, environment_text.data(), environment_text.size()) > 0
               ? environment_text.data()
               : nullptr;
}

} // namespace

command_input command_input_of(int, char**) noexcept {
    return {utf8_arguments(), utf8_environment(L"SOURCE_DATE_EPOCH")};
}

} // namespace orvantide::platform
