#pragma once

#include <chrono>

#include "platform/error.h"
#include "platform/machine.h"

namespace quillon {

// Runs `work` on a diskette that may only just have been put in: a file that is not found, or a
// media error, gets two more tries, a second apart.
template <typename Work>
auto Patiently(Terminal& terminal, Work work) {
  constexpr int kMostTries = 3;
  for (int tries = 1;; ++tries) {
    try {
      return work();
    } catch (const Error& error) {
      const bool may_pass = error.number() == ErrorNumber::kFileNotFound ||
                            error.number() == ErrorNumber::kMediaError;
      if (!may_pass || tries == kMostTries) throw;
    }
    terminal.Pause(std::chrono::seconds(1));
  }
}

}  // namespace quillon
