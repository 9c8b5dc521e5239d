/*
 * Checks how LookOf turns a pair of text and ground colours, each from 0 to 15, into a terminal
 * look under three palettes.
 */
#include "platform/palette.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Palette, NoTextVanishesInItsBackground) {
  for (const Palette palette : {Palette::kEight, Palette::kExtended}) {
    for (std::uint8_t text = 0; text < 16; ++text) {
      for (std::uint8_t ground = 0; ground < 16; ++ground) {
        const Look look = LookOf({text, ground}, palette);
        EXPECT_EQ(look.foreground == look.background, text == ground) << +text << " on " << +ground;
      }
    }
  }
}

TEST(Palette, EightColoursShowBrightTextBold) {
  // 14 is 8 + 6: the 8 becomes bold, and the 6, binary 110, is mirrored to 011, which is 3. Ground
  // 1 is mirrored from 001 to 100, which is 4.
  EXPECT_EQ(LookOf({14, 1}, Palette::kEight), (Look{3, 4, true}));
  EXPECT_EQ(LookOf({0, 15}, Palette::kEight), (Look{0, 7}));
}

TEST(Palette, WithoutColoursBrightIsBoldAndDarkOnLightIsReverse) {
  EXPECT_EQ(LookOf({7, 1}, Palette::kNone), Look{});
  EXPECT_EQ(LookOf({15, 0}, Palette::kNone), Look{.bold = true});
  EXPECT_EQ(LookOf({0, 15}, Palette::kNone), Look{.reverse = true});
  EXPECT_EQ(LookOf({1, 14}, Palette::kNone), Look{.reverse = true});
}

}  // namespace
}  // namespace quillon
