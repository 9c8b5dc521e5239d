// The ledgers of the editions, as tables. Each call reads the company's files whole, and throws if
// one is missing or damaged.
#pragma once

#include "company/company_id.h"
#include "export/tables/table.h"
#include "platform/drives.h"

namespace quillon::tables {

// General accounting. The names may also be those of this edition's ledger.
Table ExportGeneralLedger(Drives& drives, const CompanyId& id);
Table ExportCustomerNames(Drives& drives, const CompanyId& id);
Table ExportVendorNames(Drives& drives, const CompanyId& id);
Table ExportEmployeeLedger(Drives& drives, const CompanyId& id);

// Receivables, inventory, job cost, payroll and payables.
Table ExportCustomers(Drives& drives, const CompanyId& id);
Table ExportItems(Drives& drives, const CompanyId& id);
Table ExportJobs(Drives& drives, const CompanyId& id);
Table ExportEmployees(Drives& drives, const CompanyId& id);
Table ExportVendors(Drives& drives, const CompanyId& id);

}  // namespace quillon::tables
