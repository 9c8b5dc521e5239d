/*
 * Checks how screen text turns into the bytes of a file and back: single characters first, then
 * the packing of blanks in an item's body, then whole items in sequence.
 */
#include "export/corvane/screen_item.h"

#include <gtest/gtest.h>

#include "encoding/text.h"
#include "export/corvane/file_code.h"

namespace quillon::corvane {
namespace {

using namespace std::string_literals;

TEST(CorvaneItems, CharacterCode) {
  const std::string_view pc = " !\x7F\x80\xAF\xB3\xC5\xD9\xE6\xEB\xFE";
  const std::string_view file = "\xA0\xA1\xFF\x70\x9F\x30\x38\x39\x42\x43\x50";
  for (std::size_t i = 0; i < pc.size(); ++i) {
    EXPECT_EQ(ToFileCode(pc[i]), file[i]) << i;
    EXPECT_EQ(ToPcCode(file[i]), pc[i]) << i;
  }
  // The loop also takes the literal's closing zero byte, so zero too must become the file's blank.
  // The same holds for the next line.
  for (const char lacking : "\x01\xB0\xE7\xFF") EXPECT_EQ(ToFileCode(lacking), '\xA0');
  for (const char lacking : "\x2F\x51\x6F") EXPECT_EQ(ToPcCode(lacking), ' ');

  std::string capitals;
  for (const char c : "az{\x81\xA4\x85\x90\xA1\x98\x99"s) capitals += Capital(c);
  EXPECT_EQ(capitals, "AZ{\x9A\xA5"s + "AEIY\x99");
}

TEST(CorvaneItems, BlankRuns) {
  EXPECT_EQ(BodyOf("A  B   "), "\xC1\xA0\xA0\xC2");
  EXPECT_EQ(BodyOf("A   B"), "\xC1\x01\x03\xA0\xC2");
  EXPECT_EQ(BodyOf("A", 1), "\x01\x01\xA0\xC1");
  const ScreenItem wide = {5, BodyOf("A" + Blanks(300) + "B")};
  // One count byte reaches 255, so 300 blanks need two runs, 255 and 45 (2D).
  EXPECT_EQ(wide.body, "\xC1\x01\xFF\xA0\x01\x2D\xA0\xC2");
  EXPECT_EQ(wide.text(), "A" + Blanks(300) + "B");
  EXPECT_EQ(wide.end(), 307);
}

TEST(CorvaneItems, Content) {
  // Positions split by 80: 165 is 2 * 80 + 5 and gives 05 82, the quotient with its high bit set.
  EXPECT_EQ(EncodeContent({{165, BodyOf("ab")}, {240, ""}, {1679, BodyOf("c")}}),
            "\x08\0\x05\x82\xE1\xE2\x04\0"
            "\x06\0\0\x83\x04\0"
            "\x06\0\x4F\x94\xE3\0"
            "\0\0"s);
}

}  // namespace
}  // namespace quillon::corvane
