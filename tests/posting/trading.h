// A month that the transfer carries to the other editions.
#pragma once

#include <initializer_list>
#include <vector>

#include "support/program_test.h"

namespace quillon {

inline constexpr Date kTradingDay(12, 1, 26);

// An invoice and its payment, a purchase and a correction, posted: 2, 2, 2 and 4 records.
inline CompanyBuilder Trading(std::initializer_list<Option> options,
                              const std::vector<JournalEntry>& more = {}) {
  using enum JournalCode;
  CompanyBuilder company = Acme().WithCustomer(12).WithVendor(30);
  for (const Option option : options) company.WithOption(option);
  company.WithEntry({kInvoiceRegister, kTradingDay, "501", {{kSales, 12, Cents{-1000}}}})
      .WithEntry({kCashReceipts, kTradingDay, "", {{kReceivables, 12, Cents{-1000}}}})
      .WithEntry({kMerchandisePurchased, kTradingDay, "P7", {{kInventory, 30, Cents{1000}}}})
      .WithEntry({kGeneralJournal,
                  kTradingDay,
                  "1",
                  {{kShrink, 0, Cents{1000}}, {kInventory, 0, Cents{-1000}}},
                  "Breakage"});
  for (const JournalEntry& entry : more) company.WithEntry(entry);
  return company.With([](Company& books) { books.mutable_status().posting = Posting::kPosted; });
}

}  // namespace quillon
