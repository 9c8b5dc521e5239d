/*
 * Checks the arithmetic of the three cost layers: taking stock out by each costing method, adding
 * it, and returning it. The first layer is the newest; when kLifo empties it, the later ones move
 * up.
 */
#include "company/cost_layers.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using enum Costing;

CostLayers Layers(int q1, int c1, int q2, int c2, int q3, int c3) {
  return {{{q1, Cents{c1}}, {q2, Cents{c2}}, {q3, Cents{c3}}}};
}

TEST(CostLayers, TakesByTheCostingMethod) {
  // 20 units worth 3500. Taking 12 costs 10 * 100 + 2 * 200 = 1400 by kLifo and 5 * 300 + 5 * 200
  // + 2 * 100 = 2700 by kFifo; by kAverage a unit costs 3500 / 20 = 175. Two units beyond the 20
  // are charged at 100, giving 3700.
  const CostLayers full = Layers(10, 100, 5, 200, 5, 300);
  const CostLayers empty = Layers(0, 100, 0, 200, 0, 300);
  const struct {
    CostLayers before;
    Costing costing;
    Quantity quantity;
    int cost;
    CostLayers after;
    Averaging averaging = Averaging::kRounded;
  } cases[] = {
      {full, kLifo, 12, 1400, Layers(3, 200, 5, 300, 0, 300)},
      {full, kLifo, 10, 1000, Layers(5, 200, 5, 300, 0, 300)},
      {full, kFifo, 12, 2700, Layers(0, 100, 0, 100, 8, 100)},
      {full, kAverage, 5, 875, Layers(15, 175, 0, 200, 0, 300)},
      {Layers(1, 100, 2, 101, 0, 0), kAverage, 1, 101, Layers(2, 101, 0, 101, 0, 0)},
      {Layers(1, 100, 2, 101, 0, 0), kAverage, 1, 100, Layers(2, 100, 0, 101, 0, 0),
       Averaging::kTruncated},
      {Layers(0, 100, 5, 200, 0, 300), kLifo, 0, 0, Layers(5, 200, 0, 300, 0, 300)},
      // More than is on hand.
      {full, kLifo, 22, 3700, Layers(0, 300, 0, 300, 0, 300)},
      {full, kFifo, 22, 3700, Layers(0, 100, 0, 100, 0, 100)},
      {full, kAverage, 22, 3700, Layers(0, 175, 0, 200, 0, 300)},
      {empty, kLifo, 2, 200, empty},
      {empty, kAverage, 2, 0, Layers(0, 0, 0, 200, 0, 300)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    CostLayers layers = c.before;
    EXPECT_EQ(TakeFromCostLayers(layers, c.quantity, c.costing, c.averaging).value(), c.cost);
    EXPECT_EQ(layers, c.after);
  }
}

TEST(CostLayers, AddsToTheNewestLayerOrStartsOne) {
  const auto with_four_at = [](int cost, CostLayers layers) {
    AddToCostLayers(layers, 4, Cents{cost});
    return layers;
  };
  EXPECT_EQ(with_four_at(100, Layers(10, 100, 5, 200, 5, 300)), Layers(14, 100, 5, 200, 5, 300));
  EXPECT_EQ(with_four_at(150, Layers(10, 100, 5, 200, 0, 300)), Layers(4, 150, 10, 100, 5, 200));
  // With no layer free, the two oldest merge: (5 * 200 + 5 * 301) / 10 = 250.5, rounded to 251.
  EXPECT_EQ(with_four_at(150, Layers(10, 100, 5, 200, 5, 301)), Layers(4, 150, 10, 100, 10, 251));
}

TEST(CostLayers, ReturnGoesBackAtTheLastCost) {
  CostLayers layers = Layers(2, 120, 1, 90, 0, 0);
  // 3 * 120, negative because stock comes back.
  EXPECT_EQ(ReturnToLastLayer(layers, 3), Cents{-360});
  EXPECT_EQ(layers, Layers(5, 120, 1, 90, 0, 0));
}

}  // namespace
}  // namespace quillon
