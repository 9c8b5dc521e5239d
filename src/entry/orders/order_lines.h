// The fields of a purchase order's lines.
#pragma once

#include <vector>

#include "entry/common/line_entry.h"
#include "handover/document_area.h"

namespace quillon::orders {

// Takes the lines of `order`, whose vendor is set. The first lines are for the items `chosen` from
// the low balances, if there are any.
LinesEnd EnterPOLines(Frame& frame, Document& order, const std::vector<int>& chosen);

}  // namespace quillon::orders
