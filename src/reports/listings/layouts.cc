/*
 * Turns items into printed lines for the listings. A layout is a set of functions: one prints the
 * column heads, one an item and, in three of the five layouts, one the closing totals.
 * StockTotals::Add gathers what those totals show, with the same StockValue and ExtendedPrice that
 * the item lines use, so that the two agree. The Pass tells the functions the location, the number
 * of branches and whether to show quantities.
 */
#include "reports/listings/layouts.h"

#include <cmath>
#include <numeric>
#include <string>

#include "encoding/number_text.h"
#include "encoding/text.h"
#include "frame/amounts.h"
#include "reports/columns.h"

namespace quillon::listings {
namespace {

using enum Edge;

constexpr std::string_view kSummary = "Total Inventory Summary";

Cents ExtendedPrice(const Item& item) { return item.on_hand() * item.list_price; }

// Location 0 is the central one, whose stock is worked out as what the branches leave over: with
// 20 on hand and 5 and 3 at two branches, it has 12. The number of branches must not exceed the
// size of at_branch, as the sum does not check it.
Quantity QuantityAt(int location, const Item& item, int branches) {
  if (location > 0) return item.at_branch.at(location - 1);
  return item.on_hand() -
         std::accumulate(item.at_branch.begin(), item.at_branch.begin() + branches, Quantity{0});
}

std::string VendorText(const Item& item) {
  return std::to_string(item.vendor) + ":" + FitLeft(item.vendor_reference, Item::kReferenceLength);
}

// In hundredths of a percent.
long double Markup(const StockTotals& totals) {
  // Stock without cost would lead to a division by zero.
  if (totals.cost.is_zero()) return 0;
  // Cost 80.00 and price 100.00 give 0.25 * 10000 = 2500, which prints as 25.00 in the form of an
  // amount. Adding a half before the floor rounds to the nearest hundredth.
  return std::floor((totals.price - totals.cost).real() * 10000 / totals.cost.real() + 0.5L);
}

void PrintBlockHeads(Report& report, const Pass&) {
  for (const std::string_view head : {
           "                                 Turn Reorder  On         Cost           Price",
           "Item #  Description  Cat    Unit PTD  Point    Order      Last           Each",
           "Dept    Vend Ref No      Backord YTD  Qty      Hand       Total          Total",
       }) {
    report.OutputReportLine(head);
  }
}

void PrintBlockLines(Report& report, const Item& item) {
  // Both lines of a block end their numbers at the same columns, so that the period's turns stand
  // over the year's, and the last cost and the list price over their totals.
  report.OutputReportLine(InColumns({
      {kStartsAt, 1, std::to_string(item.number)},
      {kStartsAt, 6, item.description},
      {kStartsAt, 22, item.category},
      {kEndsAt, 30, item.unit},
      {kEndsAt, 35, NumberText(item.period.turns)},
      {kEndsAt, 41, NumberText(item.reorder_point)},
      {kEndsAt, 48, NumberText(item.on_order)},
      {kEndsAt, 63, FormatAmountPrint(item.last_cost())},
      {kEndsAt, 78, FormatAmountPrint(item.list_price)},
  }));
  report.OutputReportLine(InColumns({
      {kStartsAt, 1, std::to_string(item.department)},
      {kStartsAt, 6, VendorText(item)},
      {kEndsAt, 30, NumberText(item.on_backorder)},
      {kEndsAt, 35, NumberText(item.year.turns)},
      {kEndsAt, 41, NumberText(item.reorder_quantity)},
      {kEndsAt, 48, NumberText(item.on_hand())},
      {kEndsAt, 63, FormatAmountPrint(StockValue(item.layers))},
      {kEndsAt, 78, FormatAmountPrint(ExtendedPrice(item))},
  }));
}

void PrintItemBlock(Report& report, const Item& item, const Pass&) {
  PrintBlockLines(report, item);
  report.AdvanceLine();
}

// The branch locations, and behind them the central one.
void PrintBranchLines(Report& report, const Item& item, int branches) {
  constexpr int kFirstColumn = 32;
  constexpr int kEntryWidth = 12;
  constexpr int kEntriesPerLine = 4;

  Line line("On Hand at Branch Location ==>");
  // One round more than there are branches, the last being the central location. With 5 branches,
  // 1 to 4 fill the first line at columns 32, 44, 56 and 68, and 5 and C go on the second.
  for (int entry = 0; entry <= branches; ++entry) {
    const int place = entry % kEntriesPerLine;
    // A full line goes out when another entry follows, so the line printed after the loop always
    // has an entry.
    if (entry > 0 && place == 0) {
      report.OutputReportLine(line);
      line = Line("                           ==>");
    }
    const int location = entry < branches ? entry + 1 : 0;
    const std::string label = PadLeft(location > 0 ? std::to_string(location) : "C", 2);
    line.PlaceText(kFirstColumn + kEntryWidth * place,
                   label + ":" + NumberText(QuantityAt(location, item, branches)));
  }
  report.OutputReportLine(line);
}

void PrintBranchOnHand(Report& report, const Item& item, const Pass& pass) {
  PrintBlockLines(report, item);
  if (pass.branches > 0) PrintBranchLines(report, item, pass.branches);
  report.AdvanceLine();
}

void PrintListingTotals(Report& report, const StockTotals& totals) {
  // The sums end at the same columns as the on-hand quantity, total cost and total price in the
  // item block.
  report.OutputReportLine(InColumns({
      {kStartsAt, 1, kSummary},
      {kEndsAt, 48, NumberText(totals.quantity)},
      {kEndsAt, 63, FormatAmountPrint(totals.cost)},
      {kEndsAt, 78, FormatAmountPrint(totals.price)},
  }));
  report.OutputReportLine(
      Line("Total Percent Markup").AlignTextRight(78, FormatAmountPrint(Markup(totals))));
}

void PrintPriceListHead(Report& report, const Pass&) {
  report.OutputReportLine(
      "Item #  Description              Unit    On Hand                  Price");
}

void PrintPriceListLine(Report& report, const Item& item, const Pass&) {
  report.OutputReportLine(InColumns({
      {kStartsAt, 1, std::to_string(item.number)},
      {kStartsAt, 8, item.description},
      {kEndsAt, 36, item.unit},
      {kEndsAt, 48, NumberText(item.on_hand())},
      {kEndsAt, 72, FormatAmountPrint(item.list_price)},
  }));
  report.AdvanceLine();
}

void PrintCostLayerHead(Report& report, const Pass&) {
  report.OutputReportLine(
      "Item #  Description      Layer   On Hand     Cost Each    Extended Cost");
}

Line CostLayerSums(std::string_view label, std::string_view quantity, std::string_view cost) {
  // One set of columns serves the sums, the rules and the closing totals, which keeps them in line
  // with On Hand and Extended Cost in the layers.
  return InColumns({{kStartsAt, 1, label}, {kEndsAt, 40, quantity}, {kEndsAt, 72, cost}});
}

Line CostLayerRule(char stroke) {
  return CostLayerSums("", std::string(7, stroke), std::string(15, stroke));
}

void PrintCostLayers(Report& report, const Item& item, const Pass&) {
  int layer = 0;
  for (const auto& [quantity, cost] : item.layers) {
    // The item's number and description stand on its first layer alone. An item without layers
    // still gets the two rules with the sums between them.
    const bool is_first = ++layer == 1;
    report.OutputReportLine(InColumns({
        {kStartsAt, 1, is_first ? std::to_string(item.number) : ""},
        {kStartsAt, 8, is_first ? item.description : ""},
        {kEndsAt, 30, NumberText(layer)},
        {kEndsAt, 40, NumberText(quantity)},
        {kEndsAt, 55, FormatAmountPrint(cost)},
        {kEndsAt, 72, FormatAmountPrint(quantity * cost)},
    }));
  }
  report.OutputReportLine(CostLayerRule('-'));
  report.OutputReportLine(
      CostLayerSums("", NumberText(item.on_hand()), FormatAmountPrint(StockValue(item.layers))));
  report.OutputReportLine(CostLayerRule('-'));
}

void PrintCostLayerTotals(Report& report, const StockTotals& totals) {
  report.OutputReportLine(
      CostLayerSums(kSummary, NumberText(totals.quantity), FormatAmountPrint(totals.cost)));
  report.OutputReportLine(CostLayerRule('='));
}

void PrintCountSheetHeads(Report& report, const Pass& pass) {
  report.OutputCentred(pass.location == 0 ? "Central Location"
                                          : "Branch" + NumberText(pass.location));
  // Without the quantities the heading closes up, and the count follows the vendor directly.
  report.OutputReportLine(Line("Item #  Description      Vendor #           ")
                              .Append(pass.shows_quantity ? "On Hand  " : "")
                              .Append("Phy Count"));
}

void PrintCountLine(Report& report, const Item& item, const Pass& pass) {
  Line line = InColumns({
      {kStartsAt, 1, NumberText(item.number)},
      {kStartsAt, 9, item.description},
      {kStartsAt, 26, VendorText(item)},
  });
  if (pass.shows_quantity) {
    // The quantity at this pass's location, not the item's whole stock.
    line.PlaceText(45, NumberText(QuantityAt(pass.location, item, pass.branches)));
  }
  report.OutputReportLine(line);
  report.OutputReportLine(std::string(Line::kWidth, '-'));
}

}  // namespace

void StockTotals::Add(const Item& item) {
  quantity += item.on_hand();
  cost += StockValue(item.layers);
  price += ExtendedPrice(item);
}

const Layout kItemBlocks = {PrintBlockHeads, PrintItemBlock, PrintListingTotals};
const Layout kItemBlocksWithBranches = {PrintBlockHeads, PrintBranchOnHand, PrintListingTotals};
// Names no function for totals, and neither does kCountSheet below.
const Layout kPriceList = {PrintPriceListHead, PrintPriceListLine};
const Layout kCostLayers = {PrintCostLayerHead, PrintCostLayers, PrintCostLayerTotals};
const Layout kCountSheet = {PrintCountSheetHeads, PrintCountLine};

}  // namespace quillon::listings
