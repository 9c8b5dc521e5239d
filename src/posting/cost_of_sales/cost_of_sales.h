// K03CST, the first phase of posting: moves the cost of what was sold out of the inventory account.
#pragma once

#include "frame/frame.h"

namespace quillon::cost_of_sales {

Successor Run(Frame& frame);

}  // namespace quillon::cost_of_sales
