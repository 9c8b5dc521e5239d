#pragma once

#include "frame/frame.h"
#include "reports/financial/books.h"

namespace quillon::financial {

// Every account with its balance, under the headings of the chart, and the total.
void PrintTrialBalance(Frame& frame, const Books& books);

}  // namespace quillon::financial
