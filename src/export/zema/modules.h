// The five parts of a company that can be built for ZEMA.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "company/company_id.h"
#include "editions/edition.h"
#include "platform/drives.h"

namespace quillon::zema {

enum class Module { kGeneralLedger, kCustomers, kVendors, kEmployees, kInventory };

// What a module is called on the ZEMA disk.
struct ObjectNames {
  std::string file;
  std::string abbreviation;  // the name of the data file
  std::string screen;
  std::string listing;

  // Of two objects of one name, the second would replace the first.
  bool are_distinct() const { return file != screen && file != listing && screen != listing; }
};

struct ModuleInfo {
  Module module;
  std::string_view name;
  editions::Edition own_edition;
  std::string_view template_stem;
  std::string_view abbreviation;

  // Whether general accounting supplies it to a company that its own edition does not hold.
  bool is_in_ledger() const { return module != Module::kInventory; }

  // The names of its templates, which are also the default answers.
  ObjectNames default_names() const;
};

inline constexpr std::array<ModuleInfo, 5> kModules = {{
    {Module::kGeneralLedger, "General Ledger", editions::Edition::kGeneralAccounting,
     "GENERAL LEDGER", "GLLEDGER"},
    {Module::kCustomers, "Customers", editions::Edition::kReceivables, "CUSTOMER", "CUSTOMR"},
    {Module::kVendors, "Vendors", editions::Edition::kPayables, "VENDOR", "VENDOR"},
    {Module::kEmployees, "Employees", editions::Edition::kPayroll, "EMPLOYEE", "EMPLOYE"},
    {Module::kInventory, "Inventory", editions::Edition::kInventory, "INVENTORY", "INVENTRY"},
}};

// A module, and the edition's company that supplies it.
struct Supply {
  ModuleInfo info;
  CompanyId company;
};

using ShowRecordCount = std::function<void(int count)>;

// The module's data file, from an edition that supplies it. Reports the number of records at the
// start, now and then, and at the end.
std::string ConvertModule(Drives& drives, const CompanyId& source, Module module,
                          const ShowRecordCount& show_count);

}  // namespace quillon::zema
