// What purchase orders and receipts have in common.
#pragma once

#include <string_view>

#include "frame/frame.h"

namespace quillon {

inline constexpr int kVendorRow = 5;

// The vendor's number, and `name_label` with the name below it.
void ShowVendor(Frame& frame, int column, std::string_view name_label, int vendor);

// With F1 and F2 offered. Asks until a vendor's number is entered or the field is left otherwise.
Field EnterVendorNumber(Frame& frame, int column, std::string_view shown_default = "");

}  // namespace quillon
