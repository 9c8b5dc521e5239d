// The general-accounting edition's ledger (.L), whose records are laid out like this edition's.
// Everything comes in the order of its index.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "company/company_id.h"
#include "company/ledger.h"
#include "encoding/cents.h"
#include "platform/drives.h"

namespace quillon::editions {

// The accounts with their classes and headings, the customers or the vendors.
std::vector<LedgerRecord> ReadLedgerRecords(Drives& drives, const CompanyId& id, LedgerGroup group);

// The keys of those records, from the index alone.
std::set<int> ReadLedgerKeys(Drives& drives, const CompanyId& id, LedgerGroup group);

// The amounts to date. The quarter and the year include the month, which in the file they do not.
struct PayrollAccount {
  Cents month;
  Cents quarter;
  Cents year;

  bool operator==(const PayrollAccount&) const = default;
};

struct LedgerEmployee {
  static constexpr int kMostAccounts = 8;

  int number = 0;
  std::string name;  // without trailing blanks
  std::array<PayrollAccount, kMostAccounts> accounts = {};

  bool operator==(const LedgerEmployee&) const = default;
};

// Which of an employee's accounts are read; the others are 0. They are stored in linked pairs.
enum class PayrollAccounts {
  kConfigured,  // as many as the configuration says, and none behind a missing pair
  kAllLinked,
};

std::vector<LedgerEmployee> ReadLedgerEmployees(Drives& drives, const CompanyId& id,
                                                PayrollAccounts which);

}  // namespace quillon::editions
