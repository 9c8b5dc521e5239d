#pragma once

#include "frame/frame.h"

namespace quillon::documents {

// K03DOC: command 27, print purchase orders, 28, price labels, and 29, daily invoices. Under the
// commands 11 to 13 it prints what the entry program has handed over, and returns to that program.
Successor Run(Frame& frame);

}  // namespace quillon::documents
