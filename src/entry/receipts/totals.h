// The end of a receipt: its amounts by account, and the due date of the vendor's invoice.
#pragma once

#include "entry/receipts/receipt.h"
#include "frame/frame.h"

namespace quillon::receipts {

// Sets the receipt's amounts and due date. False if the operator backs out, to the lines.
bool EnterTotals(Frame& frame, Receipt& receipt);

}  // namespace quillon::receipts
