// The records of the five kinds of ZEMA data file. Customers, vendors and employees come from their
// own editions or, with fewer fields filled, from the general-accounting ledger.
#pragma once

#include <string>

#include "company/item.h"
#include "company/ledger.h"
#include "editions/config.h"
#include "editions/general_accounting.h"
#include "editions/payables.h"
#include "editions/payroll.h"
#include "editions/receivables.h"

namespace quillon::zema {

// 59 bytes
std::string AccountRecord(const LedgerRecord& account);

// 243 bytes
std::string CustomerRecord(const editions::Customer& customer,
                           const editions::EditionConfig& config);
std::string LedgerCustomerRecord(const LedgerRecord& customer);

// 197 bytes
std::string VendorRecord(const editions::Vendor& vendor);
std::string LedgerVendorRecord(const LedgerRecord& vendor);

// 718 bytes
std::string EmployeeRecord(const editions::Employee& employee);
std::string LedgerEmployeeRecord(const editions::LedgerEmployee& employee);

// 194 bytes
std::string ItemRecord(const Item& item);

}  // namespace quillon::zema
