/*
 * Wraps descriptors 0, 1 and 2 as the program's byte source and sinks. The public functions bind
 * small adapters to an entry of one constant table, and the adapters pass its descriptor on to the
 * platform's calls. Standard input and binary output prepare their descriptor first, before a byte
 * goes through it.
 */
#include "platform/standard_streams.hpp"

#include "io/write_all.hpp"
#include "platform/descriptors.hpp"

namespace orvantide::platform {
namespace {

struct descriptor_stream {
    int fd;
};

// Static storage keeps an entry valid for as long as a source or sink refers to it.
constexpr descriptor_stream STANDARD_STREAMS[] = {{0}, {1}, {2}};

std::ptrdiff_t read_from(const descriptor_stream& stream, char* buffer,
                         std::ptrdiff_t capacity) noexcept {
    return read_some(stream.fd, buffer, capacity);
}

std::ptrdiff_t write_some_to(const descriptor_stream& stream, const char* data,
                             std::ptrdiff_t size) noexcept {
    return write_some(stream.fd, data, size);
}

int write_to(const descriptor_stream& stream, const char* data, std::ptrdiff_t size) noexcept {
    // One write_some may take fewer than `size` bytes, so write_all gets the single-step function.
    return io::write_all(write_some_to, stream, data, size);
}

int close_stream(const descriptor_stream& stream) noexcept {
    return close_descriptor(stream.fd);
}

int keep_open(const descriptor_stream&) noexcept {
    return 0;
}

} // namespace

io::byte_source standard_input() noexcept {
    prepare_standard_input();
    return io::source_of<const descriptor_stream, read_from>(STANDARD_STREAMS[0], "standard input");
}

io::byte_sink standard_output() noexcept {
    return io::sink_of<const descriptor_stream, write_to, close_stream>(
        STANDARD_STREAMS[1], "standard output", is_terminal(STANDARD_STREAMS[1].fd));
}

io::byte_sink standard_binary_output() noexcept {
    // On Windows the mode belongs to the descriptor, so it holds for later standard_output sinks
    // too.
    prepare_binary_output();
    return standard_output();
}

io::byte_sink standard_error() noexcept {
    return io::sink_of<const descriptor_stream, write_to, keep_open>(STANDARD_STREAMS[2],
                                                                     "standard error", true);
}

} // namespace orvantide::platform
