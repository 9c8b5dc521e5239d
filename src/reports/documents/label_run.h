// The dialogues that say which price labels to print.
#pragma once

#include "reports/documents/job.h"

namespace quillon::documents {

// For all items or for selected ones, as often as the operator likes.
Outcome PrintPriceLabels(Job& job);

// For each unit of the receipt that was handed over, at the cost at which it was received.
Outcome PrintReceiptLabels(Job& job);

}  // namespace quillon::documents
