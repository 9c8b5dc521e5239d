// What the transfer and the exports need of any edition's configuration (.CNF).
#pragma once

#include <optional>
#include <string>

#include "company/company_id.h"
#include "platform/drives.h"

namespace quillon::editions {

// The settings of the editions other than the one that was read are as constructed.
struct EditionConfig {
  std::string name;
  std::optional<std::string> password;  // as it is typed, in capitals

  // General accounting. A control account of 0 is none.
  int receivables_account = 0;
  int payables_account = 0;
  int payroll_accounts = 0;  // kept for each employee

  // Receivables
  bool ages_balances = false;  // otherwise a customer has one balance
  bool keeps_invoice_index = false;
  int revolving_rate = 0;  // hundredths of a percent

  // Inventory
  int branches = 0;

  bool operator==(const EditionConfig&) const = default;
};

// Throws unless the file is whole, so that a damaged one never passes for one without a password.
EditionConfig ReadEditionConfig(Drives& drives, const CompanyId& id);

}  // namespace quillon::editions
