// orvantide-ics as its entry runs it, in memory: the arguments from main's,
// and clocks a time stamp cannot show.
#include "calendar_file/ics_command.hpp"
#include "memory_streams.hpp"
#include "reference.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace orvantide::calendar_file {
namespace {

using orvantide::testing::memory_sink;

struct outcome {
    int status;
    std::string output;
    std::string errors;
};

outcome run(std::vector<const char*> arguments, long long now, const char* epoch = nullptr,
            std::string_view version = "9.9") {
    static ics_buffers buffers;
    memory_sink output;
    memory_sink errors;
    const ics_invocation invocation{
        {arguments.data(), arguments.size()}, epoch, now, version, 0, false, nullptr};
    const int status = run_ics_command(invocation, output.sink(), errors.sink(), buffers);
    return {status, output.output, errors.output};
}

TEST(IcsInvocation, ArgumentsAfterTheNameEvenWithoutOne) {
    const char* words[] = {"orvantide-ics", "2027", "--help", nullptr};
    EXPECT_EQ(arguments_after_name(3, words).size(), 2U);
    EXPECT_STREQ(arguments_after_name(3, words)[0], "2027");
    EXPECT_EQ(arguments_after_name(1, words).size(), 0U);
    // Started with no name at all: no arguments, which is "no year given".
    const char* none[] = {nullptr};
    EXPECT_TRUE(arguments_after_name(0, none).empty());
    EXPECT_TRUE(arguments_after_name(0, nullptr).empty());
    const auto result = run({}, 0);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors, "orvantide-ics: no year given (see orvantide-ics --help)\n");
}

// The version the PRODID and --version name, whole up to 64 octets (a long
// pre-release's), as the manual page says, cut there past it.
TEST(IcsInvocation, TheVersionWholeUpToItsLimitAndCutPastIt) {
    constexpr std::size_t DOCUMENTED = 64;
    for (const std::size_t size : {DOCUMENTED - 1, DOCUMENTED, DOCUMENTED + 1, 3 * DOCUMENTED}) {
        std::string version = "1.1.0~rc1+";
        version.resize(size, 'x');
        const std::string kept = version.substr(0, DOCUMENTED);
        const auto file = run({"2027"}, 0, nullptr, version);
        ASSERT_EQ(file.status, 0) << size;
        const std::string product = "PRODID:-//Orvantide//orvantide-ics " + kept + "//EN";
        const std::size_t at = file.output.find("PRODID:");
        ASSERT_NE(at, std::string::npos);
        std::string line = file.output.substr(at, file.output.find("\r\nCALSCALE", at) - at);
        for (std::size_t fold; (fold = line.find("\r\n ")) != std::string::npos;) {
            line.erase(fold, 3); // unfolded
        }
        EXPECT_EQ(line, product) << size;
        EXPECT_EQ(run({"--version"}, 0, nullptr, version).output, "orvantide-ics " + kept + "\n")
            << size;
    }
}

// A clock outside what a time stamp can show stamps the nearest it can:
// before 1970, the first second; after 9999, the last.
TEST(IcsInvocation, AClockOutsideTheTimeStampsGivesTheNearestStampAndNoYear) {
    struct case_t {
        long long now;
        const char* stamp;
    };
    for (const auto [now, stamp] : {case_t{-1, "19700101T000000Z"},
                                    {-86400LL * 365 * 100, "19700101T000000Z"},
                                    {LAST_TIME_STAMP + 1, "99991231T235959Z"},
                                    {LAST_TIME_STAMP * 4, "99991231T235959Z"}}) {
        const auto result = run({"2027"}, now);
        EXPECT_EQ(result.status, 0) << now;
        EXPECT_NE(result.output.find(std::string("DTSTAMP:") + stamp + "\r\n"), std::string::npos)
            << now;
    }
    // "This year" of --next cannot come from such a clock, nor from one the
    // system cannot read: refused, with nothing written.
    for (const long long now :
         {-5LL, LAST_TIME_STAMP + 1, LAST_TIME_STAMP * 2, std::numeric_limits<long long>::min()}) {
        const auto result = run({"--next", "0"}, now);
        EXPECT_EQ(result.status, 1) << now;
        EXPECT_EQ(result.output, "") << now;
    }
    EXPECT_NE(run({"--next", "0"}, 0).output.find("UID:1970-epiphany"), std::string::npos);
    EXPECT_NE(run({"--next", "0"}, LAST_TIME_STAMP).output.find("UID:9999-epiphany"),
              std::string::npos);
}

// Every hour's first and last second, and the one after, for three years
// and at the end of 9999, against the standard library's calendar.
TEST(TimeStamp, TheFirstAndLastSecondOfEveryHour) {
    const auto check = [](long long seconds) {
        ASSERT_EQ(std::string(utc_time_stamp(seconds).text()), reference::utc_stamp(seconds))
            << seconds;
    };
    constexpr long long HOUR = 3600;
    for (long long hour = 0; hour < 3 * 366 * 24; ++hour) {
        check(hour * HOUR);
        check(hour * HOUR + HOUR - 1);
        check(hour * HOUR + 1);
    }
    for (long long seconds = LAST_TIME_STAMP - 2 * 86400; seconds <= LAST_TIME_STAMP;
         seconds += 59) {
        check(seconds);
    }
    check(LAST_TIME_STAMP);
}

} // namespace
} // namespace orvantide::calendar_file
