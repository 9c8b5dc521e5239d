// Adjustments of the stock, and what they do to the accounts.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "company/company.h"

namespace quillon::adjustments {

// A new count of one item.
struct Adjustment {
  Item item;  // as the books have it, but with the counted quantities at its branch locations
  Quantity actual = 0;
  Cents cost;  // of each unit of an increase

  Quantity increase() const { return actual - item.on_hand(); }

  // What the books leave for the central location beside the branch locations.
  Quantity central() const;
  Quantity at_branches() const;
};

// The unit cost that is shown for a decrease. It is truncated, so the journal may get more.
Cents CostAdjustmentForDisplay(const Adjustment& adjustment, Costing costing);

// The adjustments of one journal entry. They stay in memory until the entry is saved, so that
// stock never moves without it.
class PendingAdjustments {
 public:
  explicit PendingAdjustments(Company& company) : company_(company) {}

  int count() const { return count_; }

  // The item as the adjustments so far have left it.
  Item Require(int number) const;

  // Throws a Refusal, and changes nothing, if the item cannot hold the result.
  void Add(const Adjustment& adjustment);

  // The inventory account, the shrink accounts and the overage accounts, those with an amount.
  std::vector<JournalLine> lines() const;
  std::vector<Item> items() const;

 private:
  using DepartmentAmounts = std::array<Cents, kMostDepartments>;

  Company& company_;
  int count_ = 0;
  std::map<int, Item> items_;
  Cents inventory_;
  DepartmentAmounts shrink_ = {};
  DepartmentAmounts overage_ = {};
};

}  // namespace quillon::adjustments
