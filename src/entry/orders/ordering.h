// The rules of ordering, and what an order does to the books.
#pragma once

#include <string>
#include <vector>

#include "company/company.h"
#include "handover/document_area.h"

namespace quillon::orders {

// Whether the stock, less backorders and with what is on order, is down to the reorder point.
bool IsLowBalance(const Item& item);

// What brings the item back to its reorder point, but at least its reorder quantity.
Quantity ComputeReorderQuantity(const Item& item);

// MMDDYY, and a count of the open and closed orders whose numbers start with that.
std::string SuggestOrderNumber(Company& company, Date date);

struct PostedOrder {
  Document order;                   // with the lines that found room
  std::vector<std::string> errors;  // the limits that it ran into
};

// Saves the order and raises its items' quantities on order, or throws a Refusal.
PostedOrder PostPurchaseOrder(Company& company, const Document& order);

}  // namespace quillon::orders
