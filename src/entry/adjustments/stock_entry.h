// An entry that is made up of changes to the stock. Both dialogues return kAccepted when the entry
// is confirmed, or else the exit of the first item's number field.
#pragma once

#include "entry/adjustments/save_entry.h"
#include "frame/frame.h"

namespace quillon::adjustments {

Exit EnterAdjustments(Frame& frame, Entry& entry);
Exit EnterInitialInventory(Frame& frame, Entry& entry);

}  // namespace quillon::adjustments
