/*
 * Classifies ledger accounts, converts heading numbers and tells whether an account is in use. The
 * conversions are a pair: KeyOfShownNumber goes from the number the operator types to the ledger's
 * key, and ShownNumber goes from a record back to that number. Nothing here changes the ledger or
 * the configuration.
 */
#include "maintenance/edit_accounts/account_rules.h"

#include <algorithm>
#include <array>

namespace quillon::edit_accounts {
namespace {

constexpr int kLowestHeading = 6;

struct AccountRange {
  int highest;
  AccountClass account_class;
};

// Must stay in ascending order for the binary search. A range begins right after the one before
// it, so 8499 is income and 8500 is expense.
constexpr AccountRange kAccountRanges[] = {
    {1999, AccountClass::kAssets},
    {2999, AccountClass::kLiabilities},
    {3999, AccountClass::kCapital},
    {4999, AccountClass::kIncome},
    {7999, AccountClass::kExpense},
    {8499, AccountClass::kIncome},
    {kHighestAccount, AccountClass::kExpense},
};

}  // namespace

AccountClass ClassOfAccount(int number) {
  // Finds the first range whose end is not below the number: 2000 passes 1999 and stops at 2999,
  // liabilities. A number above the last end would find no element to read.
  return std::ranges::lower_bound(kAccountRanges, number, {}, &AccountRange::highest)
      ->account_class;
}

int KeyOfShownNumber(LedgerGroup group, int number) {
  const bool is_heading =
      group == LedgerGroup::kAccounts && number >= kLowestHeading && number < kLowestAccount;
  // A heading's key lies just below that of the account ten times its number: heading 100 comes
  // right before account 1000.
  return is_heading ? KeyOf(10 * number) - 1 : KeyOf(number);
}

int ShownNumber(const LedgerRecord& record) {
  // Reverses the key's step down: a heading record numbered 999 gives (999 + 1) / 10 = 100.
  return record.is_heading() ? (record.number() + 1) / 10 : record.number();
}

std::optional<AccountUse> FindAccountUse(const Config& config, const AccountList& list,
                                         int number) {
  const auto named_in = [&](const auto&... accounts) {
    return ((std::ranges::count(accounts, number) != 0) || ...);
  };
  const std::array control_accounts = {
      config.income_transfer_account, config.capital_income_account, config.receivables_account,
      config.payables_account,        config.disbursements_account,  config.cash_account,
      config.inventory_account,       config.sales_tax_account};
  // The configuration is searched first, so an account that is also a purchase prompt is reported
  // as kConfiguration.
  if (named_in(control_accounts, config.unused_numbers, config.cost_of_sales_accounts,
               config.shrink_accounts, config.overage_accounts, list.income_accounts)) {
    return AccountUse::kConfiguration;
  }
  if (named_in(list.prompt_accounts)) return AccountUse::kPurchasePrompts;
  return std::nullopt;
}

}  // namespace quillon::edit_accounts
