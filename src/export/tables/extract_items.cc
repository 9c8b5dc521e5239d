// This edition's items.
#include <algorithm>
#include <numeric>

#include "editions/config.h"
#include "editions/inventory.h"
#include "encoding/text.h"
#include "export/tables/extractors.h"

namespace quillon::tables {
namespace {

// What the file holds for a branch that the company does not have counts for nothing.
void AddLocations(Cells& cells, const Item& item, int branches) {
  // This is a copy, so clearing branches below leaves the item as it was read.
  auto quantities = item.at_branch;
  // A negative count is treated as no branches, which keeps the index from falling below zero. A
  // count of kMostBranches or more clears nothing.
  for (int branch = std::max(branches, 0); branch < kMostBranches; ++branch) quantities[branch] = 0;
  // Central is what remains of the stock on hand after the branches. With 100 on hand, two
  // branches and 30, 20 and 5 stored, the 5 is cleared and Central is 50. Central and the branch
  // columns thus add up to "Total On Hand".
  cells.push_back(
      {"Central", Whole(item.on_hand() - std::reduce(quantities.begin(), quantities.end()))});
  // There is a column for each possible branch, with zero for those the company does not have, so
  // the columns do not depend on the company.
  for (int branch = 0; branch < kMostBranches; ++branch) {
    cells.push_back({"BR" + std::to_string(branch + 1), Whole(quantities[branch])});
  }
}

// The texts go out as stored, with their trailing blanks.
Cells ItemCells(int branches, const Item& item) {
  // FitLeft brings each text to its fixed length, so a shorter one is filled up with blanks.
  Cells cells = {
      {"Item Number", Whole(item.number)},
      {"Description", Text(FitLeft(item.description, Item::kDescriptionLength))},
      {"Primary Vendor No.", Whole(item.vendor)},
      {"Vendor Reference", Text(FitLeft(item.vendor_reference, Item::kReferenceLength))},
      {"Category", Text(FitLeft(item.category, Item::kCategoryLength))},
      {"Department No.", Whole(item.department)},
      {"Unit Measure", Text(FitLeft(item.unit, Item::kUnitLength))},
      {"List Price", FormatCents(item.list_price)},
      {"Period Turn", Whole(item.period.turns)},
      {"Annual Turn", Whole(item.year.turns)},
      {"On Hand L1", Whole(item.layers[0].quantity)},
      {"Cost L1", FormatCents(item.layers[0].cost)},
      {"On Hand L2", Whole(item.layers[1].quantity)},
      {"Cost L2", FormatCents(item.layers[1].cost)},
      {"On Hand L3", Whole(item.layers[2].quantity)},
      {"Cost L3", FormatCents(item.layers[2].cost)},
      {"Total On Hand", Whole(item.on_hand())},
      {"Total Extended Cost", FormatCents(StockValue(item.layers))},
      {"Quantity On Order", Whole(item.on_order)},
      {"Quantity On Backorder", Whole(item.on_backorder)},
      {"Period Sales", FormatCents(item.period.amount)},
      {"Period Cost", FormatCents(item.period.cost)},
      {"YTD Sales", FormatCents(item.year.amount)},
      {"YTD Cost", FormatCents(item.year.cost)},
      {"Reorder Quantity", Whole(item.reorder_quantity)},
  };
  AddLocations(cells, item, branches);
  // This comes after the branch columns, so it cannot join the list above without changing the
  // order of the columns.
  cells.push_back({"Reorder Point", Whole(item.reorder_point)});
  return cells;
}

}  // namespace

Table ExportItems(Drives& drives, const CompanyId& id) {
  // Only the number of branches is kept from the configuration. It is bound as the first argument,
  // which leaves a function of the item alone.
  return Tabulate(editions::ReadItems(drives, id),
                  std::bind_front(ItemCells, editions::ReadEditionConfig(drives, id).branches));
}

}  // namespace quillon::tables
