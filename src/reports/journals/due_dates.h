#pragma once

#include <vector>

#include "reports/journals/listing.h"

namespace quillon::journals {

// The header records of the merchandise-purchased entries: first those due "ASAP", then those
// without a due date, then the others by date; among equals, in the order of the journal.
// Shows its progress, and obeys the operator's keys.
std::vector<int> SortByDueDate(Listing& listing);

}  // namespace quillon::journals
