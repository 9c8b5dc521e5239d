// A terminal that nobody watches: it hands over keys from a script and shows nothing.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace quillon::bench {

using BenchClock = std::chrono::steady_clock;

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(std::vector<Key> keys) : keys_(keys.begin(), keys.end()) {}

  // Once the script is out of keys, the session ends as a closed terminal would end it.
  Key WaitKey() override;
  std::optional<Key> PollKey() override { return std::nullopt; }
  void Refresh() override {}
  void Pause(std::chrono::microseconds) override {}
  void Beep() override {}
  void SetBlackAndWhite(bool) override {}

  int keys_left() const { return static_cast<int>(keys_.size()); }

  // From the handing over of key `index` (0 for the first) to the next wait for a key.
  std::chrono::microseconds TimeAfterKey(int index) const;

  // The rows, each ended by "\n"; to show where a script went astray.
  std::string ScreenText();

 private:
  std::deque<Key> keys_;
  std::vector<BenchClock::time_point> handed_;  // one for each key handed over
  std::vector<BenchClock::time_point> waits_;   // one for each wait, the last when it ran dry
};

}  // namespace quillon::bench
