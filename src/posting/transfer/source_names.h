// Another edition's customers or vendors, as far as this edition keeps them.
#pragma once

#include <string>
#include <vector>

#include "company/addresses.h"
#include "company/ledger.h"

namespace quillon::transfer {

struct SourceName {
  int number = 0;
  std::string name;
  Address address;
  int address_field = 0;  // for the ledger record, unless the address is copied
};

// In the order of the source's index. Only general accounting has both groups.
std::vector<SourceName> ReadSourceNames(Drives& drives, const CompanyId& source, LedgerGroup group);

}  // namespace quillon::transfer
