#pragma once

#include "session/edition_menu/commands.h"
#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// Shows what must have been done before a period or transfer command. True for "GO".
bool ConfirmPeriodCommand(Menu& menu, const Command& command);

}  // namespace quillon::edition_menu
