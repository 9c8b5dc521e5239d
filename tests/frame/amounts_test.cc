/*
 * Pins the text form of amounts held in cents: right-aligned in a fixed width, with the last
 * column kept for the sign, and asterisks when the amount is past the limit or too wide.
 */
#include "frame/amounts.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(FormatAmount, GroupsDigitsAndEndsWithTheSign) {
  // The last amount equals the limit passed below, but 1,000,000,000.00 and its sign need 17
  // columns and the width is 15, so it too becomes asterisks.
  const std::pair<std::int64_t, std::string> kCases[] = {
      {0, "           .00 "},
      {-5, "           .05-"},
      {123, "          1.23 "},
      {99'999, "        999.99 "},
      {-123'456, "      1,234.56-"},
      {123'456'789, "  1,234,567.89 "},
      {99'999'999'999, "999,999,999.99 "},
      {100'000'000'000, "          **** "},
  };
  for (const auto& [cents, text] : kCases) {
    EXPECT_EQ(FormatAmount(Cents{cents}, {Cents{100'000'000'000}, 15}), text);
    EXPECT_EQ(FormatAmountPrint(Cents{cents}), text);
  }
}

TEST(FormatAmount, KeepsToTheProgramsLimitAndWidth) {
  EXPECT_EQ(FormatAmount(Cents{-999}, {Cents{999}, 7}), "  9.99-");
  EXPECT_EQ(FormatAmount(Cents{-1000}, {Cents{999}, 7}), "  **** ");
}

TEST(FormatAmountPrint, RoundsAQuotientButKeepsItsSign) {
  EXPECT_EQ(FormatAmountPrint(12.6L), "           .13 ");
  // The half goes to 1234, not away from zero.
  EXPECT_EQ(FormatAmountPrint(-1234.5L), "         12.34-");
  EXPECT_EQ(FormatAmountPrint(-0.4L), "           .00-");
  EXPECT_EQ(FormatAmountPrint(1e30L), "          **** ");
}

}  // namespace
}  // namespace quillon
