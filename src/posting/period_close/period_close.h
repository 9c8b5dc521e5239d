// K03CLS: end of period and end of year.
#pragma once

#include "frame/frame.h"

namespace quillon::period_close {

Successor Run(Frame& frame);

}  // namespace quillon::period_close
