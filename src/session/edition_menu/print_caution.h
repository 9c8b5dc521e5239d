#pragma once

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// If a queued command prints, reminds the operator where to, and offers to erase a report file
// that is already there. True means that the run goes on.
bool ConfirmPrintDestination(Menu& menu);

}  // namespace quillon::edition_menu
