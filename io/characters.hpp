// Character classes of the C locale, whatever locale the process runs in:
// what a program reads is the same bytes everywhere.
#pragma once

namespace orvantide::io {

// The white space of the C locale: blank, tab, line feed, vertical tab,
// form feed and carriage return.
[[nodiscard]] constexpr bool is_white_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The ASCII decimal digits only, not what a locale may add.
[[nodiscard]] constexpr bool is_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

} // namespace orvantide::io
