// The other editions' status files (.S).
#pragma once

#include <vector>

#include "company/company_id.h"
#include "encoding/cents.h"
#include "platform/drives.h"

namespace quillon::editions {

// The index positions from `first` up to, but without, `end`.
struct Positions {
  int first = 0;
  int end = 0;

  bool empty() const { return first == end; }
};

// The status of a general-accounting, receivables or job-cost company: numbered items, the
// boundaries of the index's groups and, in receivables, running totals.
class EditionStatus {
 public:
  EditionStatus(Drives& drives, const CompanyId& id);

  Positions Group(int group) const;

  // Items are numbered from 1. One that is missing or is no count is thrown as damage, and a
  // count that the file cannot hold exactly is refused.
  int Count(int item) const;
  void SetCount(int item, int count);
  void AddToCount(int item, int more) { SetCount(item, Count(item) + more); }

  void AddToTotal(int total, Cents amount);

  void WriteTargetStatus(Drives& drives) const;

 private:
  std::size_t IndexOf(int item) const;

  FilePath path_;
  std::vector<float> items_;
  std::vector<int> boundaries_;
  std::vector<long double> totals_;
};

// The number of employees.
int ReadPayrollStatus(Drives& drives, const CompanyId& id);

// Where the vendors lie in the index.
Positions ReadPayablesStatus(Drives& drives, const CompanyId& id);

}  // namespace quillon::editions
