// The editions of the series. Each keeps its own files for a company.
#pragma once

#include <array>
#include <string_view>

#include "company/company_id.h"

namespace quillon::editions {

enum class Edition { kGeneralAccounting, kReceivables, kInventory, kJobCost, kPayroll, kPayables };

struct EditionInfo {
  Edition edition;
  std::string_view abbreviation;
  std::string_view prefix;  // of its files' names
  std::string_view name;
};

inline constexpr std::array<EditionInfo, 6> kEditions = {{
    {Edition::kGeneralAccounting, "G/A", "G-", "General Accounting"},
    {Edition::kReceivables, "A/R", "A-", "Accounts Receivable"},
    {Edition::kInventory, "I/C", "I-", "Inventory Control"},
    {Edition::kJobCost, "J/C", "J-", "Job Cost"},
    {Edition::kPayroll, "P/R", "P-", "Payroll"},
    {Edition::kPayables, "A/P", "AP", "Accounts Payable"},
}};

constexpr const EditionInfo& InfoOf(Edition edition) {
  return kEditions[static_cast<std::size_t>(edition)];
}

// Where an edition keeps a company. Every reader and writer of this folder takes such an id.
CompanyId CompanyIn(Edition edition, char drive, std::string_view code);
Edition EditionOf(const CompanyId& id);

}  // namespace quillon::editions
