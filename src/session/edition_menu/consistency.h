// The checks that stop a queue whose commands would find nothing to work on. Each explains its
// refusal on a screen of its own.
#pragma once

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// A queue that starts with a maintenance command passes in any case, as 72 sets the configuration.
bool CheckConfigurationComplete(Menu& menu, const Config& config);

bool CheckCommandConsistency(Menu& menu, const Status& status);

}  // namespace quillon::edition_menu
