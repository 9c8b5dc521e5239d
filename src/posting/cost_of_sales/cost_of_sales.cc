/*
 * Moves the month's cost of sales from the inventory account to the departments' accounts as one
 * journal entry, then chains to the next program. Run makes the transfer only if there is an
 * inventory account and some cost is not zero; otherwise the costs stay as they are. Clearing the
 * costs, numbering the entry and writing it belong to one save.
 */
#include "posting/cost_of_sales/cost_of_sales.h"

#include <utility>
#include <vector>

namespace quillon::cost_of_sales {
namespace {

constexpr std::string_view kExplanation = "Inventory To Cost Of Sales Transfer";

using DepartmentCosts = decltype(Monthly::cost_of_sales);

// A department without an account is charged to department 1. The lines balance.
std::vector<JournalLine> TransferLines(const Config& config, const DepartmentCosts& costs) {
  std::vector<JournalLine> lines = {{.account = config.inventory_account}};
  // Accounts that are 0 are kept for now, so that a line's index equals its department number,
  // with inventory at 0.
  for (const int account : config.cost_of_sales_accounts) lines.push_back({.account = account});
  for (int i = 0; i < kMostDepartments; ++i) {
    const int department = config.cost_of_sales_accounts[i] != 0 ? i + 1 : 1;
    lines[department].amount += costs[i];
    lines.front().amount -= costs[i];
  }
  if (lines[1].account == 0 && !lines[1].amount.is_zero()) {
    throw Error(ErrorNumber::kBadData, "Department 1 has no cost-of-sales account");
  }
  // Must follow the loop, which finds its lines by index.
  std::erase_if(lines, [](const JournalLine& line) { return line.amount.is_zero(); });
  return lines;
}

void PostCostOfSales(Company& company, Date as_of) {
  Save save = company.BeginSave();
  // Takes the costs and leaves zeros, so a second run does not transfer them again.
  const std::vector<JournalLine> lines =
      TransferLines(company.config(), std::exchange(company.mutable_monthly().cost_of_sales, {}));
  if (!lines.empty()) {
    const int number = ++company.mutable_status().last_entry_number;
    company.mutable_journal().WriteJournalEntry(
        {.code = JournalCode::kGeneralJournal,
         .date = as_of,
         .reference = std::to_string(number),
         .lines = lines,
         .description = std::string(kExplanation) + kLineSeparator},
        JournalRoom::kReserved);
  }
  save.Commit();
}

}  // namespace

Successor Run(Frame& frame) {
  Console& console = frame.console();
  frame.ShowHeading("I/C - Post  Ledger: " + frame.company_id().display(),
                    QueueEntry{kPostingMenu, frame.queue().current().command}.screen_number());
  console.ShowPleaseWait();
  Company& company = frame.company();
  const bool has_inventory_account = company.config().inventory_account != 0;

  frame.BeginMainWork();
  if (has_inventory_account && company.monthly().cost_of_sales != DepartmentCosts{}) {
    console.ShowNotice(console.message_row(), " Posting Cost Of Sales ");
    PostCostOfSales(company, frame.session().as_of_date());
  }
  return ChainToProgram{"ORD"};
}

}  // namespace quillon::cost_of_sales
