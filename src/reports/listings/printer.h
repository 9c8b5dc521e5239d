#pragma once

#include "frame/report.h"
#include "reports/listings/catalogue.h"
#include "reports/listings/selection.h"

namespace quillon::listings {

// Prints the pages of a listing. When the operator ends it, the item under way is finished; the
// totals so far follow, except in a walk by key.
void PrintListing(Frame& frame, Report& report, const Listing& listing, const Selection& selection);

}  // namespace quillon::listings
