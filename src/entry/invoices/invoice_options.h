// The option menu of the invoice register, and the branch location that it sets.
#pragma once

#include "frame/frame.h"

namespace quillon::invoices {

inline constexpr int kLabelColumn = 20;

enum InvoiceOption { kRegularInvoice = 1, kCustomerBackorders = 2, kBranchLocation = 3 };

// Gives option 1 or 2, or else the field's exit: kBack, kEnd or kFlush. Option 3 is done here.
Field ShowInvoiceOptions(Frame& frame);

// 0 in a company without branch locations.
int CurrentBranch(Frame& frame);

}  // namespace quillon::invoices
