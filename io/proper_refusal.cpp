/*
 * Appends refusals to a fixed buffer that drops what does not fit; a subject is built before the
 * refusal that quotes it.
 */
#include "io/proper_refusal.hpp"

namespace orvantide::io {

void put_subject(proper_message& message, std::string_view field, std::string_view value,
                 bool quoted) noexcept {
    constexpr std::size_t LONGEST_SHOWN = 64;
    // The space goes only between two parts; an empty quoted value still shows, as kind ''.
    message << field << (field.empty() || (value.empty() && !quoted) ? "" : " ")
            << (quoted ? "'" : "");
    for (std::size_t i = 0; i < value.size() && i < LONGEST_SHOWN; ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        // Goes byte by byte, so a two-byte UTF-8 letter shows as two '?'.
        message << std::string_view{byte >= 0x20 && byte < 0x7F ? &value[i] : "?", 1};
    }
    message << (value.size() > LONGEST_SHOWN ? "..." : "") << (quoted ? "'" : "");
}

void put_too_large(proper_message& message, std::string_view file_name) noexcept {
    message << file_name.substr(0, 200) << ": the file is larger than 1 MiB";
}

void put_not_toml(proper_message& message, std::string_view file_name, long long line,
                  long long column, std::string_view description) noexcept {
    // Two cuts at 200 leave 112 of the 512 bytes for the numbers and fixed words.
    message << file_name.substr(0, 200) << ":" << line << ":" << column
            << ": the file is not TOML: " << description.substr(0, 200);
}

void put_proper_refusal(proper_message& message, std::string_view where, std::string_view subject,
                        proper_fault fault) noexcept {
    // The fault's number is the index, so PROPER_FAULT_TEXTS must keep the enum's order.
    message << where << ": " << subject << " "
            << PROPER_FAULT_TEXTS[static_cast<std::size_t>(fault)];
}

} // namespace orvantide::io
