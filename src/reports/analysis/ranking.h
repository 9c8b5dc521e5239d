// What the sales analysis compares, and by which measure.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "company/company.h"

namespace quillon::analysis {

// The whole percent of the sales that is profit, rounded down and kept within 32,767 either way.
// 0 without sales, or if more came back than was sold.
int Margin(const Sales& sales);

// An item, a category or a department.
struct Seller {
  std::string label;
  std::string description;
  Sales period;
  Sales year;
};

struct Ranking {
  struct Entry {
    int key;  // the year's margin
    int pointer;
  };

  std::vector<Entry> entries;  // not yet sorted
  std::function<Seller(int pointer)> seller;
};

// Told how many of the items have been read, after each.
using Progress = std::function<void(int done)>;

Ranking RankItems(Company& company, const Progress& progress);
Ranking RankCategories(Company& company, const Progress& progress);

// All the company's departments, and no item of any other.
Ranking RankDepartments(Company& company, const Progress& progress);

}  // namespace quillon::analysis
