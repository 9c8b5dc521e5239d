/*
 * Turns numbers into text and back in the manner of BASIC: a blank stands for the plus sign, there
 * is no zero before the point, and long numbers get an exponent.
 */
#include "encoding/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillon {
namespace {

TEST(NumberText, SinglesHaveSevenDigits) {
  // The digits decide the form: .0000001 fits in seven places, but 1.5e-7 would need eight and so
  // gets an exponent.
  const std::pair<float, std::string_view> cases[] = {
      {-0.0F, " 0"},
      {-1, "-1"},
      {0.125F, " .125"},
      {-0.05F, "-.05"},
      {8000.01F, " 8000.01"},
      {770100, " 770100"},
      {9999999, " 9999999"},
      {1e7F, " 1E+07"},
      {12345678, " 1.234568E+07"},
      {1e-7F, " .0000001"},
      {1.5e-7F, " 1.5E-07"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(SingleText(value), text);
}

TEST(NumberText, DoublesHaveSixteenDigits) {
  EXPECT_EQ(DoubleText(-99999999999999.99L), "-99999999999999.99");
  EXPECT_EQ(DoubleText(2.0L / 3), " .6666666666666667");
  EXPECT_EQ(DoubleText(1e16L), " 1D+16");
}

TEST(NumberText, ValueIsTheNumberAtTheStart) {
  // Reading stops at the first character that can't belong to the number, so 1,000 gives 1. Text
  // without a number gives 0, and so does 1E99, which is out of range.
  const std::pair<std::string_view, double> cases[] = {
      {"  -12.5x", -12.5}, {"+.5", 0.5}, {"1D2", 100}, {"25e-2", 0.25},
      {"7E", 7},           {"1,000", 1}, {"", 0},      {"-", 0},
      {"0x10", 0},         {"inf", 0},   {"1E99", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ValueOfText(text), value) << text;
}

TEST(NumberText, ParsingAllowsNothingElseButBlanks) {
  // This is 2 to the 56th less one, more digits than an IEEE double keeps.
  EXPECT_EQ(ParseNumber(" 72057594037927935 "), 72057594037927935.0L);
  for (const char* text : {"", ".", "12x", "1 2", "1E99"}) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  }
}

TEST(NumberText, WholePartGoesDownAndStopsAtTheEnds) {
  EXPECT_EQ(WholePart(-1.5), -2);
  EXPECT_EQ(WholePart(1e30), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace quillon
