/*
 * Gathers output in the caller's buffer and passes it to a sink in blocks, and reads input a block
 * at a time. put_text gets room from reserve, copies, and commits the new end. The first error
 * stays in the output's state and stops later writes and, through refill, later reads.
 */
#include "io/buffered_text.hpp"

#include <algorithm>
#include <cstring>

namespace orvantide::io {

bool flush(text_output& out) noexcept {
    if (out.error == 0 && out.used > 0) {
        out.error = out.sink.write(out.sink.state, out.buffer, out.used);
    }
    // Emptied after a failure too: the bytes are dropped, so reserve still finds room and callers
    // need not check each write.
    out.used = 0;
    return out.error == 0;
}

bool flush_and_close(text_output& out) noexcept {
    flush(out);
    // Closed even after a failed write, but only the first reason is kept.
    const int close_error = out.sink.close(out.sink.state);
    if (out.error == 0) {
        out.error = close_error;
    }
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
    commit(out, std::copy_n(text.data(), size, at));
}

void report_failure(byte_sink diagnostics, std::string_view program, std::string_view action,
                    std::string_view stream, int error) noexcept {
    char line[512];
    text_output message = text_output_on(diagnostics, line, sizeof line);
    // The cuts keep the line to 40 + 9 + 20 + 1 + 100 + 2 + 300 + 1 = 473 bytes, so it fits the
    // buffer and leaves in one write.
    put_text(message, program.substr(0, 40));
    put_text(message, ": cannot ");
    put_text(message, action.substr(0, 20));
    put_text(message, " ");
    put_text(message, stream.substr(0, 100));
    put_text(message, ": ");
    put_text(message, std::string_view(std::strerror(error)).substr(0, 300));
    put_text(message, "\n");
    flush(message);
}

bool refill(text_input& in, text_output& out) noexcept {
    if (in.at_end || in.error != 0 || !flush(out)) {
        return false;
    }
    const std::ptrdiff_t count = in.source.read(in.source.state, in.buffer, in.capacity);
    if (count <= 0) {
        in.at_end = true;
        // A count of 0 leaves the error at 0, a plain end; -5 makes it 5.
        in.error = static_cast<int>(-count);
        return false;
    }
    in.next = 0;
    in.end = count;
    return true;
}

} // namespace orvantide::io
