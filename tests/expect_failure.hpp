// What every failure of a program's streams must look like, on every
// platform: never reported as success.
#pragma once

#include "run_program.hpp"

#include <gtest/gtest.h>
#include <string>

namespace orvantide::testing {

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
