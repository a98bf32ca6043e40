// In-memory sources and sinks for driving the I/O layer, the dialogue and the
// report.
#pragma once

#include "io/byte_streams.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace orvantide::testing {

// Hands out `input` at most `chunk` bytes per read, then the end of input, or
// the failure `error` if that is not 0. With `vary` set, the reads take 1, 2,
// .., chunk bytes in turn, so that every split of the input is met.
struct memory_source {
    std::string input;
    std::ptrdiff_t chunk = 1 << 30;
    int error = 0;
    bool vary = false;
    std::size_t position = 0;
    int reads = 0;
    // Called before every read, to look at what the reader saw by then.
    void (*on_read)(memory_source&) = nullptr;
    void* observer = nullptr;

    static std::ptrdiff_t read(memory_source& self, char* buffer,
                               std::ptrdiff_t capacity) noexcept {
        ++self.reads;
        if (self.on_read != nullptr) {
            self.on_read(self);
        }
        const auto left = static_cast<std::ptrdiff_t>(self.input.size() - self.position);
        const std::ptrdiff_t most = self.vary ? (self.reads - 1) % self.chunk + 1 : self.chunk;
        const auto count = std::min({left, capacity, most});
        if (count == 0) {
            return -self.error;
        }
        std::copy_n(self.input.data() + self.position, count, buffer);
        self.position += static_cast<std::size_t>(count);
        return count;
    }

    io::byte_source source() { return io::source_of<memory_source, read>(*this, "the input"); }
};

// Collects what is written; after `limit` bytes every write fails with
// `error`, and closing fails with `close_error`.
struct memory_sink {
    std::string output;
    std::size_t limit = std::string::npos;
    int error = 0;
    int close_error = 0;
    int writes = 0;
    int closes = 0;

    static int write(memory_sink& self, const char* data, std::ptrdiff_t size) noexcept {
        ++self.writes;
        if (self.output.size() + static_cast<std::size_t>(size) > self.limit) {
            return self.error;
        }
        self.output.append(data, static_cast<std::size_t>(size));
        return 0;
    }

    static int close(memory_sink& self) noexcept {
        ++self.closes;
        return self.close_error;
    }

    io::byte_sink sink(bool interactive = false) {
        return io::sink_of<memory_sink, write, close>(*this, "the output", interactive);
    }
};

} // namespace orvantide::testing
