#pragma once

#include <string>
#include <vector>

#include "company/company_id.h"
#include "export/tables/ledgers.h"
#include "export/tables/product.h"

namespace quillon::tables {

// What the operator has chosen so far.
struct Request {
  Product product;
  std::string heading;  // of every screen
  char source_drive = 'A';
  char target_drive = 'A';
  std::string code{kPlaceholder};
  std::vector<LedgerSource> ledgers;  // that the company has

  CompanyId CompanyOf(const LedgerSource& ledger) const {
    return editions::CompanyIn(ledger.edition, source_drive, code);
  }

  FilePath OutputFile(const LedgerSource& ledger) const {
    return editions::CompanyIn(ledger.edition, target_drive, code)
        .File(product.form_letter + std::string(ledger.code));
  }
};

}  // namespace quillon::tables
