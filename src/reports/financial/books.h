#pragma once

#include <vector>

#include "company/company.h"

namespace quillon::financial {

// What the financial reports read of a company.
struct Books {
  const CompanyId& id;
  Config config;
  const Status& status;
  const Ledger& ledger;

  // The headings and accounts in order of number. An account's current amount is that of the last
  // posting, and so is given as 0 unless the company is posted.
  std::vector<LedgerRecord> Chart() const;
};

// The reports can do without the configuration file; the company then has no name.
Books OpenBooks(Company& company);

}  // namespace quillon::financial
