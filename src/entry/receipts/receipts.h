// K03RCV: enter merchandise received.
#pragma once

#include "frame/frame.h"

namespace quillon::receipts {

Successor Run(Frame& frame);

}  // namespace quillon::receipts
