#pragma once

#include "frame/frame.h"

namespace quillon::edit_accounts {

// Edits the list of expense accounts that are offered when merchandise received is distributed.
void EditPurchasePrompts(Frame& frame);

}  // namespace quillon::edit_accounts
