#pragma once

#include "frame/frame.h"

namespace quillon::edit_accounts {

// The screen of the password, the costing method and the other options. True when the operator
// confirms the whole configuration, false to go back to the screen before.
bool EditOptions(Console& console, Config& config);

}  // namespace quillon::edit_accounts
