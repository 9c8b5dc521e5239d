/*
 * Collects the description of a test company and writes it in one go. The With methods either set
 * the configuration and the department count at once or queue a change, which Build runs later on
 * the open company. Build creates the files, puts in the configuration, adds the standard accounts
 * and then runs the queue in the order of the calls, all within one save. An item must therefore
 * be described before an order or backorder that names it.
 */
#include "support/company_builder.h"

#include <utility>

#include "company/company_files.h"

namespace quillon {
namespace {

// The class follows from the number alone. Sales at 4001 and overage at 8001 are income, cost of
// sales at 5001 and shrink at 8501 are expense, and 9999 is income although its neighbours are
// not.
AccountClass ClassOf(int account) {
  if (account < 2000) return AccountClass::kAssets;
  if (account < 3000) return AccountClass::kLiabilities;
  if (account < 4000) return AccountClass::kCapital;
  const bool income = account < 5000 || (account >= 8000 && account < 8500) || account == 9999;
  return income ? AccountClass::kIncome : AccountClass::kExpense;
}

// Adds the account, or replaces it, and returns its number.
int PutAccount(Company& company, int number, const std::string& name, std::int64_t forward = 0) {
  // For an account class_or_address holds the class; WithName uses the same field for the number
  // of an address record.
  const LedgerRecord record{.class_or_address = static_cast<int>(ClassOf(number)),
                            .key = KeyOf(number),
                            .name = name,
                            .forward = Cents{forward}};
  Ledger& ledger = company.mutable_ledger();
  // The ledger has separate calls for a new and an existing record. The second is needed when
  // WithAccount names a standard account, which SetUpAccounts has already put there.
  if (ledger.Contains(LedgerGroup::kAccounts, number)) {
    ledger.WriteLedgerRecord(LedgerGroup::kAccounts, record);
  } else {
    ledger.InsertLedgerRecord(LedgerGroup::kAccounts, record);
  }
  return number;
}

// Puts the standard accounts in the ledger and their numbers in the configuration. It must run
// after Build has assigned the configuration, which would otherwise wipe out these numbers.
void SetUpAccounts(Company& company, int departments) {
  Config& config = company.mutable_config();
  config.cash_account = PutAccount(company, kCash, "Cash");
  config.receivables_account = PutAccount(company, kReceivables, "Accounts Receivable");
  config.inventory_account = PutAccount(company, kInventory, "Inventory");
  config.payables_account = PutAccount(company, kPayables, "Accounts Payable");
  config.sales_tax_account = PutAccount(company, kSalesTaxPayable, "Sales Tax Payable");
  config.capital_income_account = PutAccount(company, kCapital, "Retained Earnings");
  config.departments = departments;
  // Departments count from 0 in the arrays but from 1 in the names: i = 1 gives "Sales 2" with
  // number 4002 and "Shrink 2" with number 8502.
  for (int i = 0; i < departments; ++i) {
    const auto put = [&](int first, const std::string& name) {
      return PutAccount(company, first + i, name + " " + std::to_string(i + 1));
    };
    company.mutable_account_list().income_accounts[i] = put(kSales, "Sales");
    config.cost_of_sales_accounts[i] = put(kCostOfSales, "Cost of Sales");
    config.overage_accounts[i] = put(kOverage, "Overage");
    config.shrink_accounts[i] = put(kShrink, "Shrink");
  }
}

// Adds to the quantity that the member pointer selects, so several orders for one item add up. It
// works on a copy of the item, which is why the record has to be written back.
void Raise(Company& company, int number, Quantity Item::*figure, Quantity by) {
  Item item = company.items().Require(number);
  item.*figure += by;
  company.mutable_items().WriteItemRecord(item);
}

}  // namespace

CompanyBuilder& CompanyBuilder::WithDepartments(int count) {
  departments_ = count;
  return *this;
}

CompanyBuilder& CompanyBuilder::WithBranches(int count) {
  config_.branches_text = std::to_string(count);
  return *this;
}

CompanyBuilder& CompanyBuilder::WithCosting(Costing costing) {
  config_.set_costing(costing);
  return *this;
}

CompanyBuilder& CompanyBuilder::WithSalesTax(std::string percent) {
  config_.sales_tax_text = std::move(percent);
  return *this;
}

CompanyBuilder& CompanyBuilder::WithOption(Option option) {
  config_.Set(option, true);
  return *this;
}

CompanyBuilder& CompanyBuilder::WithPassword(std::string plain) {
  config_.password = StoredPassword(plain);
  return *this;
}

CompanyBuilder& CompanyBuilder::WithAccount(int number, std::string name, std::int64_t forward) {
  // Captured by value, because the change runs in Build, when the arguments of this call are long
  // gone.
  return With([=](Company& company) { PutAccount(company, number, name, forward); });
}

CompanyBuilder& CompanyBuilder::WithCustomer(int number, std::string name,
                                             std::optional<Address> address) {
  if (name.empty()) name = "Customer " + std::to_string(number);
  return WithName(LedgerGroup::kCustomers, number, std::move(name), std::move(address));
}

CompanyBuilder& CompanyBuilder::WithVendor(int number, std::string name,
                                           std::optional<Address> address) {
  if (name.empty()) name = "Vendor " + std::to_string(number);
  return WithName(LedgerGroup::kVendors, number, std::move(name), std::move(address));
}

CompanyBuilder& CompanyBuilder::WithName(LedgerGroup group, int number, std::string name,
                                         std::optional<Address> address) {
  return With([=](Company& company) {
    LedgerRecord record{.key = KeyOf(number), .name = name};
    if (address) {
      // The address gets its record first, since the ledger record has to carry that record's
      // number. Without an address the field keeps its default.
      record.class_or_address = company.mutable_addresses().AllocateAddressRecord();
      company.mutable_addresses().WriteAddressRecord(record.class_or_address, *address);
    }
    company.mutable_ledger().InsertLedgerRecord(group, record);
  });
}

CompanyBuilder& CompanyBuilder::WithItem(int number, ItemFigures figures) {
  if (figures.description.empty()) figures.description = "Item " + std::to_string(number);
  // The quantity on hand goes in twice, as the single cost layer and as the stock of the first
  // location, so that the two agree. With 5 on hand and a cost of 250, the layer holds 5 and 250
  // cents, and the first location holds 5.
  return WithItem({.number = number,
                   .description = figures.description,
                   .category = figures.category,
                   .vendor = figures.vendor,
                   .department = figures.department,
                   .taxable = figures.taxable,
                   .list_price = Cents{figures.price},
                   .layers = {CostLayer{figures.on_hand, Cents{figures.cost}}},
                   .at_branch = {figures.on_hand}});
}

CompanyBuilder& CompanyBuilder::WithItem(Item item) {
  return With([=](Company& company) { company.mutable_items().AddItem(item); });
}

CompanyBuilder& CompanyBuilder::WithOrder(Order order) {
  return With([=](Company& company) {
    const Order stored = company.mutable_orders().Add(order);
    // The lines come from the order that Add returned, and the item's figure rises by their open
    // quantity.
    for (const OrderLine& line : stored.lines) {
      Raise(company, line.item, &Item::on_order, line.open);
    }
  });
}

CompanyBuilder& CompanyBuilder::WithBackorder(Backorder backorder) {
  return With([=](Company& company) {
    // The item rises by what RecordBackorder returns, not by the quantity asked for. The backorder
    // is recorded before Raise reads the item, because arguments are evaluated before the
    // function's body runs.
    Raise(company, backorder.item, &Item::on_backorder,
          company.mutable_backorders().RecordBackorder(backorder.customer, backorder.item,
                                                       backorder.quantity));
  });
}

CompanyBuilder& CompanyBuilder::WithEntry(JournalEntry entry) {
  return With([=](Company& company) { company.mutable_journal().WriteJournalEntry(entry); });
}

CompanyBuilder& CompanyBuilder::With(std::function<void(Company&)> change) {
  changes_.push_back(std::move(change));
  return *this;
}

// Leaves the builder unchanged, so the same description can be built again under another id.
void CompanyBuilder::Build(Drives& drives, const CompanyId& id) const {
  drives.Delete(id.ConfigFile());
  CreateCompanyFiles(drives, id, "");
  Company company(drives, id);
  Save save = company.BeginSave();
  // Replaces the whole configuration, so it has to come before the account numbers are filled in.
  company.mutable_config() = config_;
  SetUpAccounts(company, departments_);
  // Runs after the standard accounts exist, which lets a queued WithAccount rename one or give it
  // a balance.
  for (const auto& change : changes_) change(company);
  save.Commit();
}

}  // namespace quillon
