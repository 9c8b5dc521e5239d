#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace quillon {

// Turns the bytes that a terminal sends, in whatever pieces they arrive, into keys.
//
// Esc and a digit is a function key. CR, LF and CR LF are each one Enter. An accented letter or a
// typographic mark becomes its plain form. Other characters beyond ASCII, and the escape sequences
// of keys that the programs do not know, give nothing.
class KeyDecoder {
 public:
  void Feed(std::string_view bytes);

  // Whether the last bytes began a key that more bytes may complete.
  bool is_midway() const { return state_ != State::kBetweenKeys; }

  // No more bytes came: a lone Esc is the Escape key, and any other beginning is dropped.
  void TimeOut();

  bool has_key() const { return !keys_.empty(); }
  std::optional<Key> Take();

 private:
  enum class State { kBetweenKeys, kAfterEscape, kInSequence, kInCharacter };

  // Returns false if the byte is no part of the key that was begun.
  bool Continue(unsigned char byte);
  bool ContinueEscape(unsigned char byte);
  bool ContinueSequence(unsigned char byte);
  bool ContinueCharacter(unsigned char byte);
  void Begin(unsigned char byte);
  void Finish(std::optional<Key> key);

  State state_ = State::kBetweenKeys;
  std::string sequence_;  // without its Esc
  char32_t character_ = 0;
  int missing_bytes_ = 0;
  bool after_return_ = false;
  std::deque<Key> keys_;
};

}  // namespace quillon
