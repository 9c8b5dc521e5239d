#include "posting/period_close/closing.h"

#include <initializer_list>

namespace quillon::period_close {
namespace {

std::vector<LedgerRecord> Accounts(Company& company) {
  std::vector<LedgerRecord> records = company.ledger().Records(LedgerGroup::kAccounts);
  std::erase_if(records, [](const LedgerRecord& record) { return !record.is_account(); });
  return records;
}

void WriteAccount(Company& company, const LedgerRecord& account) {
  company.mutable_ledger().WriteLedgerRecord(LedgerGroup::kAccounts, account);
}

void RollBalancesForward(Company& company) {
  const bool has_entries = company.status().posting != Posting::kNothingEntered;
  for (LedgerRecord& account : Accounts(company)) {
    if (has_entries) account.forward += account.current;
    account.current = {};
    WriteAccount(company, account);
  }
}

void AddToCapital(Company& company, Cents amount) {
  LedgerRecord capital =
      company.ledger().Require(LedgerGroup::kAccounts, company.config().capital_income_account);
  capital.forward += amount;
  WriteAccount(company, capital);
}

// Each posting has moved its net income to capital through the income transfer account, so what
// is cleared normally sums to zero. Balances brought in with the files may not have gone that way:
// where dropping them would put balanced books out of balance, they go to capital now.
void ClearIncomeAndExpense(Company& company) {
  Cents total;
  Cents cleared;
  for (LedgerRecord& account : Accounts(company)) {
    total += account.forward;
    const AccountClass kind = account.account_class();
    if (kind != AccountClass::kIncome && kind != AccountClass::kExpense) continue;
    cleared += account.forward;
    account.forward = account.current = {};
    account.chain_head = 0;
    WriteAccount(company, account);
  }
  if (total.is_zero() && !cleared.is_zero()) AddToCapital(company, cleared);
}

void ClearItemSales(Company& company, std::initializer_list<Sales Item::*> figures) {
  for (const int number : company.items().Numbers()) {
    Item item = company.items().Require(number);
    for (const auto figure : figures) item.*figure = {};
    company.mutable_items().WriteItemRecord(item);
  }
}

}  // namespace

void ClosePeriod(Company& company) {
  Save save = company.BeginSave();
  RollBalancesForward(company);
  ClearItemSales(company, {&Item::period});
  company.ClearStatusForPeriod();
  save.Commit();
}

void CloseYear(Company& company) {
  Save save = company.BeginSave();
  ClearIncomeAndExpense(company);
  ClearItemSales(company, {&Item::period, &Item::year});
  company.ClearStatusForPeriod();
  save.Commit();
}

}  // namespace quillon::period_close
