// The forms in which the listings print an item.
#pragma once

#include "company/item.h"
#include "frame/report.h"

namespace quillon::listings {

// What one walk through the items is about. Each starts a page and has totals of its own.
struct Pass {
  int branches = 0;    // the company's branch locations
  int department = 0;  // of the listing by department
  int location = 0;    // of a count sheet; 0 is the central location
  bool shows_quantity = false;
};

struct StockTotals {
  Quantity quantity = 0;
  Cents cost;
  Cents price;

  void Add(const Item& item);
};

struct Layout {
  void (*print_heads)(Report&, const Pass&);
  void (*print_item)(Report&, const Item&, const Pass&);
  void (*print_totals)(Report&, const StockTotals&) = nullptr;  // null for none
};

extern const Layout kItemBlocks;
extern const Layout kItemBlocksWithBranches;
extern const Layout kPriceList;
extern const Layout kCostLayers;
extern const Layout kCountSheet;

}  // namespace quillon::listings
