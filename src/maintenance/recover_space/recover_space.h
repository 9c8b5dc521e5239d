#pragma once

#include "frame/frame.h"

namespace quillon::recover_space {

// K03CMP: command 75, which cuts the purchase-order file back to the records in use.
Successor Run(Frame& frame);

}  // namespace quillon::recover_space
