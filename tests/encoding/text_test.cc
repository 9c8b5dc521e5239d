/*
 * Checks the text helpers at their edges: out-of-range positions, negative widths and empty parts.
 */
#include "encoding/text.h"

#include <gmock/gmock.h>

namespace quillon {
namespace {

TEST(Text, PositionsAndWidthsMayLieOutsideTheText) {
  EXPECT_EQ(Slice("abc", 2, 5), "c");
  EXPECT_EQ(Slice("abc", 4, 1), "");
  EXPECT_EQ(FitLeft("abc", -1), "");
  EXPECT_EQ(PadLeft("abc", 2), "abc");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(" a b "), "a b");
  EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
}

// The first changes only a to z; the second takes 20h from everything above 60h, so C8h becomes
// A8h.
TEST(Text, TwoKindsOfUpperCase) {
  EXPECT_EQ(UpperCaseLetters("`az{\xC8"), "`AZ{\xC8");
  EXPECT_EQ(UpperCaseText("`az{\xC8"), "`AZ[\xA8");
}

}  // namespace
}  // namespace quillon
