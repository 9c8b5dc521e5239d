/*
 * Finds out which ledgers a company has on a drive and which edition supplies them. FindLedgers
 * walks the list of sources in order, tests for the edition's files and keeps the first source
 * present for a ledger code. The order of the list is therefore both the precedence and the order
 * of the menu.
 */
#include "export/tables/ledgers.h"

#include "export/tables/extractors.h"
#include "frame/dos_services.h"

namespace quillon::tables {
namespace {

using enum editions::Edition;

// Of a ledger's sources, the first that is present supplies it.
constexpr LedgerSource kSources[] = {
    {"GL", "General Ledger", kGeneralAccounting, ExportGeneralLedger},
    {"CL", "Customer Ledger", kReceivables, ExportCustomers},
    {"CL", "Customer Ledger", kGeneralAccounting, ExportCustomerNames},
    {"CL", "Customer Ledger", kInventory, ExportCustomerNames},
    {"IL", "Inventory Item Ledger", kInventory, ExportItems},
    {"JL", "Job Cost Ledger", kJobCost, ExportJobs},
    {"EL", "Employee Ledger", kPayroll, ExportEmployees},
    {"EL", "Employee Ledger", kGeneralAccounting, ExportEmployeeLedger},
    {"VL", "Vendor Ledger", kPayables, ExportVendors},
    {"VL", "Vendor Ledger", kGeneralAccounting, ExportVendorNames},
    {"VL", "Vendor Ledger", kInventory, ExportVendorNames},
};

// A converted inventory company counts only once its item index has been merged.
bool IsPresent(Drives& drives, editions::Edition edition, char drive, const std::string& code) {
  const auto has = [&](const std::string& extension) {
    const std::string prefix(editions::InfoOf(edition).prefix);
    return !FindFile(drives, drive, prefix + code + extension).empty();
  };
  // The index file is looked for only when the edition is inventory and its configuration exists.
  return has(".CNF") && !(edition == kInventory && has(".I1"));
}

}  // namespace

std::string LedgerSource::title() const {
  return std::string(editions::InfoOf(edition).abbreviation) + "-" + std::string(name);
}

std::vector<LedgerSource> FindLedgers(Drives& drives, char drive, const std::string& code) {
  std::vector<LedgerSource> ledgers;
  for (const LedgerSource& source : kSources) {
    // Compares with the last ledger found only, so sources with the same code must stand together
    // in the list. If receivables supplies "CL", the two later "CL" entries are skipped; if only
    // inventory is present, the third supplies it.
    const bool supplied = !ledgers.empty() && ledgers.back().code == source.code;
    if (!supplied && IsPresent(drives, source.edition, drive, code)) ledgers.push_back(source);
  }
  return ledgers;
}

}  // namespace quillon::tables
