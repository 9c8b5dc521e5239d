#pragma once

#include "frame/frame.h"

namespace quillon::orders {

// K03PRQ: command 11, enter purchase orders.
Successor Run(Frame& frame);

}  // namespace quillon::orders
