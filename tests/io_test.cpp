/*
 * Checks buffered text output and input, and the loop that writes a whole block, against in-memory
 * ends that take or bring bytes in awkward portions or fail on demand. The tests put text into
 * small buffers, so data crosses to the sink in the middle of a run, and then compare both the
 * bytes and the number of calls made. Input and output are tested together because filling the
 * input first flushes the output passed to it. A failure is kept as an errno value in the stream's
 * own error field.
 */
#include "io/buffered_text.hpp"
#include "io/write_all.hpp"
#include "memory_streams.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

namespace orvantide {
namespace {

using testing::memory_sink;
using testing::memory_source;

// An output that takes at most `most` bytes per call, as a pipe or socket
// may, or fails with `error` after `fail_after` calls.
struct partial_writer {
    std::ptrdiff_t most;
    std::string written{};
    int calls = 0;
    // Compared with a call count that starts at 0, so -1 never matches and a writer left at the
    // default never fails.
    int fail_after = -1;
    int error = 0;

    static std::ptrdiff_t write_some(partial_writer& self, const char* data,
                                     std::ptrdiff_t size) noexcept {
        // The count goes up on a failing call too, so calls includes the failure. With fail_after
        // 3, calls 0, 1 and 2 succeed and the fourth returns the negated errno value.
        if (self.calls++ == self.fail_after) {
            return -self.error;
        }
        const std::ptrdiff_t count = std::min(size, self.most);
        self.written.append(data, static_cast<std::size_t>(count));
        return count;
    }
};

// The letters repeat every 26 bytes, so a lost, doubled or swapped piece shows up in a comparison
// unless it shifts the text by a multiple of 26.
std::string sample_text(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return text;
}

TEST(WriteAll, FinishesWhateverPartOfTheDataEachCallTakes) {
    const std::string data = sample_text(1000);
    for (const std::ptrdiff_t most : {1, 2, 3, 7, 999, 1000, 4096}) {
        partial_writer writer{most};
        EXPECT_EQ(io::write_all(partial_writer::write_some, writer, data.data(),
                                static_cast<std::ptrdiff_t>(data.size())),
                  0);
        EXPECT_EQ(writer.written, data) << most;
        // The quotient is rounded up: at 7 bytes a call, 142 calls take 994 bytes and a 143rd
        // takes the last 6. A repeated or empty extra call would break the count.
        EXPECT_EQ(writer.calls, (1000 + most - 1) / most) << most;
    }
}

TEST(WriteAll, StopsAtTheFirstFailure) {
    partial_writer writer{10, {}, 0, 3, ENOSPC};
    const std::string data = sample_text(100);
    EXPECT_EQ(io::write_all(partial_writer::write_some, writer, data.data(), 100), ENOSPC);
    // Three calls of 10 bytes got through before the fourth failed, and nothing is tried after it.
    EXPECT_EQ(writer.written, data.substr(0, 30));
    EXPECT_EQ(writer.calls, 4);
}

TEST(WriteAll, AnOutputThatTakesNothingIsAFailureNotALoop) {
    partial_writer writer{0};
    // A count of 0 is neither progress nor an errno value, so write_all reports EIO itself after
    // that single call.
    EXPECT_EQ(io::write_all(partial_writer::write_some, writer, "x", 1), EIO);
    EXPECT_EQ(writer.calls, 1);
}

TEST(TextOutput, HandsFullBlocksToTheSinkAndTheRestOnFlush) {
    memory_sink sink;
    char buffer[16];
    io::text_output out = io::text_output_on(sink.sink(), buffer, sizeof buffer);
    const std::string text = sample_text(40);
    for (std::size_t at = 0; at < text.size(); at += 5) {
        io::put_text(out, std::string_view(text).substr(at, 5));
    }
    // Three blocks of 15 bytes would not fit a fourth text of 5: two writes.
    EXPECT_EQ(sink.writes, 2);
    EXPECT_EQ(sink.output, text.substr(0, 30));
    // The last two pieces, 10 bytes, are still in the buffer here and reach the sink only through
    // this call.
    EXPECT_TRUE(io::flush_and_close(out));
    EXPECT_EQ(sink.output, text);
    EXPECT_EQ(sink.closes, 1);
}

TEST(TextOutput, KeepsTheFirstFailureAndWritesNothingAfterIt) {
    memory_sink sink;
    sink.limit = 0;
    sink.error = EPIPE;
    sink.close_error = EIO;
    char buffer[8];
    io::text_output out = io::text_output_on(sink.sink(), buffer, sizeof buffer);
    io::put_text(out, "abcdef");
    EXPECT_FALSE(io::flush(out));
    // With the failure already recorded, this text must not cause a second write, which the count
    // of 1 below confirms.
    io::put_text(out, "ghijkl");
    EXPECT_FALSE(io::flush_and_close(out));
    // The sink is still closed once, but the EIO from closing does not replace the earlier EPIPE.
    EXPECT_EQ(out.error, EPIPE);
    EXPECT_EQ(sink.writes, 1);
    EXPECT_EQ(sink.closes, 1);
}

TEST(TextOutput, AFailingCloseIsAFailure) {
    memory_sink sink;
    sink.close_error = EIO;
    char buffer[8];
    io::text_output out = io::text_output_on(sink.sink(), buffer, sizeof buffer);
    io::put_text(out, "abc");
    // The text itself was written in full, so the result of the close is the only sign of trouble,
    // and callers must check it.
    EXPECT_FALSE(io::flush_and_close(out));
    EXPECT_EQ(out.error, EIO);
    EXPECT_EQ(sink.output, "abc");
}

TEST(TextInput, DeliversEveryByteWhateverEachReadBrings) {
    const std::string text = sample_text(1000);
    // A chunk of 64 is larger than the 32-byte input buffer, so it also covers a source with more
    // to give than fits.
    for (const std::ptrdiff_t chunk : {1, 2, 5, 64}) {
        for (const bool vary : {false, true}) {
            memory_source source{text, chunk};
            source.vary = vary;
            memory_sink sink;
            char out_buffer[8];
            char in_buffer[32];
            io::text_output out = io::text_output_on(sink.sink(), out_buffer, sizeof out_buffer);
            io::text_input in = io::text_input_on(source.source(), in_buffer, sizeof in_buffer);
            std::string seen;
            // fill only makes sure an unread byte is waiting at next; the reader moves next on
            // itself, and without that the loop would see the same byte for ever.
            while (io::fill(in, out)) {
                seen += in.buffer[in.next++];
            }
            EXPECT_EQ(seen, text) << chunk << " " << vary;
            EXPECT_TRUE(in.at_end);
            EXPECT_EQ(in.error, 0);
            // The end, once seen, is final: the source is not asked again.
            const int reads = source.reads;
            EXPECT_FALSE(io::fill(in, out));
            EXPECT_EQ(source.reads, reads);
        }
    }
}

TEST(TextInput, FlushesTheOutputBeforeEachReadAndStopsWhenItFailed) {
    memory_source source{"abc", 1};
    memory_sink sink;
    char out_buffer[8];
    char in_buffer[8];
    io::text_output out = io::text_output_on(sink.sink(), out_buffer, sizeof out_buffer);
    io::text_input in = io::text_input_on(source.source(), in_buffer, sizeof in_buffer);
    io::put_text(out, "?");
    ASSERT_TRUE(io::fill(in, out));
    EXPECT_EQ(sink.output, "?");
    // Uses up the only byte read so far, so the next fill has to go back to the source and
    // therefore flush first.
    ++in.next;
    // The sink already holds the one byte "?", so "!" goes over the limit and the flush fails
    // before a second read.
    sink.limit = 1;
    sink.error = EPIPE;
    io::put_text(out, "!");
    EXPECT_FALSE(io::fill(in, out)); // nobody is left to answer
    EXPECT_EQ(source.reads, 1);
}

TEST(TextInput, KeepsTheReasonOfAReadFailure) {
    memory_source source{"", 1, EIO};
    memory_sink sink;
    char out_buffer[8];
    char in_buffer[8];
    io::text_output out = io::text_output_on(sink.sink(), out_buffer, sizeof out_buffer);
    io::text_input in = io::text_input_on(source.source(), in_buffer, sizeof in_buffer);
    EXPECT_FALSE(io::fill(in, out));
    // fill returns false at the end of input as well as on a failure; error tells the two apart,
    // being 0 after a normal end.
    EXPECT_EQ(in.error, EIO);
}

} // namespace
} // namespace orvantide
