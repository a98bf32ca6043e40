// What the built programs write on each platform, and what every failure of
// their streams must look like: never reported as success.
//
// ORVANTIDE_LINE_END=crlf expects a carriage return before every line feed
// of a text stream, as Windows writes it.
#pragma once

#include "reference.hpp"
#include "run_program.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace orvantide::testing {

// What a program writes for `text` on a text stream of this platform.
inline std::string as_written(const std::string& text) {
    const char* line_end = std::getenv("ORVANTIDE_LINE_END");
    return line_end != nullptr && std::string(line_end) == "crlf" ? reference::with_crlf(text)
                                                                  : text;
}

// Each platform's C library gives its own reason; the Linux builds (native
// and ARM) are held to theirs.
inline bool gives_linux_reasons() {
    const std::string target = target_platform();
    return target == "native" || target == "arm64" || target == "armhf";
}

// Expects exit status 1 and one line on standard error: `prefix` and, where
// the platform gives it, `linux_reason`.
inline void expect_failure(const program_result& result, const std::string& prefix,
                           const std::string& linux_reason, const std::string& what) {
    EXPECT_EQ(result.runner_failure, "") << what;
    EXPECT_EQ(result.exit_status, 1) << what;
    EXPECT_TRUE(result.errors.starts_with(prefix) && result.errors.ends_with("\n") &&
                result.errors.find('\n') == result.errors.size() - 1)
        << what << ": " << result.errors;
    if (gives_linux_reasons()) {
        EXPECT_EQ(result.errors, prefix + linux_reason + "\n") << what;
    }
}

} // namespace orvantide::testing
