// Finding the open purchase order that goods have arrived for.
#pragma once

#include <optional>

#include "frame/frame.h"

namespace quillon::receipts {

struct OrderChoice {
  std::optional<Order> order;
  bool flushed = false;  // the command ends as with F2
};

// Shows the open orders one by one, from a vendor that the operator names.
OrderChoice ChooseOpenOrder(Frame& frame);

}  // namespace quillon::receipts
