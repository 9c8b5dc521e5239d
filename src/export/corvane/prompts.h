// What part two of the Corvane transfer shows, below the heading that part one has left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace quillon::corvane {

// The diskettes that must be put back, each with its drive.
struct MissingDiskettes {
  std::optional<char> data_export;
  std::optional<char> company;
};

class Prompts {
 public:
  explicit Prompts(Terminal& terminal) : terminal_(terminal), screen_(terminal.screen()) {}

  // Both wait for a key, and return false for F1.
  bool AskForCorvaneDiskette(char drive);
  bool AskForBlankDiskette(char full_drive, char drive);

  // Waits for a key. Names the file that has been built, as its diskette may have to come out.
  void AskToPutBack(const MissingDiskettes& missing, const std::string& code,
                    const std::optional<FilePath>& built);

  // Nothing stands for `written` before the first record.
  void ShowStatus(std::optional<int> written, int expected);

  // Until Enter is pressed.
  void ShowError(const std::string& message);

 private:
  void ClearRows(int first, int last);
  void Write(int row, int column, std::string_view text);
  void WriteWhenReady(int row);
  bool AskReadyOrExit(int row);

  Terminal& terminal_;
  Screen& screen_;
};

}  // namespace quillon::corvane
