/*
 * Builds the rankings for items, categories and departments. Each pairs a margin for the year with
 * a pointer, and supplies a function that finds the seller for that pointer. For items the pointer
 * is the item number and the record is read again on demand; for groups it is the index in a list
 * of sums held by the function itself.
 */
#include "reports/analysis/ranking.h"

#include <algorithm>
#include <utility>

#include "encoding/number_text.h"

namespace quillon::analysis {
namespace {

constexpr int kWidestMargin = 32767;

void Add(Sales& sum, const Sales& sales) {
  sum.turns += sales.turns;
  sum.cost += sales.cost;
  sum.amount += sales.amount;
}

void Add(Seller& group, const Item& item) {
  Add(group.period, item.period);
  Add(group.year, item.year);
}

void ForEachItem(const Items& items, const std::vector<int>& numbers, const Progress& progress,
                 const std::function<void(const Item&)>& visit) {
  int done = 0;
  for (const int number : numbers) {
    visit(items.Require(number));
    progress(++done);
  }
}

Ranking RankGroups(std::vector<Seller> groups) {
  Ranking ranking;
  for (int i = 0; i < std::ssize(groups); ++i)
    ranking.entries.push_back({Margin(groups[i].year), i});
  // The list moves into the function, so it outlives this call. This must come after the loop,
  // which still reads it.
  ranking.seller = [groups = std::move(groups)](int place) { return groups[place]; };
  return ranking;
}

}  // namespace

int Margin(const Sales& sales) {
  // No sales amount gives 0 and avoids a division by zero; negative turns give 0 as well.
  if (sales.turns < 0 || sales.amount.is_zero()) return 0;
  const long double profit = sales.amount.real() - sales.cost.real();
  // Sales of 200 at a cost of 150 give 50 * 100 / 200 = 25.
  return std::clamp(WholePart(profit * 100 / sales.amount.real()), -kWidestMargin, kWidestMargin);
}

Ranking RankItems(Company& company, const Progress& progress) {
  const Items& items = company.items();
  Ranking ranking;
  ForEachItem(items, items.Numbers(), progress, [&](const Item& item) {
    ranking.entries.push_back({Margin(item.year), item.number});
  });
  // Holds a reference to the company's items, so the ranking must not outlive the company.
  ranking.seller = [&items](int number) {
    const Item item = items.Require(number);
    return Seller{std::to_string(number), item.description, item.period, item.year};
  };
  return ranking;
}

Ranking RankCategories(Company& company, const Progress& progress) {
  const Items& items = company.items();
  std::vector<Seller> groups;
  ForEachItem(items, items.NumbersInKeyOrder(KeyList::kCategory), progress, [&](const Item& item) {
    // A new label opens a new group. This relies on the key order: unsorted items would split a
    // category into several groups.
    if (groups.empty() || groups.back().label != item.category) groups.push_back({item.category});
    Add(groups.back(), item);
  });
  return RankGroups(std::move(groups));
}

Ranking RankDepartments(Company& company, const Progress& progress) {
  const int count = company.config().departments;
  std::vector<Seller> groups;
  // Each configured department gets a group, so one without sales is still listed, with margin 0.
  for (int department = 1; department <= count; ++department) {
    groups.push_back({NumberText(department)});
  }
  const Items& items = company.items();
  ForEachItem(items, items.Numbers(), progress, [&](const Item& item) {
    // Department 3 adds to groups[2]; an item whose department is outside the configured range is
    // left out.
    if (item.department >= 1 && item.department <= count) Add(groups[item.department - 1], item);
  });
  return RankGroups(std::move(groups));
}

}  // namespace quillon::analysis
