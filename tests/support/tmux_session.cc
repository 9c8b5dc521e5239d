/*
 * Drives the executable through a tmux server whose socket lies in the session's temporary folder.
 * A shell script in the pane runs the program and leaves the line's modes from before and after
 * it, and its exit status, as files in that folder. The waiting methods poll the screen or these
 * files up to a common time limit. IsRestored needs files that are complete only once WaitForExit
 * has returned a status.
 */
#include "support/tmux_session.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace quillon {
namespace {

constexpr std::chrono::seconds kPatience{30};

// Runs the command behind the folder's name, and leaves in the folder what it observes. It stays
// a while longer, so that the terminal can still be looked at.
constexpr char kObserver[] = R"(
  folder=$1; shift
  trap : INT
  trap 'hung_up=1' HUP
  stty -g > "$folder/before"
  LC_ALL=C.UTF-8 "$@"
  status=$?
  stty -g > "$folder/after"
  printf '\033]2;ended\033\\'
  echo $status > "$folder/status"
  [ "$hung_up" ] || read -r line)";

std::string Quoted(std::string_view word) {
  // The shell has no escape inside single quotes, so a quote in the word closes them, adds an
  // escaped one and opens them again: it's becomes 'it'\''s'.
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string{c};
  return quoted + "'";
}

template <typename Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace

TmuxSession::TmuxSession(const std::vector<std::string>& arguments, Size size) {
  std::vector<std::string> command = {
      "new-session", "-d", "-x", std::to_string(size.columns), "-y", std::to_string(size.rows)};
  // The second "sh" becomes the script's $0 and the folder its $1; after the shift, "$@" is the
  // executable with its arguments.
  command.insert(command.end(), {"sh", "-c", kObserver, "sh", folder_.path(), QUILLON_EXECUTABLE});
  command.insert(command.end(), arguments.begin(), arguments.end());
  Tmux(command);
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
  // The script outlives the hang-up by its HUP trap and still writes the status. Waiting for that
  // keeps folder_ from being removed under it.
  Eventually([&] { return !ContentsOf(folder_.path() / "status").empty(); });
}

void TmuxSession::Type(std::string_view text) {
  std::vector<std::string> command = {"send-keys", "-H"};
  for (const unsigned char byte : text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // Each byte goes as two hex digits, "\r" as 0d. As an unsigned char it cannot give a negative
    // index.
    command.push_back({kDigits[byte / 16], kDigits[byte % 16]});
  }
  Tmux(command);
}

void TmuxSession::Press(const std::string& key) { Tmux({"send-keys", key}); }

void TmuxSession::Resize(Size size) {
  Tmux({"resize-window", "-x", std::to_string(size.columns), "-y", std::to_string(size.rows)});
}

std::string TmuxSession::Capture() { return Tmux({"capture-pane", "-p"}); }

testing::AssertionResult TmuxSession::WaitFor(std::string_view text) {
  if (Eventually([&] { return Capture().find(text) != std::string::npos; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "\"" << text << "\" did not appear:\n" << Capture();
}

std::optional<int> TmuxSession::WaitForExit() {
  // When the title has changed, tmux has also taken in all that the program wrote.
  const bool ended = Eventually([&] {
    // The script sets the title before it writes the status, so the title alone would not ensure
    // that std::stoi below finds a number.
    return Tmux({"display-message", "-p", "#{pane_title}"}) == "ended\n" &&
           !ContentsOf(folder_.path() / "status").empty();
  });
  if (!ended) return std::nullopt;
  return std::stoi(ContentsOf(folder_.path() / "status"));
}

bool TmuxSession::IsRestored() {
  return ContentsOf(folder_.path() / "before") == ContentsOf(folder_.path() / "after") &&
         Tmux({"display-message", "-p", "#{alternate_on} #{cursor_flag}"}) == "0 1\n";
}

std::string TmuxSession::Tmux(const std::vector<std::string>& arguments) {
  std::string command = "tmux -u -f /dev/null -S " + Quoted((folder_.path() / "socket").string());
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  std::string output;
  std::FILE* const pipe = popen(command.c_str(), "r");
  for (int c = 0; pipe != nullptr && (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  // A tmux command that fails marks the test as failed, but the caller still gets the output.
  EXPECT_TRUE(pipe != nullptr && pclose(pipe) == 0) << command;
  return output;
}

}  // namespace quillon
