// The company configuration (.CNF) and the department account list (.P).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "company/company_id.h"
#include "company/cost_layers.h"
#include "platform/drives.h"

namespace quillon {

inline constexpr int kMostDepartments = 10;
inline constexpr int kMostBranches = 10;

// Character i of a password, counted from 1, is stored lowered by i.
std::string StoredPassword(std::string_view plain);
std::string PlainPassword(std::string_view stored);

// The stored form of the placeholder.
inline constexpr std::string_view kNoPassword = "YXWVUT";

// A configuration that is not complete may hold 0.
enum class InvoiceNumbering { kAutomatic = 1, kManual = 2, kOptional = 3 };

enum class Option {
  kLifo = 2,
  kTransferToReceivables = 4,
  kTransferToGeneralAccounting = 8,
  kNameOnForms = 16,
  kTransferToPayables = 32,
  kFifo = 64,
  kAverage = 128,
};

// An account number for each department; index 0 is department 1, and 0 means none.
using DepartmentAccounts = std::array<int, kMostDepartments>;

// As constructed, the configuration of a new company. One that is read and written again is
// unchanged byte for byte, which is why three numbers are kept as their texts.
struct Config {
  std::string name;
  std::string password{kNoPassword};  // in its stored form
  std::string installation;

  int income_transfer_account = 9999;
  int capital_income_account = 0;
  int receivables_account = 0;
  InvoiceNumbering invoice_numbering = InvoiceNumbering::kAutomatic;
  int payables_account = 0;
  int disbursements_account = 0;  // no screen of this edition sets it
  int cash_account = 0;
  int inventory_account = 0;
  int sales_tax_account = 0;
  std::array<int, 2> unused_numbers = {};
  int departments = 0;
  DepartmentAccounts cost_of_sales_accounts = {};
  DepartmentAccounts shrink_accounts = {};
  DepartmentAccounts overage_accounts = {};

  std::array<std::string, 3> mailing_address;
  std::array<std::string, 3> shipping_address;
  std::string telephone = "000 000-0000";
  std::string tax_exempt_number;
  std::string sales_tax_text = "0";  // a percentage
  std::string options_text = " 2";
  std::string price_label_code = "BLACKHORSE";  // the letters for 1 to 9, then 0
  std::string branches_text = "0";

  bool Has(Option option) const;
  void Set(Option option, bool on);

  // Average if that bit is set, else LIFO if that is, else FIFO.
  Costing costing() const;

  // The invoice program reads the bits in another order. The two agree when exactly one is set.
  Costing invoice_costing() const;
  void set_costing(Costing costing);

  float sales_tax_rate() const;
  int branches() const;

  // An item's department, or 1 if the company has no such department.
  int DepartmentOf(int item_department) const;

  bool operator==(const Config&) const = default;
};

Config ReadCompanyConfig(Drives& drives, const CompanyId& id);
void WriteCompanyConfig(Drives& drives, const CompanyId& id, const Config& config);

// Whether the file is of the release that kept only the name on its first line.
bool HasOlderConfig(Drives& drives, const CompanyId& id);

struct AccountList {
  DepartmentAccounts income_accounts = {};
  std::array<int, 10> prompt_accounts = {};  // offered when merchandise received is distributed

  bool operator==(const AccountList&) const = default;
};

AccountList ReadDepartmentAccounts(Drives& drives, const CompanyId& id);
void WriteDepartmentAccounts(Drives& drives, const CompanyId& id, const AccountList& list);

}  // namespace quillon
