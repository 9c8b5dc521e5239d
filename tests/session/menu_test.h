#pragma once

#include "encoding/text.h"
#include "support/program_test.h"

namespace quillon {

// The operator is at the edition menu, and a run ends where the queue runner would start.
class MenuTest : public ProgramTest {
 protected:
  void OpenMenu() {
    terminal().HangUp();
    Start("K03QMN", "K03QRN");
  }

  // What stands inside the menu's frame.
  std::string Inside(int row) { return TrimBlanks(Slice(Row(row), 1, 78)); }
  std::string QueueLine() { return Inside(21); }
  bool IsLocked() { return storage.Has("C:I-ACME01.LOK"); }
};

}  // namespace quillon
