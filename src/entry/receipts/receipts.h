#pragma once

#include "frame/frame.h"

namespace quillon::receipts {

// K03RCV: command 12, enter merchandise purchased.
Successor Run(Frame& frame);

}  // namespace quillon::receipts
