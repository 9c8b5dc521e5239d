// What an account's number tells the products that the exports build files for.
#pragma once

#include <vector>

#include "company/ledger.h"

namespace quillon {

// The accounts without their classes and headings.
std::vector<LedgerRecord> ExportedAccounts(std::vector<LedgerRecord> chart);

// Two digits, such as 11 for the current assets.
int AccountTypeOf(int number);

// 1 to 10 for income and expense, otherwise 0.
int DepartmentOfAccount(int number);

}  // namespace quillon
