#pragma once

#include "frame/frame.h"

namespace quillon::analysis {

// K03ANA: command 34, the sales analysis by item, by category or by department.
Successor Run(Frame& frame);

}  // namespace quillon::analysis
