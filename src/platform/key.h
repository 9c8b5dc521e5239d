#pragma once

#include <cstdint>

namespace quillon {

inline constexpr int kExtendedKey = 0x100;

// A key is the code of its character (1 to 127), or kExtendedKey plus the PC keyboard's second
// code for a key that has no character.
enum class Key : std::uint16_t {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kBackTab = kExtendedKey + 15,
  kF1 = kExtendedKey + 59,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kHome = kExtendedKey + 71,
  kUp,
  kPageUp,
  kLeft = kExtendedKey + 75,
  kRight = kExtendedKey + 77,
  kEnd = kExtendedKey + 79,
  kDown,
  kPageDown,
  kInsert,
  kDelete,
};

constexpr Key CharacterKey(char character) {
  return static_cast<Key>(static_cast<unsigned char>(character));
}
constexpr bool IsExtended(Key key) { return static_cast<int>(key) >= kExtendedKey; }

// The character's code, or the second code of an extended key.
constexpr int CodeOf(Key key) { return static_cast<int>(key) % kExtendedKey; }

}  // namespace quillon
