// A receipt of merchandise, its figures, and what it does to the books.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "company/company.h"

namespace quillon::receipts {

struct ReceiptLine {
  int item = 0;
  Quantity received = 0;  // negative for a return to the vendor
  Quantity cancelled = 0;

  // In cents, which need not be whole: a return is costed from several layers, and a price is
  // worked out from a markup. The price is only for the operator's eyes.
  long double cost = 0;
  long double list_price = 0;

  std::array<Quantity, kMostBranches> at_branch = {};  // the rest goes to the main location

  Cents extended_cost() const { return Cents::Round(cost * static_cast<long double>(received)); }

  // In hundredths of a percent; 0 without a cost.
  Cents markup() const;
  void set_markup(Cents hundredths) { list_price = (hundredths.real() / 100 / 100 + 1) * cost; }
};

struct AccountAmount {
  int account = 0;
  Cents amount;
};

struct Receipt {
  int vendor = 0;
  Date date;
  std::string invoice_number;
  std::optional<Order> order;  // its line i belongs to line i of the receipt
  std::vector<ReceiptLine> lines;
  std::vector<AccountAmount> amounts;  // the inventory account's first
  std::string due;                     // "MM/DD/YY", "00/00/00" or "ASAP"

  Cents items_total() const;
};

// The unit cost at which `quantity` units go back to the vendor. Under average costing it stays
// `cost`.
long double CostOfReturn(CostLayers layers, Quantity quantity, Costing costing, long double cost);

// Saves the receipt: the items, the order and the journal entry. Throws a Refusal, with nothing
// changed, if a figure does not fit its field or the journal is full.
void PostReceipt(Company& company, const Receipt& receipt);

}  // namespace quillon::receipts
