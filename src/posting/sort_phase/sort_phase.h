// K03ORD, the second phase of posting: sorts the journal's lines into summaries and chains.
#pragma once

#include "frame/frame.h"

namespace quillon::sort_phase {

Successor Run(Frame& frame);

}  // namespace quillon::sort_phase
