/*
 * Checks a queue before it runs and explains on a cleared company screen why it cannot.
 * CheckConfigurationComplete looks at the accounts set for the company, and
 * CheckCommandConsistency compares each queued command with a table of the records it needs. Both
 * return true if the queue may go on and otherwise show the refusal and return false. Neither
 * changes the queue.
 */
#include "session/edition_menu/consistency.h"

#include <algorithm>

#include "frame/dialogue.h"
#include "session/edition_menu/commands.h"

namespace quillon::edition_menu {
namespace {

// Inventory items figure in each case; vendors or customers are either required as well or
// accepted instead.
enum class Needs { kItems, kItemsAndVendors, kItemsOrVendors, kItemsOrCustomers };

struct Rule {
  int command;
  std::string_view label;
  Needs needs = Needs::kItems;
};

// A command without a rule passes unchecked, for example 14 or 24. The labels are separate from
// the names in the command table and differ in places, as with 21.
constexpr Rule kRules[] = {
    {11, "Enter Purchase Orders", Needs::kItemsAndVendors},
    {12, "Enter Merchandise Purchased", Needs::kItemsAndVendors},
    {13, "Enter Invoice Register"},
    {15, "Enter Inventory Adjustments"},
    {21, "Print Cash Receipts", Needs::kItemsOrCustomers},
    {22, "Print Merchandise Purchased", Needs::kItemsAndVendors},
    {23, "Print Invoice Register"},
    {25, "Print Inventory"},
    {26, "Print Mdse Purchased (Due Date)", Needs::kItemsOrVendors},
    {27, "Print Purchase Orders", Needs::kItemsAndVendors},
    {28, "Print Price Labels"},
    {29, "Print Daily Invoices"},
    {34, "Print Sales Analysis"},
};

// A group lies between its own boundary and the next one, so equal boundaries, say 40 and 40, mean
// that it is empty. The array therefore needs one element more than there are groups.
bool HasAny(const Status& status, LedgerGroup group) {
  const int index = static_cast<int>(group);
  return status.boundaries[index + 1] > status.boundaries[index];
}

bool IsMet(Needs needs, const Status& status) {
  const bool items = status.item_count() > 0;
  switch (needs) {
    case Needs::kItemsAndVendors: return items && HasAny(status, LedgerGroup::kVendors);
    case Needs::kItemsOrVendors: return items || HasAny(status, LedgerGroup::kVendors);
    case Needs::kItemsOrCustomers: return items || HasAny(status, LedgerGroup::kCustomers);
    case Needs::kItems: break;
  }
  // Kitems leaves the switch and is decided here, by the items alone.
  return items;
}

// Zero means "not set" for every value, including the number of departments. With 2 departments, 9
// general values and 2 times 3 accounts are tested, and a single zero among the 15 makes the
// configuration incomplete.
bool IsComplete(const Config& config) {
  std::vector<int> required = {
      config.income_transfer_account,
      config.capital_income_account,
      config.receivables_account,
      static_cast<int>(config.invoice_numbering),
      config.payables_account,
      config.cash_account,
      config.inventory_account,
      config.sales_tax_account,
      config.departments,
  };
  for (int i = 0; i < config.departments; ++i) {
    required.insert(required.end(), {config.cost_of_sales_accounts[i], config.shrink_accounts[i],
                                     config.overage_accounts[i]});
  }
  return std::ranges::count(required, 0) == 0;
}

void ShowRefusedCommands(Menu& menu, const std::vector<std::string>& refused) {
  constexpr int kUsualRow = 11;
  constexpr int kExplanationRows = 5;
  Console& console = menu.console;
  // The text takes five rows, its blank last one included. A long list moves the start up from row
  // 11: with the message row at 23 and 10 refused commands it would be 23 - 15 = 8.
  const int rows = kExplanationRows + static_cast<int>(refused.size());
  ShowCompanyHeader(menu);
  console.WriteLines(
      std::min(kUsualRow, console.message_row() - rows), menu.column(-20),
      {"The  following  commands  cannot  be", "executed because either the customer,",
       "vendor, or inventory item numbers", "have not been specified:", ""});
  for (const std::string& line : refused)
    console.WriteAt(console.row() + 1, menu.column(-20), line);
}

}  // namespace

bool CheckConfigurationComplete(Menu& menu, const Config& config) {
  // Only the first entry is looked at, and front() requires that the queue is not empty.
  if (menu.queue.front().command >= kCreateCompanyCommand || IsComplete(config)) return true;
  Console& console = menu.console;
  ShowCompanyHeader(menu);
  console.WriteLines(7, menu.column(-18),
                     {"The company configuration has never", "been specified for company "});
  console.WriteInFieldColour(menu.frame.company_id().display());
  console.Write(".");
  console.WriteLines(10, menu.column(-18),
                     {"Before any data entry commands  can", "be executed,  you  must specify the",
                      "company  configuration,  using  the", "edit accounts command."});
  return Refuse(console, "No Company Configuration", false);
}

bool CheckCommandConsistency(Menu& menu, const Status& status) {
  // All refusals are collected before anything is shown, so the operator sees them together. A
  // command queued twice is listed twice.
  std::vector<std::string> refused;
  for (const QueueEntry& entry : menu.queue) {
    const Rule* rule = std::ranges::find(kRules, entry.command, &Rule::command);
    if (rule == std::end(kRules) || IsMet(rule->needs, status)) continue;
    refused.push_back(entry.number_text() + " - " + std::string(rule->label));
  }
  if (refused.empty()) return true;
  ShowRefusedCommands(menu, refused);
  return Refuse(menu.console, "Inconsistent Commands", false);
}

}  // namespace quillon::edition_menu
