#pragma once

#include "frame/frame.h"

namespace quillon::edit_accounts {

// The function menu of the inventory items.
void MaintainItems(Frame& frame);

}  // namespace quillon::edit_accounts
