/*
 * Drives one whole session through a tmux terminal over a temporary home: it creates company
 * ACME01, leaves, and checks the exit code, the restored terminal and the files left behind.
 */
#include <gtest/gtest.h>

#include "support/temporary_folder.h"
#include "support/tmux_session.h"

namespace quillon {
namespace {

TEST(FirstDay, NewUserCreatesACompanyAndLeaves) {
  const TemporaryFolder home;
  TmuxSession terminal({"--home", home.path(), "--no-delay"});
  // Keys go in only once the screen that takes them is up.
  ASSERT_TRUE(terminal.WaitFor("Enter Command Number ==>"));
  terminal.Type("71\r");
  ASSERT_TRUE(terminal.WaitFor("I/C - Create Company"));
  terminal.Type("acme01\r\r");
  ASSERT_TRUE(terminal.WaitFor("Company Code: ACME01"));
  terminal.Type("3\r");
  ASSERT_TRUE(terminal.WaitFor("1 .. Exit to DOS"));
  terminal.Type("1\ry\r");

  EXPECT_EQ(terminal.WaitForExit(), 0);
  EXPECT_TRUE(terminal.IsRestored());
  EXPECT_TRUE(std::filesystem::exists(home.path() / "C/I-ACME01.CNF"));
  EXPECT_FALSE(std::filesystem::exists(home.path() / "C/I-ACME01.LOK"));
}

}  // namespace
}  // namespace quillon
