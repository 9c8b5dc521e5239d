#pragma once

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// The screen configuration. Its colours take effect when it is confirmed, its mode only from the
// file at the next start. False if the operator backs out.
bool ConfigureScreen(Menu& menu);

}  // namespace quillon::edition_menu
