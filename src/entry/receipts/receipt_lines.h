// The fields of a receipt's lines.
#pragma once

#include "entry/common/line_entry.h"
#include "entry/receipts/receipt.h"

namespace quillon::receipts {

// Takes the lines of `receipt`. The first are those of its order, if it has one.
LinesEnd EnterReceiptLines(Frame& frame, Receipt& receipt, LinesStart start);

}  // namespace quillon::receipts
