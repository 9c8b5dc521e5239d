// The backorder table (.BO).
#pragma once

#include <vector>

#include "company/kept_file.h"
#include "company/status.h"
#include "encoding/cents.h"

namespace quillon {

struct Backorder {
  int customer = 0;
  int item = 0;
  Quantity quantity = 0;

  bool operator==(const Backorder&) const = default;
};

class Backorders {
 public:
  static constexpr int kMostEntries = 200;
  static constexpr Quantity kLargestEntry = 32'500;

  Backorders(FileSet& files, KeptFile<Status>& status);

  // By customer, and a customer's in the order they were made.
  const std::vector<Backorder>& entries() const;
  bool is_full() const;

  // Returns by how much the table has grown: less than `shortfall` at an entry's limit, and 0
  // when the table is full.
  Quantity RecordBackorder(int customer, int item, Quantity shortfall);
  void Remove(int customer, int item);

 private:
  KeptFile<Status>& status_;
  KeptFile<std::vector<Backorder>> entries_;
};

}  // namespace quillon
