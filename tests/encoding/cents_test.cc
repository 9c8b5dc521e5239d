/*
 * Pins down how money amounts are rounded and that results outside 64 bits are refused.
 */
#include "encoding/cents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillon {
namespace {

TEST(Cents, HalvesRoundUpAlsoBelowZero) {
  // Rounding acts like the floor of the value plus one half: -7.5 gives -7, but -7.6 gives -8.
  const std::pair<long double, int> cases[] = {{7.4, 7}, {7.5, 8}, {-7.5, -7}, {-7.6, -8}};
  for (const auto& [real, cents] : cases) EXPECT_EQ(Cents::Round(real).value(), cents) << real;
  EXPECT_EQ(Cents::Floor(-0.1L).value(), -1);
}

TEST(Cents, NothingWraps) {
  constexpr Cents kMost{std::numeric_limits<std::int64_t>::max()};
  EXPECT_THROW(kMost + Cents{1}, Refusal);
  EXPECT_THROW(Cents{-2} - kMost, Refusal);
  // The product is about 1.8e19, twice what a signed 64-bit number holds.
  EXPECT_THROW(Cents{4'294'967'295} * 4'294'967'295, Refusal);
  EXPECT_THROW(Cents::Round(1e19L), Refusal);
  EXPECT_THROW(Cents::Round(NAN), Refusal);
}

}  // namespace
}  // namespace quillon
