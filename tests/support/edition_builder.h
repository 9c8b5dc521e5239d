#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "company/ledger.h"
#include "editions/edition.h"
#include "editions/general_accounting.h"
#include "editions/job_cost.h"
#include "editions/payables.h"
#include "editions/payroll.h"
#include "editions/receivables.h"
#include "encoding/fields.h"
#include "platform/drives.h"

namespace quillon {

// Describes a company of one of the other editions, and writes its files by layouts of its own.
// It starts as "Acme Supply", without a password and with an empty journal. Every configuration
// number and status item is 0, but general accounting has the control accounts 1100 and 2010 and
// eight payroll accounts. Records are indexed in the order given.
class EditionBuilder {
 public:
  explicit EditionBuilder(editions::Edition edition);

  EditionBuilder& WithPassword(std::string_view plain);
  EditionBuilder& WithStatusItem(int item, int value);  // general accounting and receivables

  // General accounting. The accounts of WithAccount, which receivables takes too, are of class 1.
  EditionBuilder& WithControlAccounts(int receivables, int payables);
  EditionBuilder& WithPayrollAccounts(int count);
  EditionBuilder& WithAccount(int number, std::string name = "");
  EditionBuilder& WithRecord(LedgerGroup group, const LedgerRecord& record);
  EditionBuilder& WithLedgerEmployee(const editions::LedgerEmployee& employee);  // 0s: no link

  // Receivables. Balances are aged unless WithSingleBalance says otherwise.
  EditionBuilder& WithSingleBalance();
  EditionBuilder& WithInvoiceIndex();
  EditionBuilder& WithRevolvingRate(int hundredths_of_percent);
  EditionBuilder& WithCustomer(const editions::Customer& customer);
  EditionBuilder& WithPaymentDefinition(int code, std::int64_t cents);

  // Job cost. A detail finds its work code by `work_code`.
  EditionBuilder& WithJob(const editions::Job& job);
  EditionBuilder& WithWorkCode(const editions::WorkCode& work);

  EditionBuilder& WithEmployee(const editions::Employee& employee);
  EditionBuilder& WithVendor(const editions::Vendor& vendor);

  // Writes the company of that drive and code, and returns its id in this builder's edition.
  CompanyId Build(Drives& drives, const CompanyId& company) const;

 private:
  // Returns the number of the first record that `fields` fill.
  int Append(const std::string& extension, int record_length, const FieldWriter& fields);
  EditionBuilder& Index(int group, int key, int record);
  EditionBuilder& Index(int group, std::string_view code, int record);

  std::string ConfigFile() const;
  std::string StatusFile() const;
  std::string IndexTable() const;

  editions::Edition edition_;
  std::string password_ = "HDKQNB";
  std::array<int, 19> numbers_ = {};
  std::array<int, 31> items_ = {};
  std::array<std::vector<std::string>, 7> groups_;  // the index entries
  std::map<std::string, std::string> files_;        // by extension
};

}  // namespace quillon
