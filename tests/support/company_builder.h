#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "company/company.h"

namespace quillon {

// The accounts of a built company. Department d has the account of department 1, plus d - 1.
inline constexpr int kCash = 1010;             // "Cash"
inline constexpr int kReceivables = 1100;      // "Accounts Receivable"
inline constexpr int kInventory = 1200;        // "Inventory"
inline constexpr int kPayables = 2010;         // "Accounts Payable"
inline constexpr int kSalesTaxPayable = 2100;  // "Sales Tax Payable"
inline constexpr int kCapital = 3010;          // "Retained Earnings"
inline constexpr int kSales = 4001;            // "Sales 1"
inline constexpr int kCostOfSales = 5001;      // "Cost of Sales 1"
inline constexpr int kOverage = 8001;          // "Overage 1"
inline constexpr int kShrink = 8501;           // "Shrink 1"

// The figures of an item that most tests care about; money in cents.
struct ItemFigures {
  Quantity on_hand = 0;
  std::int64_t cost = 0;
  std::int64_t price = 0;
  int vendor = 0;
  int department = 1;
  bool taxable = true;
  std::string description;  // "Item 7" unless given
  std::string category;
};

// Describes a company to be written through the real stores. It starts as "Acme Supply", fully
// configured with the accounts above, one department, LIFO and no sales tax.
class CompanyBuilder {
 public:
  CompanyBuilder& WithDepartments(int count);
  CompanyBuilder& WithBranches(int count);
  CompanyBuilder& WithCosting(Costing costing);
  CompanyBuilder& WithSalesTax(std::string percent);
  CompanyBuilder& WithOption(Option option);
  CompanyBuilder& WithPassword(std::string plain);

  CompanyBuilder& WithAccount(int number, std::string name, std::int64_t forward = 0);

  // Named "Customer 12" or "Vendor 12" unless a name is given.
  CompanyBuilder& WithCustomer(int number, std::string name = "", std::optional<Address> = {});
  CompanyBuilder& WithVendor(int number, std::string name = "", std::optional<Address> = {});

  // With branches, the stock of ItemFigures lies at location 1.
  CompanyBuilder& WithItem(int number, ItemFigures figures = {});
  CompanyBuilder& WithItem(Item item);

  // Both also raise the items' quantities on order or on backorder.
  CompanyBuilder& WithOrder(Order order);
  CompanyBuilder& WithBackorder(Backorder backorder);

  CompanyBuilder& WithEntry(JournalEntry entry);

  // Any other change; it runs inside the save, in the order given.
  CompanyBuilder& With(std::function<void(Company&)> change);

  // Takes the place of any company of that code.
  void Build(Drives& drives, const CompanyId& id) const;

 private:
  CompanyBuilder& WithName(LedgerGroup group, int number, std::string name,
                           std::optional<Address> address);

  int departments_ = 1;
  Config config_ = {.name = "Acme Supply"};
  std::vector<std::function<void(Company&)>> changes_;
};

}  // namespace quillon
