/*
 * Values an item's stock by moving units into and out of its three cost layers. A receipt enters
 * at the front; a take removes units from the front for LIFO, from the back for FIFO, or from one
 * merged layer for average costing. LIFO and FIFO share TakeFromFront, which FIFO reaches by
 * reversing the array.
 */
#include "company/cost_layers.h"

#include <algorithm>

namespace quillon {
namespace {

// Every layer moves one place towards the front; the last is left empty, with its cost.
void MoveUp(CostLayers& layers) {
  std::copy(layers.begin() + 1, layers.end(), layers.begin());
  layers.back().quantity = 0;
}

// The layers must hold `quantity`.
Cents TakeFromFront(CostLayers& layers, Quantity quantity) {
  Cents cost;
  CostLayer& front = layers.front();
  // The reference stays on the first place, so after each move it names the next layer. Taking 7
  // from 5 at 100 and 3 at 90 costs 500 + 180 and leaves 1 at 90.
  while (front.quantity < quantity) {
    cost += front.cost * front.quantity;
    quantity -= front.quantity;
    MoveUp(layers);
  }
  cost += front.cost * quantity;
  front.quantity -= quantity;
  if (front.quantity == 0) MoveUp(layers);
  return cost;
}

Cents TakeFromBack(CostLayers& layers, Quantity quantity) {
  // A place freed by moving up returns to the front with the newest cost still in it, so the last
  // cost survives.
  std::ranges::reverse(layers);
  const Cents cost = TakeFromFront(layers, quantity);
  std::ranges::reverse(layers);
  return cost;
}

Cents TakeAtAverage(CostLayers& layers, Quantity quantity, Averaging averaging) {
  const CostLayer merged{OnHand(layers) - quantity, AverageCost(layers, averaging)};
  for (CostLayer& layer : layers) layer.quantity = 0;
  layers.front() = merged;
  return merged.cost * quantity;
}

}  // namespace

Quantity OnHand(const CostLayers& layers) {
  Quantity on_hand = 0;
  for (const CostLayer& layer : layers) on_hand += layer.quantity;
  return on_hand;
}

Cents StockValue(const CostLayers& layers) {
  Cents value;
  for (const CostLayer& layer : layers) value += layer.cost * layer.quantity;
  return value;
}

Cents AverageCost(const CostLayers& layers, Averaging averaging) {
  const Quantity on_hand = OnHand(layers);
  if (on_hand == 0) return Cents{};
  const long double average = StockValue(layers).real() / static_cast<long double>(on_hand);
  return averaging == Averaging::kRounded ? Cents::Round(average) : Cents::Floor(average);
}

void AddToCostLayers(CostLayers& layers, Quantity quantity, Cents cost) {
  auto& [newest, older, oldest] = layers;
  if (newest.cost == cost) {
    newest.quantity += quantity;
    return;
  }
  // Receiving 5 at 130 on top of 4 at 120, 2 at 100 and 2 at 90 first merges the last two into 4
  // at 95.
  if (oldest.quantity != 0) {
    const CostLayers merged = {older, oldest};
    older = {OnHand(merged), AverageCost(merged, Averaging::kRounded)};
  }
  layers = {CostLayer{quantity, cost}, newest, older};
}

Cents TakeFromCostLayers(CostLayers& layers, Quantity quantity, Costing costing,
                         Averaging averaging) {
  const Quantity held = std::min(quantity, OnHand(layers));
  // Priced before the take, which can change the front layer's cost.
  const Cents beyond = layers.front().cost * (quantity - held);
  if (costing == Costing::kAverage) {
    return TakeAtAverage(layers, held, averaging) + (held == 0 ? Cents{} : beyond);
  }
  // LIFO would move even empty layers up and lose the last cost.
  if (held == 0 && quantity > 0) return beyond;
  return beyond +
         (costing == Costing::kLifo ? TakeFromFront(layers, held) : TakeFromBack(layers, held));
}

Cents ReturnToLastLayer(CostLayers& layers, Quantity quantity) {
  layers.front().quantity += quantity;
  return -(layers.front().cost * quantity);
}

}  // namespace quillon
