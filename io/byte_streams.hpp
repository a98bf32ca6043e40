// Byte sources and sinks: where the program's bytes come from and go to.
//
// Nothing here knows of files, descriptors or feasts. A stream is a pointer
// to its owner's state and the functions that work on it, so the same code
// runs on the process's standard streams, on a test's strings and on a
// fuzzer's input. `source_of` and `sink_of` build a stream from a state of
// any type and functions on that same type, so the two cannot be mismatched
// (a const state stays const: only the functions given see it).
#pragma once

#include <cstddef>

namespace orvantide::io {

// `read` stores up to `capacity` bytes (capacity >= 1) at `buffer` and
// returns how many it stored; 0 means the end of the input, and -e a failure
// with the system's error number e.
using read_function = std::ptrdiff_t(void* state, char* buffer, std::ptrdiff_t capacity) noexcept;

// `write` writes all `size` bytes (size >= 1) and returns 0, or the system's
// error number when that failed.
using write_function = int(void* state, const char* data, std::ptrdiff_t size) noexcept;

// `close` ends the stream and returns 0, or the system's error number of a
// failure that only the close revealed (such as a delayed write error).
using close_function = int(void* state) noexcept;

struct byte_source {
    void* state;
    read_function* read;
    const char* name; // what messages call it, such as "standard input"
};

struct byte_sink {
    void* state;
    write_function* write;
    close_function* close;
    const char* name;
    bool interactive; // a person watches it: every text goes out at once
};

namespace detail {
template <class State>
void* erase(State& state) noexcept {
    return const_cast<void*>(static_cast<const void*>(&state));
}
} // namespace detail

template <class State,
          std::ptrdiff_t (*Read)(State&, char* buffer, std::ptrdiff_t capacity) noexcept>
byte_source source_of(State& state, const char* name) noexcept {
    return {detail::erase(state),
            [](void* s, char* buffer, std::ptrdiff_t capacity) noexcept {
                return Read(*static_cast<State*>(s), buffer, capacity);
            },
            name};
}

template <class State, int (*Write)(State&, const char* data, std::ptrdiff_t size) noexcept,
          int (*Close)(State&) noexcept>
byte_sink sink_of(State& state, const char* name, bool interactive) noexcept {
    return {detail::erase(state),
            [](void* s, const char* data, std::ptrdiff_t size) noexcept {
                return Write(*static_cast<State*>(s), data, size);
            },
            [](void* s) noexcept { return Close(*static_cast<State*>(s)); }, name, interactive};
}

} // namespace orvantide::io
