/*
 * Gathers what the financial reports read of a company; the id, status and ledger are held by
 * reference, so the Company must outlive the Books.
 */
#include "reports/financial/books.h"

#include "platform/error.h"

namespace quillon::financial {
namespace {

Config ConfigIfPresent(Company& company) {
  try {
    return company.config();
  } catch (const Error& error) {
    // Only a missing file gives the empty configuration; any other error is passed on.
    if (error.number() != ErrorNumber::kFileNotFound) throw;
    return {};
  }
}

}  // namespace

std::vector<LedgerRecord> Books::Chart() const {
  std::vector<LedgerRecord> chart = ledger.Records(LedgerGroup::kAccounts);
  std::erase_if(chart, [](const LedgerRecord& record) { return record.is_class(); });
  if (status.posting != Posting::kPosted) {
    for (LedgerRecord& record : chart) record.current = Cents{};
  }
  return chart;
}

Books OpenBooks(Company& company) {
  return {company.id(), ConfigIfPresent(company), company.status(), company.ledger()};
}

}  // namespace quillon::financial
