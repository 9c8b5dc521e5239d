// The commands that walk a file's documents and offer each for printing. They change no file.
#pragma once

#include "reports/documents/job.h"

namespace quillon::documents {

// By vendor, from one that the operator names.
Outcome PrintOpenOrders(Job& job);

Outcome PrintDailyInvoices(Job& job);

}  // namespace quillon::documents
