// A short text put together in a fixed buffer: a message with numbers in it,
// written piece by piece instead of by hand-counted char arrays.
#pragma once

#include "io/decimal.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvantide::io {

// Holds up to `Room` bytes; what does not fit is cut off.
template <std::size_t Room>
struct short_text {
    std::array<char, Room> chars{};
    std::size_t size = 0;

    [[nodiscard]] std::string_view view() const noexcept { return {chars.data(), size}; }

    short_text& operator<<(std::string_view piece) noexcept {
        for (const char c : piece) {
            if (size < Room) {
                chars[size++] = c;
            }
        }
        return *this;
    }
    short_text& operator<<(long long number) noexcept {
        char digits[MAX_DECIMAL_SIZE];
        const char* const end = put_decimal(digits, number, 1);
        return *this << std::string_view{digits, static_cast<std::size_t>(end - digits)};
    }
};

} // namespace orvantide::io
