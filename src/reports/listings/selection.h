#pragma once

#include <optional>
#include <vector>

#include "frame/frame.h"
#include "reports/listings/catalogue.h"

namespace quillon::listings {

struct Selection {
  std::vector<int> item_numbers;  // in the order of printing
  std::vector<Pass> passes;
};

// Asks the listing's questions, if it has any. Nothing if the operator wants no report after all.
std::optional<Selection> SelectItems(Frame& frame, const Listing& listing);

}  // namespace quillon::listings
