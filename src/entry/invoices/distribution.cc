/*
 * Spreads the lines of an invoice over its credit accounts. The income shares are built first, one
 * for each department with an account, and each line is then added to one of them by index.
 * IncomeShares and ShareOf must therefore skip the same departments, those whose account is 0.
 */
#include "entry/invoices/distribution.h"

#include <algorithm>

namespace quillon::invoices {
namespace {

std::vector<Share> IncomeShares(const DepartmentAccounts& accounts) {
  std::vector<Share> shares;
  for (const int account : accounts) {
    if (account != 0) shares.push_back({account});
  }
  // At least one share must exist, as ShareOf falls back on index 0.
  if (shares.empty()) throw Error(ErrorNumber::kBadData, "No department has an income account");
  return shares;
}

// Counts the accounts in use before the department's own. With accounts {4000, 0, 4020, ...},
// department 3 gives 1, while department 2 gives 0, the first share.
std::ptrdiff_t ShareOf(const DepartmentAccounts& accounts, int department) {
  if (department < 1 || department > kMostDepartments || accounts[department - 1] == 0) return 0;
  return std::count_if(accounts.begin(), accounts.begin() + department - 1,
                       [](int account) { return account != 0; });
}

}  // namespace

std::vector<Share> Distribution::credits() const {
  std::vector<Share> shares = income;
  shares.push_back(sales_tax);
  return shares;
}

Cents Distribution::total() const {
  Cents sum = sales_tax.amount;
  for (const Share& share : income) sum += share.amount;
  return sum;
}

Distribution ComputeInvoiceTotals(Company& company, const std::vector<InvoiceLine>& lines) {
  const DepartmentAccounts& accounts = company.account_list().income_accounts;
  Distribution distribution = {.income = IncomeShares(accounts),
                               .sales_tax = {company.config().sales_tax_account}};
  for (const Share& share : distribution.credits()) {
    company.ledger().Require(LedgerGroup::kAccounts, share.account);
  }
  for (const InvoiceLine& line : lines) {
    const int department = company.items().Require(line.item).department;
    distribution.income[ShareOf(accounts, department)].amount += line.extended_price();
    distribution.sales_tax.amount += line.tax;
    // The discount is the full price less the rounded extended price, so the two add up exactly.
    distribution.discount += line.price * line.sold - line.extended_price();
  }
  return distribution;
}

}  // namespace quillon::invoices
