/*
 * Applies stock adjustments to the cost layers of items and collects the resulting journal amounts
 * until they are asked for. Require hands out an item with its earlier pending changes, an
 * Adjustment is built on it, and Add stores the result. Each value is added to inventory and
 * subtracted from a department's shrink or overage, so the lines sum to zero.
 */
#include "entry/adjustments/adjustment.h"

#include <algorithm>
#include <numeric>

namespace quillon::adjustments {
namespace {

// Returns by how much the inventory account rises.
Cents ApplyAdjustmentToLayers(CostLayers& layers, const Adjustment& adjustment, Costing costing) {
  const Quantity increase = adjustment.increase();
  if (increase <= 0) return -TakeFromCostLayers(layers, -increase, costing, Averaging::kTruncated);
  AddToCostLayers(layers, increase, adjustment.cost);
  return adjustment.cost * increase;
}

}  // namespace

Quantity Adjustment::central() const {
  // Branch quantities can exceed the quantity on hand; the central stock then counts as 0.
  return std::max<Quantity>(item.on_hand() - at_branches(), 0);
}

Quantity Adjustment::at_branches() const {
  return std::accumulate(item.at_branch.begin(), item.at_branch.end(), Quantity{0});
}

Cents CostAdjustmentForDisplay(const Adjustment& adjustment, Costing costing) {
  // Without a change in quantity there is nothing to divide by below.
  if (adjustment.increase() == 0) return adjustment.item.last_cost();
  // Works on a copy, so showing the cost leaves the item's layers as they were. For a decrease,
  // value and quantity are both negative: -600 over -3 gives 200.
  CostLayers layers = adjustment.item.layers;
  return Cents{ApplyAdjustmentToLayers(layers, adjustment, costing).value() /
               adjustment.increase()};
}

Item PendingAdjustments::Require(int number) const {
  const auto adjusted = items_.find(number);
  if (adjusted != items_.end()) return adjusted->second;
  Item item = company_.items().Require(number);
  // Clears the slots of branches that are not configured, since at_branches sums the whole array.
  std::fill(item.at_branch.begin() + company_.config().branches(), item.at_branch.end(), 0);
  return item;
}

void PendingAdjustments::Add(const Adjustment& adjustment) {
  const Config& config = company_.config();
  // With branches, an adjustment that leaves the total alone is still stored, as the item's branch
  // quantities may differ. Without them it is only counted.
  if (adjustment.increase() != 0 || config.branches() > 0) {
    Item item = adjustment.item;
    const Cents value = ApplyAdjustmentToLayers(item.layers, adjustment, config.costing());
    // This check comes before the totals change, so if it throws, they stay as they were.
    RequireStorable(item);
    DepartmentAmounts& amounts = adjustment.increase() > 0 ? overage_ : shrink_;
    // Departments count from 1. Ten units added at 250 put 2500 on inventory and -2500 on overage;
    // a loss has a negative value and so raises shrink.
    amounts.at(config.DepartmentOf(item.department) - 1) -= value;
    inventory_ += value;
    items_[item.number] = item;
  }
  ++count_;
}

std::vector<JournalLine> PendingAdjustments::lines() const {
  const Config& config = company_.config();
  std::vector<JournalLine> lines;
  const auto add = [&](int account, Cents amount) {
    if (!amount.is_zero()) lines.push_back({.account = account, .amount = amount});
  };
  add(config.inventory_account, inventory_);
  for (int i = 0; i < kMostDepartments; ++i) add(config.shrink_accounts[i], shrink_[i]);
  for (int i = 0; i < kMostDepartments; ++i) add(config.overage_accounts[i], overage_[i]);
  return lines;
}

std::vector<Item> PendingAdjustments::items() const {
  std::vector<Item> items;
  // An item adjusted several times appears once, in its latest state.
  for (const auto& [number, item] : items_) items.push_back(item);
  return items;
}

}  // namespace quillon::adjustments
