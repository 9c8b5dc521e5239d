#pragma once

#include <optional>

#include "entry/invoices/distribution.h"
#include "frame/frame.h"

namespace quillon::invoices {

// Shows the invoice's accounts and takes its sales tax and the amount tendered; a cash sale is
// tendered in full. Gives the distribution as confirmed, or nothing if the operator backs out.
std::optional<Distribution> ConfirmDistribution(Frame& frame, const Invoice& invoice);

}  // namespace quillon::invoices
