#pragma once

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// Option 6: where the reports go, and from there the screen's or the printer's configuration.
void ChoosePrintDestination(Menu& menu);

}  // namespace quillon::edition_menu
