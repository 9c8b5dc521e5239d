/*
 * Reads the customers, vendors or ledger accounts of another edition's company and reduces them to
 * one common record, so that the caller need not handle each edition apart. Which reader runs
 * follows from the company id alone. The records keep the order in which that reader delivers
 * them.
 */
#include "posting/transfer/source_names.h"

#include "editions/edition.h"
#include "editions/general_accounting.h"
#include "editions/payables.h"
#include "editions/receivables.h"

namespace quillon::transfer {
namespace {

// 6 and 7 stand for no address here. Any other number would lay claim to someone else's.
int CarriedAddressField(int field) { return field == 6 || field == 7 ? field : 0; }

}  // namespace

std::vector<SourceName> ReadSourceNames(Drives& drives, const CompanyId& source,
                                        LedgerGroup group) {
  std::vector<SourceName> names;
  const editions::Edition edition = editions::EditionOf(source);
  if (edition == editions::Edition::kReceivables) {
    for (const editions::Customer& customer : editions::ReadCustomers(drives, source)) {
      names.push_back({customer.number, customer.name, customer.address});
    }
  } else if (edition == editions::Edition::kPayables) {
    for (const editions::Vendor& vendor : editions::ReadVendors(drives, source)) {
      names.push_back({vendor.number, vendor.name, vendor.address});
    }
  } else {
    // Only this branch uses `group`.
    for (const LedgerRecord& record : editions::ReadLedgerRecords(drives, source, group)) {
      // The address stays empty here, and just the field number is carried: a record with 7 keeps
      // 7, one with 3 gets 0.
      names.push_back({.number = record.number(),
                       .name = record.name,
                       .address_field = CarriedAddressField(record.class_or_address)});
    }
  }
  return names;
}

}  // namespace quillon::transfer
