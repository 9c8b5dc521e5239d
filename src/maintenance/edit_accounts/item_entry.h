// Adding, changing and deleting items.
#pragma once

#include "frame/frame.h"

namespace quillon::edit_accounts {

// Adds one item after another, until the operator presses F1 or there is no more room.
void AddItems(Frame& frame);
void ChangeItem(Frame& frame, const Item& item);
void DeleteItem(Frame& frame, const Item& item);

}  // namespace quillon::edit_accounts
