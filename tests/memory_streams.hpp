// In-memory sources and sinks for driving the dialogue and the report.
#pragma once

#include "feast_report/console_streams.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace orvantide::testing {

// Hands out `input` at most `chunk` bytes per read, then the end of input, or
// the failure `error` if that is not 0.
struct memory_source {
    std::string input;
    std::ptrdiff_t chunk = 1 << 30;
    int error = 0;
    std::size_t position = 0;
    int reads = 0;
    // Called before every read, to look at what the reader saw by then.
    void (*on_read)(memory_source&) = nullptr;
    void* observer = nullptr;

    static std::ptrdiff_t read(void* context, char* buffer, std::ptrdiff_t capacity) {
        auto& self = *static_cast<memory_source*>(context);
        ++self.reads;
        if (self.on_read != nullptr) {
            self.on_read(self);
        }
        const auto left = static_cast<std::ptrdiff_t>(self.input.size() - self.position);
        const auto count = std::min({left, capacity, self.chunk});
        if (count == 0) {
            return -self.error;
        }
        std::copy_n(self.input.data() + self.position, count, buffer);
        self.position += static_cast<std::size_t>(count);
        return count;
    }

    byte_source source() { return {this, read, "the input"}; }
};

// Collects what is written; after `limit` bytes every write fails with `error`.
struct memory_sink {
    std::string output;
    std::size_t limit = std::string::npos;
    int error = 0;
    int writes = 0;

    static int write(void* context, const char* data, std::ptrdiff_t size) {
        auto& self = *static_cast<memory_sink*>(context);
        ++self.writes;
        if (self.output.size() + static_cast<std::size_t>(size) > self.limit) {
            return self.error;
        }
        self.output.append(data, static_cast<std::size_t>(size));
        return 0;
    }

    byte_sink sink(bool interactive = false) { return {this, write, "the output", interactive}; }
};

} // namespace orvantide::testing
