/*
 * Computes a receipt's figures and carries it into the books. PostReceipt works inside one save:
 * the items first, then the order, then the journal entry, with the commit last, so that an
 * exception on the way leaves the save uncommitted. The helpers write an item back before the next
 * one reads it, because two lines, or a line and its order, may touch the same item.
 */
#include "entry/receipts/receipt.h"

#include "entry/common/postable_entry.h"

#include <algorithm>

namespace quillon::receipts {
namespace {

void ChangeStock(Company& company, const ReceiptLine& line) {
  Item item = company.items().Require(line.item);
  if (line.received > 0) AddToCostLayers(item.layers, line.received, Cents::Round(line.cost));
  if (line.received < 0) {
    TakeFromCostLayers(item.layers, -line.received, company.config().costing(),
                       Averaging::kTruncated);
  }
  for (int branch = 0; branch < kMostBranches; ++branch) {
    item.at_branch[branch] += line.at_branch[branch];
  }
  company.mutable_items().WriteItemRecord(item);
}

void LowerOnOrder(Company& company, int number, Quantity quantity) {
  Item item = company.items().Require(number);
  item.on_order = std::max<Quantity>(item.on_order - quantity, 0);
  company.mutable_items().WriteItemRecord(item);
}

// Settles order line i with receipt line i: of 10 open, 6 received and 1 cancelled leave 3 open.
// With 12 received the line closes, and the item's on-order figure is lowered by the 10 that were
// open, not by 12. Order lines past the end of the receipt settle nothing and stay open.
void FillOrder(Company& company, Order order, const std::vector<ReceiptLine>& lines) {
  std::vector<OrderLine> still_open;
  for (std::size_t i = 0; i < order.lines.size(); ++i) {
    OrderLine line = order.lines[i];
    const Quantity settled = i < lines.size() ? lines[i].received + lines[i].cancelled : 0;
    LowerOnOrder(company, line.item, std::min(settled, line.open));
    line.open -= settled;
    if (line.open > 0) still_open.push_back(line);
  }
  order.lines = still_open;
  company.mutable_orders().Update(order);
  if (order.lines.empty()) company.mutable_monthly().closed_orders.push_back(order.number);
}

void ApplyReceipt(Company& company, const Receipt& receipt) {
  for (const ReceiptLine& line : receipt.lines) ChangeStock(company, line);
  if (receipt.order) FillOrder(company, *receipt.order, receipt.lines);
}

// The credit, to payables, is left to the posting.
void WriteReceiptEntry(Company& company, const Receipt& receipt) {
  JournalEntry entry = {.code = JournalCode::kMerchandisePurchased,
                        .date = receipt.date,
                        .reference = receipt.invoice_number,
                        .description = receipt.due};
  for (const auto& [account, amount] : receipt.amounts) {
    if (!amount.is_zero()) entry.lines.push_back({account, receipt.vendor, amount});
  }
  if (entry.lines.empty()) return;
  WritePostableEntry(company, entry, company.config().payables_account);
}

}  // namespace

Cents ReceiptLine::markup() const {
  // A cost of 200 and a price of 250 give 25 percent, returned as 2500.
  return cost == 0 ? Cents{} : Cents::Round((list_price / cost * 100 - 100) * 100);
}

Cents Receipt::items_total() const {
  Cents total;
  for (const ReceiptLine& line : lines) total += line.extended_cost();
  return total;
}

long double CostOfReturn(CostLayers layers, Quantity quantity, Costing costing, long double cost) {
  if (costing == Costing::kAverage) return cost;
  // The units are taken from the parameter, just to learn their cost: 3 units worth 400 cents come
  // to 133.33 each. `quantity` is a divisor and must not be zero.
  return TakeFromCostLayers(layers, quantity, costing, Averaging::kTruncated).real() /
         static_cast<long double>(quantity);
}

void PostReceipt(Company& company, const Receipt& receipt) {
  Save save = company.BeginSave();
  ApplyReceipt(company, receipt);
  WriteReceiptEntry(company, receipt);
  save.Commit();
}

}  // namespace quillon::receipts
