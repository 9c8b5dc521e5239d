// The six ledgers, and which edition supplies each for a company.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editions/edition.h"
#include "export/tables/table.h"
#include "platform/drives.h"

namespace quillon::tables {

struct LedgerSource {
  std::string_view code;  // "CL", the end of the output file's name
  std::string_view name;  // "Customer Ledger"
  editions::Edition edition;
  Table (*extract)(Drives&, const CompanyId&);

  // "A/R-Customer Ledger"
  std::string title() const;
  bool is_jobs() const { return edition == editions::Edition::kJobCost; }
};

// The ledgers that the company has on the drive, in the order of the menu; none if no edition
// keeps it there.
std::vector<LedgerSource> FindLedgers(Drives& drives, char drive, const std::string& code);

}  // namespace quillon::tables
