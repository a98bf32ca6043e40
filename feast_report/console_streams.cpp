/*
 * Moves bytes between caller-owned buffers and the source and sink callbacks: output gathers until
 * it is flushed, and input arrives a block at a time, with a flush before each read.
 */
#include "feast_report/console_streams.hpp"

#include <cstring>

namespace orvantide {

bool flush(text_output& out) noexcept {
    if (out.error == 0 && out.used > 0) {
        out.error = out.sink.write(out.sink.context, out.buffer, out.used);
    }
    // Emptied even after a failure, so later text still finds room and is dropped.
    out.used = 0;
    return out.error == 0;
}

char* reserve(text_output& out, std::ptrdiff_t size) noexcept {
    if (out.capacity - out.used < size) {
        flush(out);
    }
    return out.buffer + out.used;
}

void put_text(text_output& out, std::string_view text) noexcept {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    char* at = reserve(out, size);
    std::memcpy(at, text.data(), text.size());
    commit(out, at + size);
}

bool refill(text_input& in, text_output& out) noexcept {
    if (in.at_end || in.error != 0 || !flush(out)) {
        return false;
    }
    const std::ptrdiff_t count = in.source.read(in.source.context, in.buffer, in.capacity);
    if (count <= 0) {
        in.at_end = true;
        // A count of -5 stores error 5; a count of 0 ends the input with no error.
        in.error = static_cast<int>(-count);
        return false;
    }
    in.next = 0;
    in.end = count;
    return true;
}

} // namespace orvantide
