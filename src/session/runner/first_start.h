#pragma once

#include "frame/frame.h"

namespace quillon::runner {

// Whether the block holds a session that this edition has set up.
bool HasSession(const Frame& frame);

// Shows the title screen, sets a session up or takes over the one found, and starts the menu.
Successor StartEditionSession(Frame& frame);

}  // namespace quillon::runner
