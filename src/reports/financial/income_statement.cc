/*
 * Works out the figures of an income statement. GatherAccounts sorts the chart's income and
 * expense accounts into sections by the headings it meets. StatementOf copies that Statement and
 * then cuts the copy down to one department or merges the departments, so the gathered one can
 * serve for several calls. The two format functions turn the results into text.
 */
#include "reports/financial/income_statement.h"

#include <cmath>
#include <set>

#include "encoding/number_text.h"
#include "frame/amounts.h"
#include "platform/error.h"

namespace quillon::financial {
namespace {

constexpr int kMostTenthsOfPercent = 9999;

Amounts AmountsAsShown(const LedgerRecord& record) {
  // The amounts are taken as debits, so income is negated: -1000 brought forward and -200 current
  // come out as 200 for the period and 1200 for the year.
  const Amounts debits = {record.current, record.forward + record.current};
  return record.account_class() == AccountClass::kIncome ? Amounts{} - debits : debits;
}

std::vector<StatementAccount> MergeDepartmentAccounts(const std::vector<StatementAccount>& all) {
  std::vector<StatementAccount> merged;
  for (const StatementAccount& account : all) {
    // Compares with the last account only, so the accounts must come in order of number. 4010 and
    // 4013 share 401 and are added up.
    if (!merged.empty() && merged.back().number / 10 == account.number / 10) {
      merged.back().amounts = merged.back().amounts + account.amounts;
    } else {
      merged.push_back(account);
    }
  }
  return merged;
}

}  // namespace

Amounts Section::Total() const {
  Amounts total;
  for (const StatementAccount& account : accounts) total = total + account.amounts;
  return total;
}

Statement GatherAccounts(const Books& books) {
  Statement all;
  auto section = all.begin();
  for (const LedgerRecord& record : books.Chart()) {
    if (record.account_class() < AccountClass::kIncome) continue;
    if (record.is_heading()) {
      // The first section is for accounts ahead of any heading, which leaves five for headings; a
      // sixth one runs past the end.
      if (++section == all.end()) {
        throw DamagedFile(books.id.File(extension::kLedger).text(), "it has too many headings");
      }
      section->name = record.name;
    } else if (record.number() != books.config.income_transfer_account) {
      section->accounts.push_back({record.number(), record.name, AmountsAsShown(record)});
    }
  }
  return all;
}

std::vector<int> DepartmentsInUse(const Statement& all) {
  std::set<int> departments;
  for (const Section& section : all) {
    for (const StatementAccount& account : section.accounts)
      departments.insert(account.department());
  }
  return {departments.begin(), departments.end()};
}

Statement StatementOf(const Statement& all, int department) {
  const bool is_consolidated = department == kConsolidated;
  Statement statement = all;
  for (Section& section : statement) {
    // Merging comes first: 50 in one department and -50 in another make an account of 0, which is
    // then left out.
    if (is_consolidated) section.accounts = MergeDepartmentAccounts(section.accounts);
    std::erase_if(section.accounts, [&](const StatementAccount& account) {
      return account.amounts.is_zero() || (!is_consolidated && account.department() != department);
    });
  }
  return statement;
}

std::string FormatPercent(Cents amount, Cents base) {
  if (base.is_zero()) return "***";
  // Rounded to the nearest tenth: one third gives 333, shown as "33.3". A value of 5 comes out as
  // ".5", without a leading 0.
  const int tenths = WholePart(std::fabs(amount.real() * 1000 / base.real()) + 0.5L);
  if (tenths > kMostTenthsOfPercent) return "***";
  std::string text = std::to_string(tenths);
  return text.insert(text.size() - 1, 1, '.');
}

std::string FormatStatementAmount(Cents amount) {
  std::string text = FormatAmountPrint(amount);
  if (!text.ends_with('-')) return text;
  text.back() = ')';
  if (!text.starts_with(' ')) return "(" + text;
  // The parenthesis takes the place of the last blank before the figure, which keeps the width: "
  // 12.50-" becomes " (12.50)".
  text[text.rfind(' ')] = '(';
  return text;
}

}  // namespace quillon::financial
