// Numbers written as decimal text, the one number writer of every output.
#pragma once

#include <charconv>

namespace orvantide::io {

// The most characters `put_decimal` writes for any `long long`: a sign and
// 19 digits, or `min_digits` with the sign.
inline constexpr int MAX_DECIMAL_SIZE = 20;

// Writes `value` in decimal at `at`, with a minus sign when negative and
// zeros on the left to at least `min_digits` digits (1 <= min_digits <= 19);
// returns the end of what it wrote. std::to_chars writes the digits, locale-
// free; only the zeros on the left are added here.
// Precondition: room for MAX_DECIMAL_SIZE bytes at `at`.
inline char* put_decimal(char* at, long long value, int min_digits) noexcept {
    // The magnitude as unsigned, so that even the most negative value has one.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    if (value < 0) {
        *at++ = '-';
    }
    char digits[MAX_DECIMAL_SIZE];
    const char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    for (auto count = end - digits; count < min_digits; ++count) {
        *at++ = '0';
    }
    for (const char* digit = digits; digit != end; ++digit) {
        *at++ = *digit;
    }
    return at;
}

} // namespace orvantide::io
