// Buffered text input and output over byte streams, in caller-owned buffers.
#pragma once

#include "io/byte_streams.hpp"

#include <string_view>

namespace orvantide::io {

// Output collected in a caller-owned buffer and handed to the sink in large
// blocks. After the first failed write nothing more is written, and `error`
// keeps the reason.
struct text_output {
    byte_sink sink;
    char* buffer;
    std::ptrdiff_t capacity;
    std::ptrdiff_t used;
    int error; // 0 while every write has succeeded
};

inline text_output text_output_on(byte_sink sink, char* buffer, std::ptrdiff_t capacity) noexcept {
    return {sink, buffer, capacity, 0, 0};
}

// Hands everything buffered to the sink. Returns false if a write has failed.
bool flush(text_output& out) noexcept;

// Flushes, then closes the sink. Returns false if a write or the close failed;
// `error` then keeps the first reason.
bool flush_and_close(text_output& out) noexcept;

// Room for `size` more bytes (at most the capacity), flushing first when the
// buffer is too full. The caller writes there and passes the end of what it
// wrote to `commit`.
[[nodiscard]] char* reserve(text_output& out, std::ptrdiff_t size) noexcept;

inline void commit(text_output& out, const char* end) noexcept {
    out.used = end - out.buffer;
}

// Appends `text` (at most the capacity).
void put_text(text_output& out, std::string_view text) noexcept;

// Flushes when a person watches the output, so that each complete text
// shows at once; to a file or a pipe the output stays buffered.
inline void flush_if_watched(text_output& out) noexcept {
    if (out.sink.interactive) {
        flush(out);
    }
}

// Tells a failure in one line on `diagnostics`: "PROGRAM: cannot ACTION
// STREAM: " and the system's reason for `error`.
void report_failure(byte_sink diagnostics, std::string_view program, std::string_view action,
                    std::string_view stream, int error) noexcept;

// Input read from the source in blocks into a caller-owned buffer. The end of
// the input, once seen, is final; so is a failure, whose reason `error` keeps.
struct text_input {
    byte_source source;
    char* buffer;
    std::ptrdiff_t capacity;
    std::ptrdiff_t next; // first unread byte
    std::ptrdiff_t end;  // end of the bytes read
    bool at_end;
    int error;
};

inline text_input text_input_on(byte_source source, char* buffer,
                                std::ptrdiff_t capacity) noexcept {
    return {source, buffer, capacity, 0, 0, false, 0};
}

// Reads the next block from the source when every byte read so far has been
// used. Everything written to `out` so far is flushed before the read, since
// the read may wait for a person or another program that needs to see it.
// Returns false at the end of the input, on a read failure, or when `out` has
// failed (no one is left to answer).
[[nodiscard]] bool refill(text_input& in, text_output& out) noexcept;

// Makes at least one unread byte available, as `refill` does.
[[nodiscard]] inline bool fill(text_input& in, text_output& out) noexcept {
    return in.next < in.end || refill(in, out);
}

// The next unread byte. Precondition: `fill` has just returned true.
[[nodiscard]] inline char peek(const text_input& in) noexcept {
    return in.buffer[in.next];
}

// Takes the next unread byte as read. Precondition: as for `peek`.
inline void skip(text_input& in) noexcept {
    ++in.next;
}

} // namespace orvantide::io
