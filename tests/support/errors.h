#pragma once

#include "platform/error.h"

namespace quillon {

// The number of the Error that `work` throws, or 0 if it throws none.
template <typename Work>
int ErrorNumberOf(Work work) {
  try {
    work();
    return 0;
  } catch (const Error& error) {
    return static_cast<int>(error.number());
  }
}

}  // namespace quillon
