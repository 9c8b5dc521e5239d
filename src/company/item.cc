/*
 * Checks that an item's figures fit the fixed widths of its record fields, and builds the text
 * that places it in each linked order. RequireStorable belongs before the packing of an item.
 */
#include "company/item.h"

#include "encoding/fields.h"
#include "encoding/number_text.h"
#include "encoding/text.h"
#include "platform/error.h"

namespace quillon {
namespace {

constexpr int kHighestVendor = 32767;
// The top bit of the department's byte marks an item as not taxable, which leaves seven bits for
// the number.
constexpr int kHighestDepartment = 127;

// A single holds every whole number up to this.
constexpr Quantity kLargestYearTurns = Quantity{1} << 24;

}  // namespace

void RequireStorable(const Item& item) {
  // Both ends of a range are allowed. The first figure outside its range ends the check, with a
  // message such as "Cost of Item 12 Out of Range".
  const auto require = [&](const char* figure, std::int64_t value, std::int64_t highest,
                           std::int64_t lowest = 0) {
    if (value >= lowest && value <= highest) return;
    throw Refusal(figure + (" of Item " + std::to_string(item.number)) + " Out of Range");
  };
  require("Number", item.number, Item::kHighestNumber, 1);
  require("Vendor", item.vendor, kHighestVendor);
  require("Department", item.department, kHighestDepartment);
  require("List Price", item.list_price.value(), kLargestPrice.value());
  require("Reorder Point", item.reorder_point, kLargestQuantity);
  require("Reorder Quantity", item.reorder_quantity, kLargestQuantity);
  require("Quantity on Order", item.on_order, kLargestQuantity);
  require("Quantity on Backorder", item.on_backorder, kLargestQuantity);
  for (const CostLayer& layer : item.layers) {
    require("Quantity on Hand", layer.quantity, kLargestQuantity);
    require("Cost", layer.cost.value(), kLargestPrice.value());
  }
  for (const Quantity quantity : item.at_branch) {
    require("Branch Quantity", quantity, kLargestBranchQuantity);
  }
  // Unlike the stock figures, sales totals may go below zero.
  require("Units Sold", item.year.turns, kLargestYearTurns, -kLargestYearTurns);
  const std::int64_t most = kLargestAmount.value();
  for (const Sales& sales : {item.period, item.year}) {
    require("Cost of Sales", sales.cost.value(), most, -most);
    require("Sales", sales.amount.value(), most, -most);
  }
}

std::string KeyText(const Item& item, KeyList list) {
  if (list == KeyList::kDescription) return FitLeft(item.description, Item::kDescriptionLength);
  if (list == KeyList::kCategory) return FitLeft(item.category, Item::kCategoryLength);
  // The leading zeros make text order agree with numeric order: vendor 42 with reference A1 gives
  // 00042A1 and ten blanks.
  return ZeroPadded(item.vendor, Item::kVendorKeyDigits) +
         FitLeft(item.vendor_reference, Item::kReferenceLength);
}

}  // namespace quillon
