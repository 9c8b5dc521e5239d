// Keys as a hurried operator types them: mostly digits, Y and N, Enter, Backspace, F1 to F5 and
// short texts, now and then any other key.
#pragma once

#include <random>
#include <vector>

#include "platform/key.h"

namespace quillon {

class RandomKeys {
 public:
  explicit RandomKeys(unsigned seed) : random_(seed) {}

  // One key, or a short text ended by Enter.
  std::vector<Key> Next();
  std::vector<Key> Next(int count);  // at least `count` keys

  // A key for a report's look at the keyboard.
  Key OperatorKey();

  int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }

 private:
  std::mt19937 random_;
};

// How many of something a round takes: `fallback`, unless the environment names a count.
int CountFromEnvironment(const char* variable, int fallback);

}  // namespace quillon
