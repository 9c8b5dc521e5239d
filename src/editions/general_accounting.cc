/*
 * Reads accounts, customers, vendors and employees from a general-accounting ledger. The index
 * group says which records to read and in what order, and the ledger is opened only if that group
 * has entries. Most records unpack like this edition's own, but an employee holds links to further
 * records, each with a pair of payroll accounts.
 */
#include "editions/general_accounting.h"

#include <algorithm>

#include "editions/config.h"
#include "editions/index.h"
#include "encoding/fields.h"
#include "encoding/record_file.h"

namespace quillon::editions {
namespace {

constexpr int kEmployeeGroup = 3;

// An employee has links in place of the amounts. Each leads to a record of two payroll accounts.
constexpr int kNameOffset = 4;
constexpr int kLinksOffset = 35;
constexpr int kAccountsOffset = 2;

// The month has to be read first, and the braces then evaluate quarter before year, as the file
// has them. Stored amounts of 10, 20 and 70 come back as 10, 30 and 80.
PayrollAccount ReadPayrollAccount(FieldReader& fields) {
  const Cents month = fields.Amount();
  return {.month = month, .quarter = fields.Amount() + month, .year = fields.Amount() + month};
}

LedgerEmployee ReadEmployee(const RecordFile& ledger, const CompanyId& id, IndexEntry entry,
                            PayrollAccounts which, int accounts) {
  FieldReader fields = ReadIndexedRecord(ledger, id, entry.record);
  // The index key is twice the employee's number, so key 14 is employee 7.
  LedgerEmployee employee{entry.key / 2, fields.At(kNameOffset).Text(Ledger::kNameLength)};
  fields.At(kLinksOffset);
  // One link serves two accounts. With 3 accounts the loop reads two links, for accounts 0 and 1
  // and then for account 2 alone.
  for (int first = 0; first < accounts; first += 2) {
    const int link = fields.Integer();
    // A missing pair ends the configured accounts, but with kAllLinked only that pair stays 0 and
    // the next link is still tried.
    if (link == 0 && which == PayrollAccounts::kConfigured) break;
    if (link == 0) continue;
    FieldReader pair = ledger.Read(link);
    employee.accounts[first] = ReadPayrollAccount(pair.At(kAccountsOffset));
    // The reader already stands behind the first account, where the second begins, so it must not
    // be moved in between.
    if (first + 1 < accounts) employee.accounts[first + 1] = ReadPayrollAccount(pair);
  }
  return employee;
}

}  // namespace

std::vector<LedgerRecord> ReadLedgerRecords(Drives& drives, const CompanyId& id,
                                            LedgerGroup group) {
  const std::vector<IndexEntry> entries = ReadIndexGroup(drives, id, static_cast<int>(group));
  if (entries.empty()) return {};
  const RecordFile ledger(drives, id.File(extension::kLedger), kLedgerRecordLength);
  std::vector<LedgerRecord> records;
  for (const IndexEntry entry : entries) {
    // The key is taken from the index entry and set over whatever the unpacked record has.
    records.emplace_back(UnpackLedgerRecord(ReadIndexedRecord(ledger, id, entry.record))).key =
        entry.key;
  }
  return records;
}

std::set<int> ReadLedgerKeys(Drives& drives, const CompanyId& id, LedgerGroup group) {
  return ReadGroupKeys(drives, id, static_cast<int>(group));
}

std::vector<LedgerEmployee> ReadLedgerEmployees(Drives& drives, const CompanyId& id,
                                                PayrollAccounts which) {
  const std::vector<IndexEntry> entries = ReadIndexGroup(drives, id, kEmployeeGroup);
  if (entries.empty()) return {};
  int accounts = LedgerEmployee::kMostAccounts;
  if (which == PayrollAccounts::kConfigured) {
    // The configured number may exceed the array in LedgerEmployee, so it is held to 8. With 0 or
    // less no link is read and employees come with their names alone.
    accounts = std::min(accounts, ReadEditionConfig(drives, id).payroll_accounts);
  }
  const RecordFile ledger(drives, id.File(extension::kLedger), kLedgerRecordLength);
  std::vector<LedgerEmployee> employees;
  for (const IndexEntry entry : entries) {
    employees.push_back(ReadEmployee(ledger, id, entry, which, accounts));
  }
  return employees;
}

}  // namespace quillon::editions
