#pragma once

#include <array>
#include <string>

#include "company/config.h"
#include "company/cost_layers.h"
#include "encoding/cents.h"

namespace quillon {

// What an item has sold in the period, or in the year.
struct Sales {
  Quantity turns = 0;  // units
  Cents cost;
  Cents amount;

  bool operator==(const Sales&) const = default;
};

// An inventory item. Its texts come without the trailing blanks that pad them in the file.
struct Item {
  static constexpr int kHighestNumber = 9999;
  static constexpr int kDescriptionLength = 15;
  static constexpr int kReferenceLength = 12;
  static constexpr int kCategoryLength = 2;
  static constexpr int kUnitLength = 2;
  static constexpr int kVendorKeyDigits = 5;

  int number = 0;
  std::string description;
  std::string category;
  std::string unit;
  int vendor = 0;
  std::string vendor_reference;
  int department = 1;
  bool taxable = true;
  Cents list_price;
  Quantity reorder_point = 0;
  Quantity reorder_quantity = 0;
  Quantity on_order = 0;
  Quantity on_backorder = 0;
  CostLayers layers = {};
  std::array<Quantity, kMostBranches> at_branch = {};  // index 0 is location 1
  Sales period;
  Sales year;

  Quantity on_hand() const { return OnHand(layers); }
  Cents last_cost() const { return layers[0].cost; }

  bool operator==(const Item&) const = default;
};

// The most that the item's fields hold.
inline constexpr Quantity kLargestQuantity = 16'777'215;
inline constexpr Quantity kLargestBranchQuantity = 65'535;
inline constexpr Cents kLargestPrice{4'294'967'295};

// Throws a Refusal that names the item and the figure if one does not fit its field. The period's
// turns are exempt: as a mere statistic they stop at the ends of theirs.
void RequireStorable(const Item& item);

// The three orders in which the items are linked.
enum class KeyList { kVendor = 0, kDescription = 1, kCategory = 2 };
inline constexpr std::array kKeyLists = {KeyList::kVendor, KeyList::kDescription,
                                         KeyList::kCategory};

// The blank-padded text by which `list` orders the item.
std::string KeyText(const Item& item, KeyList list);

}  // namespace quillon
