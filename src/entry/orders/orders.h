// K03PRQ: enter purchase orders.
#pragma once

#include "frame/frame.h"

namespace quillon::orders {

Successor Run(Frame& frame);

}  // namespace quillon::orders
