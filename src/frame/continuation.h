#pragma once

#include <algorithm>
#include <initializer_list>

#include "handover/queue.h"

namespace quillon {

// A program that serves the next queued command too may run it without the queue runner. If that
// command is one of `served`, makes it the current one and returns true.
inline bool ContinueInPlace(Queue queue, std::initializer_list<int> served) {
  if (std::ranges::find(served, queue.next().command) == served.end()) return false;
  queue.PopQueueInPlace();
  return true;
}

}  // namespace quillon
