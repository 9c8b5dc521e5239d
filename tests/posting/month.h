// A month with every kind of entry.
#pragma once

#include <map>

#include "support/program_test.h"

namespace quillon {

// The date is the same for all entries made here. An entry that needs another date has to be
// written out in full.
inline JournalEntry Entry(JournalCode code, const std::string& reference,
                          const std::vector<JournalLine>& lines, const std::string& text = "") {
  return {code, Date(12, 5, 26), reference, lines, text};
}

// The opening balances add up to 0, with credits negative: 100000 + 50000 + 4000 - 154000. Many
// entries name only one side, and posting supplies the other. Invoice 101 lists 10000 + 500 + 700
// in credits, for which receivables get 11200. The general journal names its first account as
// -6100, and the amount still goes to 6100.
inline CompanyBuilder December() {
  using enum JournalCode;
  return Acme()
      .WithDepartments(2)
      .WithAccount(kCash, "Cash", 100000)
      .WithAccount(kInventory, "Inventory", 50000)
      .WithAccount(1500, "Van", 4000)
      .WithAccount(kCapital, "Retained Earnings", -154000)
      .WithAccount(4500, "Freight")
      .WithAccount(6100, "Rent")
      .WithCustomer(12)
      .WithVendor(20)
      .WithEntry(Entry(kInvoiceRegister, "101",
                       {{kSales, 12, Cents{-10000}},
                        {kSalesTaxPayable, 12, Cents{-500}},
                        {4500, 12, Cents{-700}}}))
      .WithEntry(Entry(kCashReceipts, "101", {{kReceivables, 12, Cents{-5000}}}, "Customer 12"))
      .WithEntry(Entry(kInvoiceRegister, "102", {{kSales + 1, 0, Cents{-2000}}}))
      .WithEntry(Entry(kMerchandisePurchased, "V77",
                       {{kInventory, 20, Cents{30000}}, {6100, 20, Cents{400}}}))
      .WithEntry({kMerchandisePurchased, Date(12, 7, 26), "", {{6100, 20, Cents{100}}}})
      .WithEntry(Entry(kGeneralJournal, "1", {{-6100, 0, Cents{2500}}, {kCash, 0, Cents{-2500}}}))
      .WithEntry(Entry(kCashDisbursements, "55", {{kPayables, 20, Cents{8000}}}, "Vendor 20"))
      .With([](Company& company) {
        company.mutable_config().disbursements_account = kCash;
        // The transfer to cost of sales that posting adds therefore becomes entry 2.
        company.mutable_status().last_entry_number = 1;
        // There are three amounts for two departments. The third is posted with the first, giving
        // 6000 and 1200, and inventory is credited with 7200.
        company.mutable_monthly().cost_of_sales = {Cents{5000}, Cents{1200}, Cents{1000}};
      });
}

using Amounts = std::map<int, std::int64_t>;

// By account, without those that are 0.
inline Amounts AmountsOf(Company& company, Cents LedgerRecord::*column) {
  // The column is chosen by a pointer to member, so the same loop serves the current and the
  // forward amounts, both in cents.
  Amounts amounts;
  for (const LedgerRecord& record : company.ledger().Records(LedgerGroup::kAccounts)) {
    if (!(record.*column).is_zero()) amounts[record.number()] = (record.*column).value();
  }
  return amounts;
}

}  // namespace quillon
