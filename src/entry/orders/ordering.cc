/*
 * Decides when an item needs ordering and how much, suggests order numbers, and posts finished
 * orders. Both the low-balance test and the suggested quantity rest on Shortfall, so they agree on
 * what is missing. PostPurchaseOrder refuses an order over the limits before its save begins;
 * limits met during the save shorten the order or cap a quantity, and are reported as errors.
 */
#include "entry/orders/ordering.h"

#include <algorithm>
#include <map>

#include "encoding/number_text.h"
#include "entry/common/fields.h"

namespace quillon::orders {
namespace {

constexpr char kTooManyOrders[] = "PO Limit Exceeded";

// With a reorder point of 20, 15 on hand, 3 on backorder and 5 on order, the shortfall is 20 - 17
// = 3. A result of 0 still counts as low; a well-stocked item gives a negative one.
Quantity Shortfall(const Item& item) {
  return item.reorder_point - (item.on_hand() - item.on_backorder + item.on_order);
}

void RequireWithinLimits(Company& company, const Document& order) {
  if (company.orders().count() >= Orders::kMostOpen) throw Refusal(kTooManyOrders);
  std::map<int, Quantity> units_of_item;
  for (const DocumentLine& line : order.lines) {
    // Summed per item, because several lines may order the same one.
    if ((units_of_item[line.item] += line.quantity) > kMostUnits) throw Refusal(kTooManyUnits);
  }
}

Order OpenOrder(const Document& document) {
  Order order = {.vendor = document.party, .number = document.order_number, .date = document.date};
  for (const DocumentLine& line : document.lines) {
    order.lines.push_back({line.item, line.quantity, line.price});
  }
  return order;
}

// False if the quantity on order has reached its limit.
bool RaiseOnOrder(Items& items, const DocumentLine& line) {
  Item item = items.Require(line.item);
  item.on_order = std::min(item.on_order + line.quantity, kMostUnits);
  items.WriteItemRecord(item);
  return item.on_order < kMostUnits;
}

}  // namespace

bool IsLowBalance(const Item& item) { return Shortfall(item) >= 0; }

Quantity ComputeReorderQuantity(const Item& item) {
  return std::max(Shortfall(item), item.reorder_quantity);
}

std::string SuggestOrderNumber(Company& company, Date date) {
  std::string day = date.text();
  std::erase(day, '/');
  const auto is_of_day = [&](const std::string& number) { return number.starts_with(day); };
  const auto used = std::ranges::count_if(company.monthly().closed_orders, is_of_day) +
                    std::ranges::count_if(company.orders().All(), is_of_day, &Order::number);
  // For 03/15/82 with three such numbers in use this gives 03158204; with 99 in use the suffix
  // wraps to 00.
  return day + ZeroPadded((used + 1) % 100, 2);
}

PostedOrder PostPurchaseOrder(Company& company, const Document& order) {
  RequireWithinLimits(company, order);
  PostedOrder posted = {order};
  Save save = company.BeginSave();
  // The stored order can have fewer lines than were given. The copy is cut to match, so that only
  // items really on the order have their quantity raised.
  posted.order.lines.resize(company.mutable_orders().Add(OpenOrder(order)).lines.size());
  if (posted.order.lines.size() < order.lines.size()) posted.errors.emplace_back(kTooManyOrders);
  for (const DocumentLine& line : posted.order.lines) {
    if (!RaiseOnOrder(company.mutable_items(), line)) posted.errors.emplace_back(kTooManyUnits);
  }
  save.Commit();
  return posted;
}

}  // namespace quillon::orders
