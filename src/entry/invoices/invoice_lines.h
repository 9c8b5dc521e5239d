// The fields of an invoice's lines.
#pragma once

#include <span>

#include "entry/common/line_entry.h"
#include "entry/invoices/invoice.h"

namespace quillon::invoices {

// Takes the lines of `invoice`. The first are those that fill `backorders`, if there are any.
LinesEnd EnterInvoiceLines(Frame& frame, Invoice& invoice, std::span<const Backorder> backorders,
                           LinesStart start);

}  // namespace quillon::invoices
