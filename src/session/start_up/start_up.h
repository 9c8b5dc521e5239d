// K00BOOT: fills the system area, or lets the operator specify the drives.
#pragma once

#include "frame/frame.h"

namespace quillon::start_up {

Successor Run(Frame& frame);

}  // namespace quillon::start_up
