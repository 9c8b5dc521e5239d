#pragma once

#include "session/edition_menu/menu.h"

namespace quillon::edition_menu {

// The printer configuration, with the fields that the shell's layout table names. Each setting
// takes effect as soon as it is accepted. False if the operator backs out.
bool ConfigurePrinter(Menu& menu);

}  // namespace quillon::edition_menu
