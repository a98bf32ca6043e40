// Pieces every writer of text uses: a text put at a place in a buffer, and
// the longest of a table of texts, for the room they need.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace orvantide::io {

// Puts `text` at `at`; returns the end of what it put.
// Precondition: room for text.size() bytes at `at`.
inline char* put(char* at, std::string_view text) noexcept {
    if (!text.empty()) {
        std::memcpy(at, text.data(), text.size());
    }
    return at + text.size();
}

// The size of the longest of `texts`, a range of std::string_view.
template <class Texts>
[[nodiscard]] constexpr std::size_t longest(const Texts& texts) noexcept {
    std::size_t size = 0;
    for (const std::string_view text : texts) {
        size = text.size() > size ? text.size() : size;
    }
    return size;
}

} // namespace orvantide::io
