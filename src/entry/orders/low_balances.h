// Choosing which of the items that have run low are to be ordered, and from whom.
#pragma once

#include <vector>

#include "frame/frame.h"

namespace quillon::orders {

enum class ScanEnd {
  kListed,   // the low-balance list holds the choice
  kNothing,  // none was chosen, or the operator has dropped the choice
  kFlushed,  // the command ends as with F2
};

ScanEnd ScanLowBalanceItems(Frame& frame);

struct VendorItems {
  int vendor = 0;
  std::vector<int> items;
};

// Takes one order's items off the head of the low-balance list; none when it is used up.
VendorItems TakeNextLowBalanceVendor(const Block& block);

}  // namespace quillon::orders
