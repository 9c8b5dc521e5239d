// Option 2: finding the customer whose backorders are to be filled.
#pragma once

#include <vector>

#include "entry/invoices/invoice.h"
#include "frame/frame.h"

namespace quillon::invoices {

struct BackorderChoice {
  Exit exit = Exit::kBack;  // kAccepted, kBack for the option menu, kEnd or kFlush
  Customer customer;
  std::vector<Backorder> backorders;  // each of an item that is in stock
};

// Changes nothing: the backorders leave the table with the saved invoice.
BackorderChoice ProcessCustomerBackorders(Frame& frame);

}  // namespace quillon::invoices
