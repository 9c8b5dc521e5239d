#pragma once

#include "reports/journals/listing.h"

namespace quillon::journals {

// The general-journal entries, among them the adjustments, the initial inventory and the transfers
// to cost of sales, in a debit and a credit column.
void PrintGeneralJournal(Listing& listing);

}  // namespace quillon::journals
