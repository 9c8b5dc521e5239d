// The amounts that the general ledger shows as one line for the whole period.
#pragma once

#include <vector>

#include "encoding/cents.h"

namespace quillon {

// The first five have the number of the journal whose lines they sum up.
enum class SummaryType {
  kChecks = 1,
  kReceipts = 2,
  kInvoices = 3,
  kPurchases = 4,
  kMonthlyCosts = 5,
  kNetIncome = 7,
  kIncomeTransfer = 8,
};

struct SummaryEntry {
  int account = 0;
  SummaryType type = SummaryType::kChecks;
  Cents amount;

  bool operator==(const SummaryEntry&) const = default;
};

using Summary = std::vector<SummaryEntry>;

}  // namespace quillon
