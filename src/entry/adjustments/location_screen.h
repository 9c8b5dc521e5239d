// The count of an item at each location.
#pragma once

#include <string_view>

#include "entry/adjustments/adjustment.h"
#include "frame/frame.h"

namespace quillon::adjustments {

// What this screen has in common with the item screen, whose place it takes.
inline constexpr int kFirstItemRow = 9;
inline constexpr int kLabelColumn = 18;
inline constexpr int kFieldColumn = 39;
inline constexpr std::string_view kItemLabel = "Item Number-------->";
inline constexpr std::string_view kDescriptionLabel = "Description--------> ";

enum class FirstLocation { kFirstBranch, kCentral };

// Sets the branch quantities and the actual quantity. Returns false if the operator backs out.
bool DistributeAdjustment(Frame& frame, Adjustment& adjustment, FirstLocation first);

}  // namespace quillon::adjustments
