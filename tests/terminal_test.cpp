// The program on a real (pseudo-)terminal, as a person sees it.
#include "reference.hpp"
#include "run_program.hpp"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace orvantide {
namespace {

// A terminal turns every line feed written into a carriage return and line
// feed.
std::string on_screen(const std::string& text) {
    return reference::with_crlf(text);
}

class Terminal : public ::testing::Test {
  protected:
    void SetUp() override {
        ORVANTIDE_NATIVE_ONLY();
        auto words = testing::program_command();
        log_ = testing::call_log_file();
        pid_ = ::forkpty(&terminal_, nullptr, nullptr, nullptr);
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            testing::preload_faults("", log_); // no fault: only counting
            testing::exec_program(std::move(words));
        }
    }

    void TearDown() override {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(terminal_);
    }

    // Reads from the terminal until `wanted` has appeared in what was shown
    // since the last call, or nothing more comes for `patience_ms`.
    bool shows(const std::string& wanted, int patience_ms = 10000) {
        for (;;) {
            const auto found = screen_.find(wanted);
            if (found != std::string::npos) {
                screen_.erase(0, found + wanted.size());
                return true;
            }
            if (!read_more(patience_ms)) {
                return false;
            }
        }
    }

    // Whatever the terminal shows within `ms` milliseconds.
    std::string shown_within(int ms) {
        while (read_more(ms)) {
        }
        std::string shown;
        shown.swap(screen_);
        return shown;
    }

    void type(const std::string& keys) {
        ASSERT_EQ(::write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    char control_key(int which) {
        termios settings{};
        ::tcgetattr(terminal_, &settings);
        return static_cast<char>(settings.c_cc[which]);
    }

    int wait_for_end() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        ended_ = true;
        return status;
    }

    // The calls the program made, once it has ended.
    testing::call_counts calls() const { return testing::read_call_log(log_); }

  private:
    bool read_more(int patience_ms) {
        pollfd ready{terminal_, POLLIN, 0};
        if (::poll(&ready, 1, patience_ms) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t count = ::read(terminal_, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        screen_.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    std::string log_;
    int terminal_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    std::string screen_;
};

TEST_F(Terminal, ShowsThePromptBeforeAnythingIsTyped) {
    EXPECT_TRUE(shows(on_screen(reference::GREETING + reference::PROMPT)));
}

TEST_F(Terminal, AnswersATypedYearWithItsReportAndANewPrompt) {
    ASSERT_TRUE(shows(reference::PROMPT));
    type("2008\n");
    EXPECT_TRUE(shows(on_screen(reference::report(2008) + reference::PROMPT)));
    type("0\n");
    const int status = wait_for_end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Each text reaches the terminal in a write of its own as soon as it is
// complete: the greeting, then each prompt and each report.
TEST_F(Terminal, GetsEachTextInAWriteOfItsOwn) {
    ASSERT_TRUE(shows(on_screen(reference::GREETING + reference::PROMPT)));
    type("2008\n");
    ASSERT_TRUE(shows(on_screen(reference::report(2008) + reference::PROMPT)));
    type("-5\n");
    ASSERT_TRUE(shows("-5 is not a relevant year!\r\n" + reference::PROMPT));
    type("0\n");
    wait_for_end();
    EXPECT_EQ(calls().writes, 6);
}

TEST_F(Terminal, AnEmptyLineBringsNoNewPrompt) {
    ASSERT_TRUE(shows(reference::PROMPT));
    type("\n");
    // Only the echo of the line end; the program still waits for a year.
    EXPECT_EQ(shown_within(500), "\r\n");
    type("-5\n");
    EXPECT_TRUE(shows("-5 is not a relevant year!\r\n" + reference::PROMPT));
}

// Control-D after a year hands over the year without a line end; a second
// one ends the input, which ends the dialogue as a 0 does.
TEST_F(Terminal, ControlDTwiceAfterAYearEndsTheDialogue) {
    ASSERT_TRUE(shows(reference::PROMPT));
    const std::string end_of_file(1, control_key(VEOF));
    type("2008" + end_of_file);
    ASSERT_TRUE(shows("2008"));
    type(end_of_file);
    EXPECT_TRUE(shows(on_screen(reference::report(2008) + reference::PROMPT)));
    const int status = wait_for_end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(Terminal, ControlCEndsTheProgramAtOnce) {
    ASSERT_TRUE(shows(reference::PROMPT));
    type(std::string(1, control_key(VINTR)));
    const int status = wait_for_end();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
}

} // namespace
} // namespace orvantide
