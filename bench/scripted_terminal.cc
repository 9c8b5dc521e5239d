/*
 * Feeds the scripted keys to the session and notes when each was asked for and handed over.
 * WaitKey notes the wait before it looks for a key, so even the script's last key has a later wait
 * to be measured against.
 */
#include "scripted_terminal.h"

#include "platform/error.h"

namespace quillon::bench {

Key ScriptedTerminal::WaitKey() {
  waits_.push_back(BenchClock::now());
  if (keys_.empty()) throw SessionEnded{};
  const Key key = keys_.front();
  keys_.pop_front();
  handed_.push_back(BenchClock::now());
  return key;
}

std::chrono::microseconds ScriptedTerminal::TimeAfterKey(int index) const {
  const std::size_t key = index;
  // Gives -1 if the key was never handed over or no wait followed it; a negative index turns into
  // a huge one and ends here too.
  if (key >= handed_.size() || key + 1 >= waits_.size()) return std::chrono::microseconds{-1};
  return std::chrono::duration_cast<std::chrono::microseconds>(waits_[key + 1] - handed_[key]);
}

std::string ScriptedTerminal::ScreenText() {
  std::string text;
  for (int row = 0; row < Screen::kRows; ++row) text += screen().RowText(row) + "\n";
  return text;
}

}  // namespace quillon::bench
