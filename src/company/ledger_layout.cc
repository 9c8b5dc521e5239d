// The ledger file's records, and those that a new company starts with.
#include "company/ledger.h"

#include <array>

#include "company/addresses.h"

namespace quillon {
namespace {

struct ChartLine {
  AccountClass account_class;
  int key;
  std::string_view name;
};

// One below the account's key, so the heading is odd and sorts directly before it: account 1000
// has key 2000, its heading 1999.
constexpr int HeadingBefore(int account) { return KeyOf(account) - 1; }

using enum AccountClass;
// The keys must ascend, since CreateFiles puts the lines into the index in this order and lookups
// bisect it.
constexpr auto kDefaultChart = std::to_array<ChartLine>({
    {kAssets, KeyOf(1), "Assets"},
    {kLiabilities, KeyOf(2), "Liabilities"},
    {kCapital, KeyOf(3), "Capital"},
    {kIncome, KeyOf(4), "Income"},
    {kExpense, KeyOf(5), "Expense"},
    {kAssets, HeadingBefore(1000), "Current Assets"},
    {kAssets, HeadingBefore(1500), "Fixed Assets"},
    {kAssets, HeadingBefore(1800), "Other Assets"},
    {kLiabilities, HeadingBefore(2000), "Current Liabilities"},
    {kLiabilities, HeadingBefore(2600), "Long Term Liabilities"},
    {kCapital, HeadingBefore(3000), "Capital"},
    {kIncome, HeadingBefore(4000), "Income"},
    {kExpense, HeadingBefore(5000), "Cost of Sales"},
    {kExpense, HeadingBefore(6000), "Expenses"},
    {kIncome, HeadingBefore(8000), "Other Income"},
    {kExpense, HeadingBefore(8500), "Other Expenses"},
    {kIncome, KeyOf(9999), "Income Transfer"},
});

}  // namespace

int LedgerRecord::address_record() const {
  return IsAddressRecord(class_or_address) ? class_or_address : 0;
}

LedgerRecord UnpackLedgerRecord(FieldReader fields) {
  // Braced initializers are evaluated from left to right and each call reads the next field, so
  // this order must match PackLedgerRecord. The widths 2, 2, 27, 2, 2, 8 and 8 add up to the
  // record length of 51.
  return {.class_or_address = fields.Integer(),
          .key = fields.Integer(),
          .name = fields.Text(Ledger::kNameLength),
          .chain_head = fields.Integer(),
          .chain_tail = fields.Integer(),
          .current = fields.Amount(),
          .forward = fields.Amount()};
}

std::string PackLedgerRecord(const LedgerRecord& record) {
  FieldWriter fields;
  fields.Integer(record.class_or_address)
      .Integer(record.key)
      .Text(record.name, Ledger::kNameLength);
  fields.Integer(record.chain_head).Integer(record.chain_tail);
  return fields.Amount(record.current).Amount(record.forward).bytes();
}

void Ledger::CreateFiles(Drives& drives, const CompanyId& id) {
  std::string records;
  // Starts with the placeholder at position 0.
  std::vector<IndexEntry> index(1);
  for (const ChartLine& line : kDefaultChart) {
    records +=
        PackLedgerRecord({static_cast<int>(line.account_class), line.key, std::string(line.name)});
    // The size is taken before the entry is added, so it is the number of the record just packed:
    // 1 for the first line, 17 for the last. The index ends with 18 entries, which the status must
    // count too.
    index.push_back({line.key, static_cast<int>(index.size())});
  }
  drives.Write(id.File(extension::kLedger), records);
  WriteIndexEntries(drives, id.File(extension::kLedgerIndex), index);
}

}  // namespace quillon
