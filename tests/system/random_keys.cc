/*
 * Makes up keyboard input from a seeded generator, so that a failing run can be repeated from its
 * seed. One roll picks the kind of input and further draws pick the keys themselves; the longer
 * form strings such inputs together. The draws share one generator, so an added or reordered draw
 * changes all that follows for a seed.
 */
#include "random_keys.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace quillon {
namespace {

constexpr std::string_view kTextCharacters = "0123456789ABCYNXyn .,-/&*";
constexpr std::string_view kTexts[] = {"123126", "010127", "12.50", "-3",   "999999999", "0",
                                       "ACME01", "ACME02", "C",     "A",    "7",         "12",
                                       "20",     "305",    "1.5",   "100%", "99.99",     ".01"};
constexpr Key kOtherKeys[] = {Key::kEscape,   Key::kTab,    Key::kBackTab, Key::kUp,  Key::kDown,
                              Key::kLeft,     Key::kRight,  Key::kHome,    Key::kEnd, Key::kPageUp,
                              Key::kPageDown, Key::kInsert, Key::kDelete,  Key::kF6,  Key::kF7,
                              Key::kF8,       Key::kF9,     Key::kF10};

}  // namespace

std::vector<Key> RandomKeys::Next() {
  // The bounds below add up: a branch's share of 100 is its bound less the one before. Rolls 0 to
  // 44 give a ready text, 52 to 64 a bare Enter.
  const int roll = Below(100);
  std::vector<Key> keys;
  if (roll < 45) {
    for (const char character : kTexts[Below(std::size(kTexts))]) {
      keys.push_back(CharacterKey(character));
    }
  } else if (roll < 52) {
    for (int length = 1 + Below(8); length > 0; --length) {
      keys.push_back(CharacterKey(kTextCharacters[Below(kTextCharacters.size())]));
    }
  } else if (roll < 65) {
    return {Key::kEnter};
  } else if (roll < 73) {
    return {CharacterKey("YNyn"[Below(4)])};
  } else if (roll < 78) {
    return {CharacterKey(static_cast<char>('0' + Below(10)))};
  } else if (roll < 82) {
    return {Key::kBackspace};
  } else if (roll < 86) {
    return {Key::kF1};
  } else if (roll < 91) {
    // Below(4) adds 0 to 3, which reaches F5 only while F2 to F5 stand side by side in Key.
    return {static_cast<Key>(static_cast<int>(Key::kF2) + Below(4))};
  } else if (roll < 98) {
    return {kOtherKeys[Below(std::size(kOtherKeys))]};
  } else {
    return {CharacterKey(static_cast<char>(1 + Below(127)))};
  }
  // Only the two text branches come this far; the others have returned their single key.
  keys.push_back(Key::kEnter);
  return keys;
}

// Inputs are added whole, so a text is not cut off from its Enter: with 15 keys of 16 in hand,
// "999999999" brings the count to 25.
std::vector<Key> RandomKeys::Next(int count) {
  std::vector<Key> keys;
  while (static_cast<int>(keys.size()) < count) {
    const std::vector<Key> more = Next();
    keys.insert(keys.end(), more.begin(), more.end());
  }
  return keys;
}

Key RandomKeys::OperatorKey() {
  constexpr Key kKeys[] = {Key::kF1,    Key::kF2,          Key::kF3,          Key::kEscape,
                           Key::kEnter, CharacterKey(' '), CharacterKey('<'), CharacterKey('>')};
  return kKeys[Below(std::size(kKeys))];
}

// A variable that is set but does not begin with a number, even an empty one, makes std::stoi
// throw.
int CountFromEnvironment(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : fallback;
}

}  // namespace quillon
