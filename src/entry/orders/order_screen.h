// What the screens of the purchase-order program share.
#pragma once

#include "entry/common/buying.h"
#include "frame/frame.h"

namespace quillon::orders {

inline constexpr int kColumn = 21;
inline constexpr int kRuleRow = 8;
inline constexpr int kReferenceRow = 11;

inline void ShowOrderVendor(Frame& frame, int vendor) {
  ShowVendor(frame, kColumn, "Name: ", vendor);
}

// An item's vendor reference matters only on a printed order, so only then is there a warning.
inline bool WarnIfNotPrimary(Frame& frame, int vendor, int primary) {
  if (vendor == primary || frame.session().destination() == Destination::kScreen) return false;
  frame.console().ShowMessage("Not the Primary Vendor");
  return true;
}

}  // namespace quillon::orders
