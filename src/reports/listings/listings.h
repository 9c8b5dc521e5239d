#pragma once

#include "frame/frame.h"

namespace quillon::listings {

// K03ILS: command 25, the inventory listings.
Successor Run(Frame& frame);

}  // namespace quillon::listings
