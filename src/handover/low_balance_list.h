// The items chosen for ordering, kept in the block while the documents program prints an order.
#pragma once

#include <span>
#include <vector>

#include "handover/block.h"

namespace quillon {

struct LowBalanceEntry {
  int vendor = 0;
  int item = 0;

  bool operator==(const LowBalanceEntry&) const = default;
};

class LowBalanceList {
 public:
  static constexpr int kMostEntries = 1000;

  // Allocates the list's area, and the document area before it, unless they are there already.
  // A list whose area is new is empty.
  static void Allocate(Block& block);

  explicit LowBalanceList(const Block& block)
      : session_(block.session()), area_(block.area(Area::kLowBalance)) {}

  std::vector<LowBalanceEntry> entries() const;

  // At most kMostEntries.
  void set_entries(std::span<const LowBalanceEntry> entries);

 private:
  SessionArea session_;
  Region area_;
};

}  // namespace quillon
