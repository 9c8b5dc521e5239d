// The figures of an income statement, apart from its printing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "encoding/cents.h"
#include "reports/financial/books.h"

namespace quillon::financial {

// Income and expenses are both positive.
struct Amounts {
  Cents current;
  Cents year;

  bool is_zero() const { return current.is_zero() && year.is_zero(); }
  friend Amounts operator+(Amounts a, Amounts b) {
    return {a.current + b.current, a.year + b.year};
  }
  friend Amounts operator-(Amounts a, Amounts b) {
    return {a.current - b.current, a.year - b.year};
  }
};

struct StatementAccount {
  int number = 0;
  std::string name;
  Amounts amounts;

  int department() const { return number % 10; }
};

struct Section {
  std::string name;
  std::vector<StatementAccount> accounts;

  Amounts Total() const;
};

// The sections follow the chart's five headings of income and expenses.
enum SectionNumber {
  kBeforeHeadings,
  kIncome,
  kCostOfSales,
  kExpenses,
  kOtherIncome,
  kOtherExpenses
};
using Statement = std::array<Section, kOtherExpenses + 1>;

// In the place of a department from 0 to 9.
inline constexpr int kConsolidated = 10;

// All the income and expense accounts, but for the income transfer account.
Statement GatherAccounts(const Books& books);

// The departments that have an account, ascending.
std::vector<int> DepartmentsInUse(const Statement& all);

// The department's accounts that have an amount. When consolidated, those that differ only in the
// department are added up under the name of the first.
Statement StatementOf(const Statement& all, int department);

// "12.5", without a sign; "***" of a base of 0, and above 999.9.
std::string FormatPercent(Cents amount, Cents base);

// As the reports print an amount, but a negative one in parentheses.
std::string FormatStatementAmount(Cents amount);

}  // namespace quillon::financial
