#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.h"

namespace quillon {

// The real executable, running in a tmux server of its own.
class TmuxSession {
 public:
  struct Size {
    int columns;
    int rows;

    // "80x25", in a test's name and in its listing.
    std::string text() const { return std::to_string(columns) + "x" + std::to_string(rows); }
    friend void PrintTo(const Size& size, std::ostream* out) { *out << size.text(); }
  };

  explicit TmuxSession(const std::vector<std::string>& arguments, Size size = {80, 25});
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Hangs up on a program that is still running, and waits for its end.
  ~TmuxSession();

  // Byte for byte; "\r" is Enter.
  void Type(std::string_view text);

  // By tmux's name for it: "F1", "BSpace", "C-c".
  void Press(const std::string& key);

  void Resize(Size size);

  // The terminal's text in UTF-8, a line for each row, without trailing blanks.
  std::string Capture();

  // A failure shows the terminal as it was when the time ran out.
  [[nodiscard]] testing::AssertionResult WaitFor(std::string_view text);

  // The exit status; nothing if the program keeps running.
  std::optional<int> WaitForExit();

  // After the exit: whether the line's modes, the cursor and the normal screen are back.
  bool IsRestored();

 private:
  std::string Tmux(const std::vector<std::string>& arguments);

  TemporaryFolder folder_;
};

}  // namespace quillon
