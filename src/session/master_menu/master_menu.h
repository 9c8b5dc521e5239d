// K99MENU: chooses an edition, or one of the functions that the series has in common.
#pragma once

#include "frame/frame.h"

namespace quillon::master_menu {

Successor Run(Frame& frame);

}  // namespace quillon::master_menu
