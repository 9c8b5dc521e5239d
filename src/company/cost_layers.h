// An item's stock, as at most three quantities each bought at one unit cost.
#pragma once

#include <array>

#include "encoding/cents.h"

namespace quillon {

// An empty layer keeps the cost it last had.
struct CostLayer {
  Quantity quantity = 0;
  Cents cost;

  bool operator==(const CostLayer&) const = default;
};

// The newest first; its cost is the item's last cost.
using CostLayers = std::array<CostLayer, 3>;

enum class Costing { kLifo, kFifo, kAverage };

// Invoices round the average cost; receipts and adjustments truncate it.
enum class Averaging { kRounded, kTruncated };

Quantity OnHand(const CostLayers& layers);
Cents StockValue(const CostLayers& layers);

// 0 with nothing on hand.
Cents AverageCost(const CostLayers& layers, Averaging averaging);

void AddToCostLayers(CostLayers& layers, Quantity quantity, Cents cost);

// Takes `quantity` units out of stock and returns what they cost.
// Units beyond the stock on hand are costed at the last cost, except that average costing with
// nothing on hand gives 0.
Cents TakeFromCostLayers(CostLayers& layers, Quantity quantity, Costing costing,
                         Averaging averaging);

// Puts a customer's return into the newest layer and returns its cost, which is negative.
Cents ReturnToLastLayer(CostLayers& layers, Quantity quantity);

}  // namespace quillon
