// What the general-accounting edition and this one keep in their ledger files.
#include <algorithm>

#include "company/addresses.h"
#include "editions/edition.h"
#include "editions/general_accounting.h"
#include "editions/inventory.h"
#include "encoding/text.h"
#include "export/account_groups.h"
#include "export/tables/extractors.h"

namespace quillon::tables {
namespace {

// `noun` is "Account", "Customer" or "Vendor".
Cells BalanceCells(const std::string& noun, const LedgerRecord& record) {
  // The noun goes into the first and last labels only, so customers and vendors share the columns
  // between. The year to date is not stored but added up here: 100.00 forward and -25.00 current
  // give 75.00.
  return {
      {noun + " Name", Text(record.name)},
      {"Balance Forward", FormatCents(record.forward)},
      {"Current Activity", FormatCents(record.current)},
      {"Year To Date Balance", FormatCents(record.forward + record.current)},
      {noun + " Number", Whole(record.number())},
  };
}

// Adds three columns to the common balance columns. Department and type are worked out from the
// account number; the category is the record's class_or_address field, which for an account is not
// an address.
Cells AccountCells(const LedgerRecord& account) {
  Cells cells = BalanceCells("Account", account);
  cells.push_back({"Department", Whole(DepartmentOfAccount(account.number()))});
  cells.push_back({"Account Type", Whole(AccountTypeOf(account.number()))});
  cells.push_back({"Account Category", Whole(account.class_or_address)});
  return cells;
}

// The address lines go out as the address file holds them, with their trailing blanks.
Cells AddressCells(const std::string& noun, const editions::AddressedName& name) {
  // Tabulate calls this with a default name as well, so the address must have three lines even in
  // an empty record.
  const auto line = [&](int index) {
    return Text(FitLeft(name.address[index], Addresses::kLineLength));
  };
  return {
      {noun + " Name", Text(name.name)},
      {"Address L1", line(0)},
      {"Address L2", line(1)},
      {"Address L3", line(2)},
      {noun + " Number", Whole(name.number)},
  };
}

// The number of columns follows the number of accounts. As the labels are taken from a default
// employee, that one must have as many accounts as a real one, or labels and values would no
// longer match.
Cells EmployeeCells(const editions::LedgerEmployee& employee) {
  Cells cells = {{"Employee Name", Text(employee.name)},
                 {"Employee Number", Whole(employee.number)}};
  int number = 0;
  // Three columns for an account, numbered from 1: "Account1 MTD", "Account1 QTD", "Account1 YTD",
  // then "Account2 MTD".
  for (const auto& [month, quarter, year] : employee.accounts) {
    const std::string account = "Account" + std::to_string(++number);
    cells.push_back({account + " MTD", FormatCents(month)});
    cells.push_back({account + " QTD", FormatCents(quarter)});
    cells.push_back({account + " YTD", FormatCents(year)});
  }
  return cells;
}

// The edition in the id decides the columns: inventory names carry three address lines, those of
// other editions carry balances. Both branches bind a copy of the noun, because the table calls
// the cell function long after this call has returned.
Table ExportLedgerNames(Drives& drives, const CompanyId& id, LedgerGroup group,
                        const std::string& noun) {
  if (editions::EditionOf(id) == editions::Edition::kInventory) {
    return Tabulate(editions::ReadAddressedNames(drives, id, group),
                    std::bind_front(AddressCells, noun));
  }
  return Tabulate(editions::ReadLedgerRecords(drives, id, group),
                  std::bind_front(BalanceCells, noun));
}

}  // namespace

// The accounts pass through ExportedAccounts before they are tabulated, so the row count in the
// file's header is that of its result and not of the records read.
Table ExportGeneralLedger(Drives& drives, const CompanyId& id) {
  return Tabulate(ExportedAccounts(editions::ReadLedgerRecords(drives, id, LedgerGroup::kAccounts)),
                  AccountCells);
}

// Two entries of the source list in ledgers.cc lead here, general accounting and inventory, and
// the columns differ between them.
Table ExportCustomerNames(Drives& drives, const CompanyId& id) {
  return ExportLedgerNames(drives, id, LedgerGroup::kCustomers, "Customer");
}

Table ExportVendorNames(Drives& drives, const CompanyId& id) {
  return ExportLedgerNames(drives, id, LedgerGroup::kVendors, "Vendor");
}

// One row for an employee, with the accounts side by side as columns and not as rows of their own.
Table ExportEmployeeLedger(Drives& drives, const CompanyId& id) {
  return Tabulate(editions::ReadLedgerEmployees(drives, id, editions::PayrollAccounts::kConfigured),
                  EmployeeCells);
}

}  // namespace quillon::tables
