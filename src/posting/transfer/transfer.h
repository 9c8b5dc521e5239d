#pragma once

#include "frame/frame.h"

namespace quillon::transfer {

// K03XMT: commands 51 and 52, the transfers to general accounting and to receivables, and the
// option of command 72 that copies customers and vendors.
Successor Run(Frame& frame);

}  // namespace quillon::transfer
