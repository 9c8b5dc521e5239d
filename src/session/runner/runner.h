#pragma once

#include "frame/frame.h"

namespace quillon::runner {

// K03QRN, to which every command returns: starts the program of the next queued command, or the
// edition menu when there is none.
Successor Run(Frame& frame);

}  // namespace quillon::runner
