// The byte streams the dialogue talks through, and its buffered output.
//
// The dialogue never touches the process's streams itself: it is handed a
// source and sinks, so tests and fuzzers drive it in memory and the program's
// entry connects it to standard input, output and error.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvantide {

// Where input bytes come from. `read` stores up to `capacity` bytes (at least
// one) at `buffer` and returns how many it stored; 0 means the end of the
// input and a negative value -e a failure with the system's error number e.
struct byte_source {
    void* context;
    std::ptrdiff_t (*read)(void* context, char* buffer, std::ptrdiff_t capacity);
    const char* name; // what the messages call it, such as "standard input"
};

// Where output bytes go. `write` writes all `size` bytes (at least one) and
// returns 0, or returns the system's error number when that failed.
struct byte_sink {
    void* context;
    int (*write)(void* context, const char* data, std::ptrdiff_t size);
    const char* name;
    bool interactive; // a person watches it: every text goes out at once
};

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

// Hands everything buffered to the sink. Returns false if a write has failed.
bool flush(text_output& out) noexcept;

// Room for `size` more bytes (at most the capacity), flushing first when the
// buffer is too full. The caller writes there and passes the end of what it
// wrote to `commit`.
char* reserve(text_output& out, std::ptrdiff_t size) noexcept;

inline void commit(text_output& out, const char* end) noexcept {
    out.used = end - out.buffer;
}

// Appends `text` (at most the capacity).
void put_text(text_output& out, std::string_view text) noexcept;

// Marks the end of one text of the dialogue: a person watching sees it now.
inline void end_of_text(text_output& out) noexcept {
    if (out.sink.interactive) {
        flush(out);
    }
}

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

// Reads the next block from the source when every byte read so far has been
// used. Everything written to `out` so far is flushed before the read, since
// the read may wait for a person or another program that needs to see it.
// Returns false at the end of the input, on a read failure, or when `out` has
// failed (no one is left to answer).
bool refill(text_input& in, text_output& out) noexcept;

// Makes at least one unread byte available, as `refill` does.
inline bool fill(text_input& in, text_output& out) noexcept {
    return in.next < in.end || refill(in, out);
}

} // namespace orvantide
