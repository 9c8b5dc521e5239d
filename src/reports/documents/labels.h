// Price labels on paper. They give the date and the item's cost in letters that the staff can read
// and the customers cannot.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame.h"
#include "frame/report.h"

namespace quillon::documents {

struct LabelRequest {
  int item = 0;
  Quantity count = 0;
  std::optional<Cents> cost;  // the item's average cost unless given
};

// The letters of `code` stand for 1 to 9, then 0; any other character counts as 0. A digit that it
// is too short for is left out.
std::string EncodeLabelDigits(std::string_view digits, std::string_view code);

// Six lines to a label. An item that is no longer on file gets none.
void PrintLabels(Frame& frame, Report& report, const std::vector<LabelRequest>& requests,
                 Date date);

}  // namespace quillon::documents
