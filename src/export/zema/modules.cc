/*
 * Builds the contents of one data file from a company's records. ConvertModule picks a reader and
 * a record function by the module and by the edition of the source, since general accounting has
 * its own records of customers, vendors and employees. The chosen Export method hands both to
 * Convert, which joins the records and reports progress. An exception from a record passes
 * straight through, so no part of a file is returned.
 */
#include "export/zema/modules.h"

#include <vector>

#include "editions/inventory.h"
#include "export/account_groups.h"
#include "export/zema/records/records.h"

namespace quillon::zema {
namespace {

// How many records pass between two showings of their number.
constexpr int kOften = 10;
constexpr int kSeldom = 25;

// Holds only references, so it must not outlive the arguments of ConvertModule, which makes one
// for each call.
class Exporter {
 public:
  Exporter(Drives& drives, const CompanyId& source, const ShowRecordCount& show_count)
      : drives_(drives), source_(source), show_count_(show_count) {}

  std::string ExportLedgerAccounts() {
    return Convert(ExportedAccounts(ReadGroup(LedgerGroup::kAccounts)), AccountRecord);
  }

  std::string ExportLedgerCustomers() {
    return Convert(ReadGroup(LedgerGroup::kCustomers), LedgerCustomerRecord);
  }

  std::string ExportLedgerVendors() {
    return Convert(ReadGroup(LedgerGroup::kVendors), LedgerVendorRecord);
  }

  std::string ExportLedgerEmployees() {
    return Convert(ReadLedgerEmployees(drives_, source_, editions::PayrollAccounts::kAllLinked),
                   LedgerEmployeeRecord);
  }

  std::string ExportReceivablesCustomers() {
    // Read once before the loop, because each customer's record needs the aging settings and the
    // revolving rate.
    const editions::EditionConfig config = editions::ReadEditionConfig(drives_, source_);
    return Convert(editions::ReadCustomers(drives_, source_),
                   [&](const editions::Customer& one) { return CustomerRecord(one, config); });
  }

  std::string ExportPayablesVendors() {
    return Convert(editions::ReadVendors(drives_, source_), VendorRecord);
  }

  std::string ExportPayrollEmployees() {
    return Convert(editions::ReadEmployees(drives_, source_), EmployeeRecord, kSeldom);
  }

  std::string ExportInventoryItems() {
    return Convert(editions::ReadItems(drives_, source_), ItemRecord, kSeldom);
  }

 private:
  std::vector<LedgerRecord> ReadGroup(LedgerGroup group) {
    return editions::ReadLedgerRecords(drives_, source_, group);
  }

  std::string Convert(const auto& sources, const auto& record_of, int interval = kOften) {
    std::string file;
    int count = 0;
    for (const auto& source : sources) {
      // The count is shown before its record is added: 23 records at an interval of 10 show 0, 10,
      // 20 and, after the loop, 23. With no records the call after the loop still reports 0.
      if (count % interval == 0) show_count_(count);
      file += record_of(source);
      ++count;
    }
    show_count_(count);
    return file;
  }

  Drives& drives_;
  const CompanyId& source_;
  const ShowRecordCount& show_count_;
};

}  // namespace

ObjectNames ModuleInfo::default_names() const {
  // Customers get "CUSTOMER FILE", "CUSTOMR", "CUSTOMER SCREEN" and "CUSTOMER LISTING". The
  // endings keep the file, screen and listing names distinct.
  const std::string stem(template_stem);
  return {stem + " FILE", std::string(abbreviation), stem + " SCREEN", stem + " LISTING"};
}

std::string ConvertModule(Drives& drives, const CompanyId& source, Module module,
                          const ShowRecordCount& show_count) {
  Exporter exporter(drives, source, show_count);
  const bool from_ledger = editions::EditionOf(source) == editions::Edition::kGeneralAccounting;
  switch (module) {
    case Module::kGeneralLedger: return exporter.ExportLedgerAccounts();
    case Module::kCustomers:
      return from_ledger ? exporter.ExportLedgerCustomers() : exporter.ExportReceivablesCustomers();
    case Module::kVendors:
      return from_ledger ? exporter.ExportLedgerVendors() : exporter.ExportPayablesVendors();
    case Module::kEmployees:
      return from_ledger ? exporter.ExportLedgerEmployees() : exporter.ExportPayrollEmployees();
    // Goes on to the return after the switch, so that each path gives a value. The edition is not
    // asked, as the ledger supplies no inventory.
    case Module::kInventory: break;
  }
  return exporter.ExportInventoryItems();
}

}  // namespace quillon::zema
