// The README's first ten minutes, typed into the real executable as its steps give them.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "support/temporary_folder.h"
#include "support/tmux_session.h"

namespace quillon {
namespace {

// The return sign by which the README writes the Enter key.
constexpr std::string_view kEnter = "\u23ce";

struct Step {
  std::string keys;
  std::string shows;  // empty for the step that leaves
};

// A file that cannot be opened reads as an empty string, so it shows up in the caller's checks.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The numbered steps of the section: each one's first span of keys, and the span after "shows".
std::vector<Step> StepsOfTheReadme() {
  const std::string readme = ReadFile(QUILLON_README);
  const std::size_t start = readme.find("## Your first ten minutes");
  // The search starts past the section's own heading. If no other heading follows, end is npos and
  // substr runs to the end of the text; if the section itself is missing, substr throws.
  const std::size_t end = readme.find("\n## ", start + 1);
  std::istringstream section(readme.substr(start, end - start));

  std::vector<std::string> items;
  for (std::string line; std::getline(section, line);) {
    if (std::regex_search(line, std::regex("^[0-9]+\\. "))) {
      items.push_back(line);
    } else if (!items.empty() && line.starts_with("   ")) {
      // Indented lines belong to the step above and are joined to it, so that a span or a "shows"
      // broken across lines is still found.
      items.back() += " " + line;
    }
  }
  std::vector<Step> steps;
  const std::regex span("`([^`]*)`");
  const std::regex shown("shows\\s+`([^`]*)`");
  for (const std::string& item : items) {
    Step step;
    // The keys are the first span that holds the Enter sign; spans before it, such as a file name,
    // are passed over. A step without one keeps empty keys, which the test refuses.
    for (std::sregex_iterator it(item.begin(), item.end(), span), none; it != none; ++it) {
      const std::string keys = (*it)[1];
      if (keys.find(kEnter) != std::string::npos) {
        step.keys = keys;
        break;
      }
    }
    // Without a "shows" the text stays empty, which marks the step that leaves.
    if (std::smatch match; std::regex_search(item, match, shown)) step.shows = match[1];
    steps.push_back(step);
  }
  return steps;
}

// Enter, a function key, a text in quotes, or a word.
std::vector<std::string> Tokens(const std::string& keys) {
  // Blanks part the tokens, except inside quotes: 71 and the Enter sign with a blank between them
  // give two tokens, but written together they would be one and be typed as text. The quotes stay
  // on for Press to see.
  std::vector<std::string> tokens;
  for (std::size_t at = 0; at < keys.size();) {
    if (keys[at] == ' ') {
      ++at;
    } else if (keys[at] == '"') {
      const std::size_t close = keys.find('"', at + 1);
      tokens.push_back(keys.substr(at, close + 1 - at));
      at = close + 1;
    } else {
      const std::size_t blank = std::min(keys.find(' ', at), keys.size());
      tokens.push_back(keys.substr(at, blank - at));
      at = blank;
    }
  }
  return tokens;
}

// A bare F1 to F10 is sent as a key, while the same letters in quotes are typed as text, without
// the quotes. The function keys must be tried before the last branch, which would type their
// names.
void Press(TmuxSession& terminal, const std::string& token) {
  if (token == kEnter) {
    terminal.Type("\r");
  } else if (std::regex_match(token, std::regex("F([1-9]|10)"))) {
    terminal.Press(token);
  } else if (token.starts_with('"')) {
    terminal.Type(token.substr(1, token.size() - 2));
  } else {
    terminal.Type(token);
  }
}

// A report still running polls the keyboard, and would take the next step's keys.
void WaitUntilStill(TmuxSession& terminal) {
  // Two captures alike, 300 ms apart, count as still. After 100 tries, some 30 seconds, it returns
  // all the same and leaves it to the next step's wait to fail.
  std::string before = terminal.Capture();
  for (int tries = 0; tries < 100; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string now = terminal.Capture();
    if (now == before) return;
    before = now;
  }
}

// Most terminals open with 24 rows, which leave out the top one.
class FirstTenMinutes : public testing::TestWithParam<TmuxSession::Size> {};

TEST_P(FirstTenMinutes, TheReadmeKeysKeepTheBooks) {
  const std::vector<Step> steps = StepsOfTheReadme();
  // Guards against a README whose layout no longer matches the patterns: too few steps found would
  // otherwise leave most of the session untyped.
  ASSERT_GE(steps.size(), 20u);

  const TemporaryFolder home;
  TmuxSession terminal({"--home", home.path(), "--no-delay"}, GetParam());
  ASSERT_TRUE(terminal.WaitFor("Enter Command Number ==>"));
  for (std::size_t n = 0; n < steps.size(); ++n) {
    SCOPED_TRACE("step " + std::to_string(n + 1) + ": " + steps[n].keys);
    ASSERT_FALSE(steps[n].keys.empty());
    for (const std::string& token : Tokens(steps[n].keys)) Press(terminal, token);
    // The leaving step has no screen to wait for; the exit code is checked instead, and steps
    // after it are not typed.
    if (steps[n].shows.empty()) break;
    ASSERT_TRUE(terminal.WaitFor(steps[n].shows));
    WaitUntilStill(terminal);
  }
  EXPECT_EQ(terminal.WaitForExit(), 0);

  // Read only after the program has ended. The lines are compared whole, with their blanks and
  // line ends, so a shifted column fails as a wrong amount does.
  const std::string report = ReadFile(home.path() / "C/I-ACME01.RPT");
  EXPECT_NE(report.find("         1100 Accounts Receivable                          193.50 \r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("         1200 Inventory                                    135.00 \r\n"),
            std::string::npos);
  EXPECT_NE(report.find("     Total                                                    .00 \r\n"),
            std::string::npos);
}

// The whole session runs once for each size, and the size gives the test its name.
INSTANTIATE_TEST_SUITE_P(Terminals, FirstTenMinutes,
                         testing::Values(TmuxSession::Size{80, 25}, TmuxSession::Size{80, 24}),
                         [](const auto& size) { return size.param.text(); });

}  // namespace
}  // namespace quillon
