/*
 * Runs the program in a tmux session and checks how a failed start ends: the exit status, the
 * reason shown and a terminal put back as it was.
 */
#include <gtest/gtest.h>

#include "support/temporary_folder.h"
#include "support/tmux_session.h"

namespace quillon {
namespace {

TEST(Executable, SaysWhyItCannotStartAndLeavesTheTerminalAlone) {
  const struct {
    std::vector<std::string> arguments;
    std::string_view line;
    int exit_status;
  } cases[] = {
      {{"--frob"}, "quillon: unknown option '--frob'", 2},
      {{"--home", "/dev/null"}, "quillon: cannot use the folder /dev/null: Not a directory", 1},
  };
  // A wrong command line ends with status 2, an unusable folder with status 1.
  for (const auto& [arguments, line, exit_status] : cases) {
    TmuxSession session(arguments);
    EXPECT_EQ(session.WaitForExit(), exit_status);
    EXPECT_TRUE(session.WaitFor(line));
    EXPECT_TRUE(session.IsRestored());
  }
}

TEST(Executable, RestoresTheTerminalBeforeItReportsAFailedInstallation) {
  TemporaryFolder home;
  std::filesystem::create_directory(home.path() / "D");
  // Mode 0555 lets the folder be read and entered but not written to, and the lower-case d below
  // must lead to this folder D.
  std::filesystem::permissions(home.path() / "D", static_cast<std::filesystem::perms>(0555));
  TmuxSession session({"--home", home.path(), "--program-drive", "d"});
  EXPECT_EQ(session.WaitForExit(), 1);
  EXPECT_TRUE(session.WaitFor("write-protected"));
  EXPECT_TRUE(session.IsRestored());
}

}  // namespace
}  // namespace quillon
