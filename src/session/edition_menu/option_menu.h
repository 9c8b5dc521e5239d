#pragma once

#include "session/edition_menu/commands.h"
#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// The sub-menu of a command that has options. Queues them one by one until F1 is pressed.
void ChooseCommandOption(Menu& menu, const Command& command);

}  // namespace quillon::edition_menu
