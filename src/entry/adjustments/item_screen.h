#pragma once

#include "entry/adjustments/adjustment.h"
#include "frame/frame.h"

namespace quillon::adjustments {

// Whether the operator gives the quantity on hand, or one that is added to it.
enum class Counting { kActual, kAdded };

// Takes an item's number, quantity and cost. Returns kAccepted when the item has been added to
// `pending` or abandoned, or else kEnd, kFlush or, before the first item, kBack.
Exit EnterAdjustmentItem(Frame& frame, Counting counting, PendingAdjustments& pending);

}  // namespace quillon::adjustments
