// How an invoice is spread over the accounts.
#pragma once

#include <vector>

#include "company/company.h"
#include "entry/invoices/invoice.h"

namespace quillon::invoices {

struct Share {
  int account = 0;
  Cents amount;

  bool operator==(const Share&) const = default;
};

struct Distribution {
  std::vector<Share> income;  // one for each department that has an income account
  Share sales_tax;
  Cents discount;
  Cents tendered;

  // The income, and then the sales tax.
  std::vector<Share> credits() const;

  // Before anything is tendered.
  Cents total() const;
};

// An item whose department has no income account counts towards the first that has. Throws an
// error that names the account if the ledger lacks one.
Distribution ComputeInvoiceTotals(Company& company, const std::vector<InvoiceLine>& lines);

}  // namespace quillon::invoices
