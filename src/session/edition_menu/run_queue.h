#pragma once

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// Checks the company and the disks for the menu's queue, which must not be empty. If all is well,
// returns true with the company locked and the queue in the session area, ready for the runner.
// Otherwise the operator has been told why not, and the company is not locked.
bool RunQueue(Menu& menu);

}  // namespace quillon::edition_menu
