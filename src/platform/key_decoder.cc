/*
 * Decodes a byte stream into a queue of keys with a small state machine. Feed offers a byte to
 * Continue, which passes it to the handler of the current state; if that refuses it, TimeOut
 * closes the unfinished key and Begin starts a new one with the same byte. Finish queues the key,
 * if there is one, and returns to the state between keys. The state outlives a call of Feed, so a
 * key may be split over several reads, and the caller must call TimeOut when the rest stays away.
 */
#include "platform/key_decoder.h"

#include <algorithm>
#include <bit>

#include "platform/pc_characters.h"

namespace quillon {
namespace {

constexpr unsigned char kEscapeCode = 0x1B;
constexpr unsigned char kRubOutCode = 0x7F;
constexpr std::size_t kLongestSequence = 16;

struct Encodings {
  Key key;
  std::string_view sequences[4];
};

// What follows the Esc on the common terminals. They are all taken, whatever TERM says, since it
// is often wrong about the function keys.
constexpr Encodings kEncodings[] = {
    {Key::kF1, {"OP", "[11~", "[[A", "[P"}},
    {Key::kF2, {"OQ", "[12~", "[[B", "[Q"}},
    {Key::kF3, {"OR", "[13~", "[[C"}},
    {Key::kF4, {"OS", "[14~", "[[D", "[S"}},
    {Key::kF5, {"OT", "[15~", "[[E"}},
    {Key::kF6, {"OU", "[17~"}},
    {Key::kF7, {"OV", "[18~"}},
    {Key::kF8, {"OW", "[19~"}},
    {Key::kF9, {"OX", "[20~"}},
    {Key::kF10, {"OY", "[21~"}},
    {Key::kUp, {"OA", "[A"}},
    {Key::kDown, {"OB", "[B"}},
    {Key::kRight, {"OC", "[C"}},
    {Key::kLeft, {"OD", "[D"}},
    {Key::kHome, {"OH", "[H", "[1~", "[7~"}},
    {Key::kEnd, {"OF", "[F", "[4~", "[8~"}},
    {Key::kInsert, {"[2~"}},
    {Key::kDelete, {"[3~"}},
    {Key::kPageUp, {"[5~"}},
    {Key::kPageDown, {"[6~"}},
    {Key::kBackTab, {"[Z"}},
    {Key::kEnter, {"OM"}},
};

// Needs at least two characters, which holds because ContinueEscape stores the first and
// ContinueSequence adds another before it asks. The unused places in the table are empty and so
// match nothing.
std::optional<Key> KeyOfSequence(std::string_view sequence) {
  for (const Encodings& encodings : kEncodings) {
    if (std::ranges::count(encodings.sequences, sequence) > 0) return encodings.key;
  }
  // A keypad in application mode sends j to y for its characters * to 9.
  if (sequence[0] == 'O' && sequence[1] >= 'j' && sequence[1] <= 'y') {
    // For example, p is 6 after j, and 6 after * is 0.
    return CharacterKey(static_cast<char>(sequence[1] - 'j' + '*'));
  }
  return std::nullopt;
}

Key FunctionKeyOfDigit(unsigned char digit) {
  // Counts on kF1 to kF9 being consecutive: 3 gives kF1 + 2, which is kF3.
  return digit == '0' ? Key::kF10 : static_cast<Key>(static_cast<int>(Key::kF1) + digit - '1');
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  for (const unsigned char byte : bytes) {
    if (!Continue(byte)) {
      // After Esc and x, the x is refused: this queues Escape, and Begin then queues x. Between
      // keys it changes nothing.
      TimeOut();
      Begin(byte);
    }
    // Set anew for each byte, so that CR LF LF is two Enters: the first LF is swallowed and the
    // second is not.
    after_return_ = byte == '\r';
  }
}

void KeyDecoder::TimeOut() {
  if (state_ == State::kAfterEscape) keys_.push_back(Key::kEscape);
  state_ = State::kBetweenKeys;
}

std::optional<Key> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool KeyDecoder::Continue(unsigned char byte) {
  if (state_ == State::kAfterEscape) return ContinueEscape(byte);
  if (state_ == State::kInSequence) return ContinueSequence(byte);
  if (state_ == State::kInCharacter) return ContinueCharacter(byte);
  return after_return_ && byte == '\n';
}

bool KeyDecoder::ContinueEscape(unsigned char byte) {
  if (byte >= '0' && byte <= '9') {
    Finish(FunctionKeyOfDigit(byte));
    return true;
  }
  if (byte != '[' && byte != 'O') return false;
  sequence_.assign(1, static_cast<char>(byte));
  state_ = State::kInSequence;
  return true;
}

bool KeyDecoder::ContinueSequence(unsigned char byte) {
  // A control code or a byte beyond ASCII breaks the sequence off and begins a key of its own.
  if (byte < ' ' || byte >= kRubOutCode) return false;
  // A longer sequence is still swallowed to its end, but matches no key.
  if (sequence_.size() < kLongestSequence) sequence_ += static_cast<char>(byte);
  // Against the standard, some terminals end a shifted key with $, and some begin a key with [[.
  const bool is_last = (byte >= '@' || byte == '$') && sequence_ != "[[";
  if (is_last) Finish(KeyOfSequence(sequence_));
  return true;
}

bool KeyDecoder::ContinueCharacter(unsigned char byte) {
  // A continuation byte of UTF-8 has exactly one leading 1 bit.
  if (std::countl_one(byte) != 1) return false;
  // For é, sent as C3 A9, Begin keeps 3 from C3, and 3 << 6 | 0x29 is 0xE9.
  character_ = character_ << 6 | (byte & 0x3F);
  if (--missing_bytes_ > 0) return true;
  const std::optional<char> plain = PlainFormOf(character_);
  Finish(plain ? std::optional(CharacterKey(*plain)) : std::nullopt);
  return true;
}

// Expects the state between keys. A zero, a stray continuation byte or an impossible first byte
// matches no branch and is dropped.
void KeyDecoder::Begin(unsigned char byte) {
  const int utf8_length = std::countl_one(byte);
  if (utf8_length >= 2 && utf8_length <= 4) {
    character_ = byte & (0x7F >> utf8_length);
    missing_bytes_ = utf8_length - 1;
    state_ = State::kInCharacter;
  } else if (byte == kEscapeCode) {
    state_ = State::kAfterEscape;
  } else if (byte == kRubOutCode) {
    Finish(Key::kBackspace);
  } else if (byte == '\n') {
    Finish(Key::kEnter);
  } else if (byte > 0 && byte < kRubOutCode) {
    Finish(static_cast<Key>(byte));
  }
}

void KeyDecoder::Finish(std::optional<Key> key) {
  if (key) keys_.push_back(*key);
  state_ = State::kBetweenKeys;
}

}  // namespace quillon
