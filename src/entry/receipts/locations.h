// Splitting a line's quantity over the branch locations.
#pragma once

#include "entry/receipts/receipt.h"
#include "frame/console.h"

namespace quillon::receipts {

// Sets the line's quantities for `branches` locations, at least one. False if the operator backs
// out of the first; they then need not add up.
bool DistributeToLocations(Console& console, const Item& item, int branches, ReceiptLine& line);

}  // namespace quillon::receipts
