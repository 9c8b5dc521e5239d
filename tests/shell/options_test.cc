/*
 * Checks how the command line and the environment together become Options, and which message a
 * mistake gives. The cases go through Parse, which supplies a home folder unless the test passes
 * an environment of its own; passing {} leaves both of its values empty.
 */
#include "shell/options.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace quillon {
namespace {

using Arguments = std::vector<std::string_view>;

Options Parse(const Arguments& arguments, const Environment& environment = {"", "/home/pat"}) {
  return ParseOptions(arguments, environment);
}

TEST(Options, Defaults) {
  const Options options = Parse({});
  EXPECT_EQ(options.action, Options::Action::kRun);
  EXPECT_EQ(options.home, "/home/pat/.local/share/quillon");
  EXPECT_EQ(options.printer, "/home/pat/.local/share/quillon/printer.txt");
  EXPECT_EQ(options.program_drive, 'C');
  EXPECT_FALSE(options.no_delay);
  // An absolute data folder takes the place of .local/share, while the relative one on the next
  // line is ignored and the default stands.
  EXPECT_EQ(Parse({}, {"/data", "/home/pat"}).home, "/data/quillon");
  EXPECT_EQ(Parse({}, {"data", "/home/pat"}).home, options.home);
}

TEST(Options, ValuesFollowOrAreJoined) {
  // The first equals sign ends the option's name, so the value is a=b. With --home given, the
  // empty environment does no harm.
  const Options options = Parse({"--no-delay", "--home=a=b", "--program-drive", "a"}, {});
  EXPECT_EQ(options.home, "a=b");
  EXPECT_EQ(options.printer, "a=b/printer.txt");
  EXPECT_EQ(options.program_drive, 'A');
  EXPECT_TRUE(options.no_delay);
  // A printer that was named keeps its path, even though --home comes after it.
  EXPECT_EQ(Parse({"--printer", "/dev/lp0", "--home", "books"}).printer, "/dev/lp0");
}

TEST(Options, HelpAndVersionNeedNoHome) {
  EXPECT_EQ(Parse({"--help"}, {}).action, Options::Action::kShowHelp);
  EXPECT_EQ(Parse({"--version"}, {}).action, Options::Action::kShowVersion);
}

TEST(Options, MistakesAreNamed) {
  const std::pair<Arguments, std::string> cases[] = {
      {{"--hmoe", "x"}, "unknown option '--hmoe'; try --help"},
      {{"--no-delay=1"}, "unknown option '--no-delay=1'; try --help"},
      {{"--home"}, "--home needs a value"},
      {{"--home", "--no-delay"}, "--home needs a value"},
      {{"--printer="}, "--printer needs a value"},
      {{"--program-drive", "CD"}, "--program-drive needs one letter from A to Z"},
      {{"--program-drive", "."}, "--program-drive needs one letter from A to Z"},
      {{}, "HOME is not set; name a folder with --home"},
  };
  // The environment is empty here because the last case, without arguments, must find no home
  // folder at all.
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Parse(mistake.first, {}); },
                testing::ThrowsMessage<std::invalid_argument>(mistake.second));
  }
}

}  // namespace
}  // namespace quillon
