/*
 * Sorts ledger accounts by number alone: which are exported, and to which type and department they
 * belong.
 */
#include "export/account_groups.h"

namespace quillon {
namespace {

constexpr int kFirstExportedAccount = 1000;
constexpr int kFirstDepartmentAccount = 4000;

struct AccountRange {
  int first;
  int type;
};

constexpr AccountRange kAccountRanges[] = {
    {1000, 11}, {1500, 12}, {1800, 13}, {2000, 21}, {2600, 22}, {3000, 31},
    {4000, 41}, {5000, 51}, {6000, 61}, {8000, 42}, {8500, 62}, {9999, 43},
};

}  // namespace

std::vector<LedgerRecord> ExportedAccounts(std::vector<LedgerRecord> chart) {
  std::erase_if(chart, [](const LedgerRecord& record) {
    return record.is_heading() || record.number() < kFirstExportedAccount;
  });
  return chart;
}

int AccountTypeOf(int number) {
  int type = 0;
  for (const AccountRange& range : kAccountRanges) {
    // The last range that starts at or below the number wins, so the table must stay in ascending
    // order: 1600 passes 1000 and 1500 and gets 12.
    if (number >= range.first) type = range.type;
  }
  return type;
}

int DepartmentOfAccount(int number) {
  // The last digit decides: 4001 gives 1, 4009 gives 9 and 4010 gives 10.
  return number < kFirstDepartmentAccount ? 0 : (number - 1) % 10 + 1;
}

}  // namespace quillon
