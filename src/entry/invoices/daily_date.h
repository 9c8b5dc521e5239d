#pragma once

#include "frame/frame.h"

namespace quillon::invoices {

// The daily invoices are all of one date. If that is not `date`, the operator must erase them
// (kAccepted, as when the dates agree), go back to the date (kBack) or leave (kEnd, kFlush).
Exit CheckDailyInvoiceDate(Frame& frame, Date date);

}  // namespace quillon::invoices
