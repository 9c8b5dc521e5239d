// K99CVN, part two of the Corvane transfer: builds the data file from part one's transfer file.
#pragma once

#include "frame/frame.h"

namespace quillon::corvane {

Successor Run(Frame& frame);

}  // namespace quillon::corvane
