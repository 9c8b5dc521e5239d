#pragma once

#include "frame/frame.h"

namespace quillon::adjustments {

// K03ADJ: command 14, enter general journal; 15, enter inventory adjustments; and 16, enter
// initial inventory.
Successor Run(Frame& frame);

}  // namespace quillon::adjustments
