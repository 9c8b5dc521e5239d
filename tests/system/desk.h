// A session of its own for each run of a round, on the trading companies, with what a run of
// random keys or of a damaged file needs around it.
#pragma once

#include <string>
#include <vector>

#include "support/program_test.h"

namespace quillon {

class Desk : public Disks, public Workstation {
 public:
  Desk();

  // Hands the keys over as far as the run ends, and returns how many it took.
  int Press(const std::vector<Key>& keys);

  // Whether anything has been saved to ACME01's files.
  bool HasChangedTheBooks();

  // What is wrong with any of this edition's companies on drive C.
  std::vector<std::string> BrokenBooks();
};

}  // namespace quillon
