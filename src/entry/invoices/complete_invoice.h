#pragma once

#include "entry/invoices/invoice.h"
#include "frame/frame.h"

namespace quillon::invoices {

enum class Completion {
  kNotSaved,  // the operator has backed out, or the books cannot hold the invoice as it is
  kSaved,
  kHandedOver,  // saved, and waiting for the documents program
};

// From the distribution to the offer to print.
Completion CompleteInvoice(Frame& frame, const Invoice& invoice);

}  // namespace quillon::invoices
