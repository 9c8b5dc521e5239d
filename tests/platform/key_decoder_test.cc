/*
 * Feeds raw terminal bytes to a KeyDecoder and compares the keys it hands out with an expected
 * list. The table test cuts each byte string in two at every position, so the state kept between
 * two Feed calls must be enough to finish a sequence. The other tests cover what the bytes alone
 * cannot settle, where TimeOut has to end a sequence whose rest has not come.
 */
#include "platform/key_decoder.h"

#include <gmock/gmock.h>

#include <vector>

namespace quillon {
namespace {

using enum Key;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Key> TakeAll(KeyDecoder& decoder) {
  std::vector<Key> keys;
  while (const std::optional<Key> key = decoder.Take()) keys.push_back(*key);
  return keys;
}

std::vector<Key> Typed(std::string_view text) {
  std::vector<Key> keys;
  for (const char character : text) keys.push_back(CharacterKey(character));
  return keys;
}

TEST(KeyDecoder, GivesTheSameKeysWhereverTheBytesAreSplit) {
  const std::vector<Key> function_keys = {kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10};
  const std::pair<std::string, std::vector<Key>> cases[] = {
      {"\33OP\33OQ\33OR\33OS\33[15~\33[17~\33[18~\33[19~\33[20~\33[21~", function_keys},
      {"\33[11~\33[12~\33[13~\33[14~\33OT\33OU\33OV\33OW\33OX\33OY", function_keys},
      {"\33[[A\33[[B\33[[C\33[[D\33[[E", {kF1, kF2, kF3, kF4, kF5}},
      {"\0331\0332\0333\0334\0335\0336\0337\0338\0339\0330", function_keys},
      {"\33[A\33OB\33[C\33OD\33[3~\33[Z", {kUp, kDown, kRight, kLeft, kDelete, kBackTab}},
      {"\b\x7F\t", {kBackspace, kBackspace, kTab}},
      {"\33Oq\33On\33Oy\33Om\33OM", Typed("1.9-\r")},
      {"a\rb\nc\r\nd\r\n\r\n\n\r", Typed("a\rb\rc\rd\r\r\r\r")},
      {"\33x\33\r\33\33OP", {kEscape, CharacterKey('x'), kEscape, kEnter, kEscape, kF1}},
      // F12, Ctrl-Right, Shift-F1, Shift-Delete and the brackets round a pasted text.
      {"a\33[24~\33[1;5C\33O2P\33[3$\33[200~b\33[201~", Typed("ab")},
      {"\33[" + std::string(100, '1') + "~a", Typed("a")},
      {"\33[1\r\33[2\33OP", {kEnter, kF1}},
      {"Müller’s Café −5", Typed("Muller's Cafe -5")},
      {"a€😀b\xE9 c\x80\xFF", Typed("ab c")},
  };
  for (const auto& [bytes, keys] : cases) {
    // Split 0 makes the first Feed an empty one, which must not disturb the second.
    for (std::size_t split = 0; split < bytes.size(); ++split) {
      KeyDecoder decoder;
      decoder.Feed(bytes.substr(0, split));
      decoder.Feed(bytes.substr(split));
      EXPECT_EQ(TakeAll(decoder), keys) << testing::PrintToString(bytes) << " at " << split;
      EXPECT_FALSE(decoder.is_midway());
    }
  }
}

// ESC followed by 1 is F1 in the table above. The TimeOut between them is what makes them Escape
// and the character 1.
TEST(KeyDecoder, LoneEscIsTheEscapeKeyOnceTheTimeIsUp) {
  KeyDecoder decoder;
  decoder.Feed("\33");
  EXPECT_TRUE(decoder.is_midway());
  EXPECT_THAT(TakeAll(decoder), IsEmpty());
  decoder.TimeOut();
  decoder.Feed("1");
  EXPECT_THAT(TakeAll(decoder), ElementsAre(kEscape, CharacterKey('1')));
}

// Without the TimeOut the bytes would join into the single sequence ESC [ 1 5 Y. The three bytes
// given up yield no key, not even Escape.
TEST(KeyDecoder, UnfinishedSequenceDoesNotSwallowLaterTyping) {
  KeyDecoder decoder;
  decoder.Feed("\33[1");
  decoder.TimeOut();
  decoder.Feed("5Y");
  EXPECT_EQ(TakeAll(decoder), Typed("5Y"));
}

}  // namespace
}  // namespace quillon
