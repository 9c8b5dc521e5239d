/*
 * A builder chain describes one inventory company, and a second function writes it to the drives,
 * then writes four companies of other editions under the same id. The records refer to each other
 * only by number, so customer 12, vendor 20 and the item numbers have to agree wherever they
 * recur.
 */
#include "trading_company.h"

#include "support/edition_builder.h"

namespace quillon {
namespace {

using editions::Edition;

// Gives its entries one date and an empty last field, so they differ only in code, reference and
// lines.
JournalEntry Entry(JournalCode code, const std::string& reference,
                   const std::vector<JournalLine>& lines) {
  return {code, Date(12, 5, 26), reference, lines, ""};
}

}  // namespace

CompanyBuilder TradingCompany() {
  using enum JournalCode;
  // Debits are positive and credits negative, so the opening balances cancel: 100000 + 50000 -
  // 150000 = 0. The invoice's tax of 500 is the 5.0 percent rate on sales of 10000, so a change to
  // one needs the other. The middle number of a journal line is the customer or vendor, or 0 for
  // neither.
  return CompanyBuilder()
      .WithDepartments(2)
      .WithBranches(2)
      .WithCosting(Costing::kFifo)
      .WithSalesTax("5.0")
      .WithOption(Option::kTransferToGeneralAccounting)
      .WithOption(Option::kTransferToReceivables)
      .WithAccount(kCash, "Cash", 100000)
      .WithAccount(kInventory, "Inventory", 50000)
      .WithAccount(kCapital, "Retained Earnings", -150000)
      .WithAccount(6100, "Rent")
      .WithCustomer(12, "Baker & Sons")
      .WithCustomer(40)
      .WithVendor(20, "Mill Supply")
      .WithVendor(30)
      .WithItem(7, {.on_hand = 40, .cost = 250, .price = 1000, .vendor = 20, .category = "HW"})
      .WithItem(8, {.on_hand = 3, .cost = 12000, .price = 19900, .vendor = 30, .department = 2})
      .WithItem(305, {.on_hand = 0, .cost = 30, .price = 50, .taxable = false})
      .WithOrder({.vendor = 20, .number = "1", .date = {12, 1, 26}, .lines = {{7, 25, Cents{250}}}})
      .WithOrder({.vendor = 30,
                  .number = "A-2",
                  .date = {12, 3, 26},
                  .lines = {{8, 2, Cents{12000}}, {305, 100, Cents{30}}}})
      .WithBackorder({.customer = 12, .item = 305, .quantity = 6})
      .WithEntry(Entry(kInvoiceRegister, "101",
                       {{kSales, 12, Cents{-10000}}, {kSalesTaxPayable, 12, Cents{-500}}}))
      .WithEntry(Entry(kCashReceipts, "101", {{kReceivables, 12, Cents{-5000}}}))
      .WithEntry(Entry(kMerchandisePurchased, "V77", {{kInventory, 20, Cents{30000}}}))
      .WithEntry(Entry(kGeneralJournal, "1", {{6100, 0, Cents{2500}}, {kCash, 0, Cents{-2500}}}))
      .WithEntry(Entry(kCashDisbursements, "55", {{kPayables, 20, Cents{8000}}}))
      .With([](Company& company) { company.mutable_config().disbursements_account = kCash; });
}

void GivenTradingCompanies(Drives& drives) {
  // One id serves all five builds, since the shared code is what ties the companies together.
  const CompanyId id = {'C', "ACME01"};
  TradingCompany().Build(drives, id);
  EditionBuilder(Edition::kGeneralAccounting)
      .WithAccount(1500, "Trucks")
      .WithRecord(LedgerGroup::kAccounts, {.key = 2, .name = "Assets"})
      .Build(drives, id);
  // Repeats the number and name of the inventory company's customer 12.
  EditionBuilder(Edition::kReceivables)
      .WithCustomer({.number = 12, .name = "Baker & Sons", .aging = {Cents{2000}}})
      .Build(drives, id);
  EditionBuilder(Edition::kPayables)
      .WithVendor({.number = 20, .name = "Mill Supply"})
      .Build(drives, id);
  EditionBuilder(Edition::kPayroll)
      .WithEmployee({.number = "1", .last_name = "Stone"})
      .Build(drives, id);
}

}  // namespace quillon
