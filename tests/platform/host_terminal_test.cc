/*
 * Runs HostTerminal in a child process on a pseudo-terminal, while the test plays the person at
 * the keyboard. Start launches a small program, Send types to it, Shows waits for text to arrive
 * and ExitStatus tells how the child ended. The child's status separates a proper end of the
 * session from other failures. Shows should be called before keys are sent, as it proves that the
 * program has come far enough to read them.
 */
#include "platform/host_terminal.h"

#include <gmock/gmock.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/error.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Differs from EXIT_FAILURE, with which a child ends that returns or fails in another way.
constexpr int kSessionEnded = 42;

// Shows every key by its number, with a full stop behind it.
void ShowKeys(Terminal& terminal) {
  Screen& screen = terminal.screen();
  screen.Write("Top", {});
  screen.MoveCursor(1, 0);
  screen.Write("\xC9\xCD\xBB\x1B", {});
  screen.MoveCursor(24, 0);
  screen.Write("Bottom", {});
  for (int row = 2;; ++row) {
    const Key key = terminal.WaitKey();
    screen.MoveCursor(row, 0);
    screen.Write(std::to_string(static_cast<int>(key)) + ".", {15, 1});
  }
}

// Runs a program in a child process, on a pseudo-terminal.
class HostTerminalTest : public testing::Test {
 protected:
  void Start(void (*program)(Terminal&), winsize size = {25, 80}, const char* locale = "C.UTF-8") {
    // Returns twice: the parent gets the child's number and goes back to the test, while the child
    // runs on below and must never return into it.
    child_ = forkpty(&line_, nullptr, nullptr, &size);
    ASSERT_GE(child_, 0);
    if (child_ > 0) return;
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", locale, 1);
    // Kills a child that hangs. Its end closes the terminal, so a test waiting in Shows fails
    // instead of waiting for ever.
    alarm(30);
    try {
      HostTerminal terminal(/*no_delay=*/false);
      program(terminal);
    } catch (const SessionEnded&) {
      // The terminal object is already destroyed here, so its destructor has restored the
      // terminal. That must come first because _exit runs no destructors.
      _exit(kSessionEnded);
    } catch (...) {
    }
    _exit(EXIT_FAILURE);
  }

  ~HostTerminalTest() override { HangUp(); }

  // Leaves -1 behind, so that the destructor does not close a number that may by then belong to
  // another file.
  void HangUp() { close(std::exchange(line_, -1)); }
  void Send(std::string_view bytes) { ASSERT_GT(write(line_, bytes.data(), bytes.size()), 0); }

  // Searches everything received so far, so text that came with an earlier call is found without
  // reading. The call waits for more output and fails when the child's side is closed.
  testing::AssertionResult Shows(std::string_view text) {
    while (output_.find(text) == std::string::npos) {
      char bytes[4096];
      const ssize_t count = read(line_, bytes, sizeof bytes);
      if (count <= 0) return testing::AssertionFailure() << testing::PrintToString(output_);
      output_.append(bytes, count);
    }
    return testing::AssertionSuccess();
  }

  int ExitStatus() {
    int status = 0;
    wait4(child_, &status, 0, &usage_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  pid_t child_ = -1;
  int line_ = -1;
  std::string output_;
  rusage usage_ = {};
};

TEST_F(HostTerminalTest, PaintsPcCharactersAndReadsKeys) {
  Start(ShowKeys);
  ASSERT_TRUE(Shows("Bottom"));
  EXPECT_THAT(output_, HasSubstr("Top"));
  EXPECT_THAT(output_, HasSubstr("╔═╗←"));
  // The escape ends this message and the 2 follows in the next one. Together they make the single
  // key 316, while an escape that nothing follows is reported as 27.
  Send("\x13\r\33");  // Ctrl-S does not stop the output
  EXPECT_TRUE(Shows("19.") && Shows("13."));
  Send("2");
  EXPECT_TRUE(Shows("316."));
  Send("\33");
  EXPECT_TRUE(Shows("27."));
}

TEST_F(HostTerminalTest, DrawsLinesInAPlainLocale) {
  Start(ShowKeys, {25, 80}, "C");
  // In the line drawing set of common terminals l, q and k stand for the left corner, the line and
  // the right corner.
  EXPECT_TRUE(Shows("lqk"));
}

TEST_F(HostTerminalTest, AsksForRoomAndThenMakesDoWith24Rows) {
  Start(ShowKeys, {24, 79});
  ASSERT_TRUE(Shows("Please enlarge"));
  const winsize larger = {24, 80};
  ioctl(line_, TIOCSWINSZ, &larger);
  EXPECT_TRUE(Shows("Bottom"));
  // The program writes 25 rows and the terminal now has 24, so the top row is the one given up.
  EXPECT_THAT(output_, Not(HasSubstr("Top")));
}

TEST_F(HostTerminalTest, CtrlCEndsAPauseAndRestoresTheTerminal) {
  Start([](Terminal& terminal) {
    terminal.screen().Write("Pausing", {});
    terminal.Pause(1h);
  });
  ASSERT_TRUE(Shows("Pausing"));
  Send("\3");
  EXPECT_TRUE(Shows("\33[?1049l"));
  termios mode = {};
  EXPECT_EQ(ExitStatus(), kSessionEnded);
  ASSERT_EQ(tcgetattr(line_, &mode), 0);
  EXPECT_TRUE((mode.c_lflag & ECHO) && (mode.c_lflag & ICANON) && (mode.c_iflag & ICRNL));
}

TEST_F(HostTerminalTest, WorkingProgramIsPaintedAndHearsKeysAndSignals) {
  Start([](Terminal& terminal) {
    terminal.screen().Write("Working", {});
    while (true) {
      // PollKey does not wait for a key, so the screen must be painted and signals must be noticed
      // during this busy loop too.
      if (terminal.PollKey() == Key::kF3) terminal.screen().Write("Heard", {});
    }
  });
  ASSERT_TRUE(Shows("Working"));
  Send("\33OR");
  EXPECT_TRUE(Shows("Heard"));
  kill(child_, SIGTERM);
  EXPECT_EQ(ExitStatus(), kSessionEnded);
}

TEST_F(HostTerminalTest, SleepsWhileWaitingAndEndsWhenTheTerminalClosesWithoutASignal) {
  Start([](Terminal& terminal) {
    // With the signal ignored, the closed line itself is the one sign left that the session is
    // over.
    signal(SIGHUP, SIG_IGN);
    ShowKeys(terminal);
  });
  ASSERT_TRUE(Shows("Bottom"));
  usleep(600'000);
  HangUp();
  EXPECT_EQ(ExitStatus(), kSessionEnded);
  // Waiting in a loop would have used most of the 600 milliseconds above, so less than 200 shows
  // that the program slept.
  EXPECT_LT(usage_.ru_utime.tv_usec + usage_.ru_stime.tv_usec, 200'000);
}

}  // namespace
}  // namespace quillon
