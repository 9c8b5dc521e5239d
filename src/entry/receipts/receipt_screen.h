// What the screens of the receiving program share.
#pragma once

#include "entry/common/buying.h"
#include "frame/frame.h"

namespace quillon::receipts {

inline constexpr int kColumn = 22;
inline constexpr int kHeaderRow = 4;

inline void ShowReceiptVendor(Frame& frame, int vendor) {
  ShowVendor(frame, kColumn, "Name:", vendor);
}

}  // namespace quillon::receipts
