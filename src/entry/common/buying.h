// What purchase orders and receipts have in common.
#pragma once

#include <string_view>

#include "frame/frame.h"

namespace quillon {

inline constexpr int kVendorRow = 5;

// The most of an item on a line of an order, and for one branch location on a line of a receipt.
inline constexpr Quantity kLargestLineQuantity = 32'500;
inline constexpr std::string_view kLineQuantityTooLarge = "Maximum Quantity Is 32,500";

// Reads the files at the start, so that a damaged one is met before anything has been typed.
void ReadBuyingFiles(Company& company);

// The vendor's number, and `name_label` with the name below it.
void ShowVendor(Frame& frame, int column, std::string_view name_label, int vendor);

// With F1 and F2 offered. Asks until a vendor's number is entered or the field is left otherwise.
Field EnterVendorNumber(Frame& frame, int column, std::string_view shown_default = "");

// The dashes above a line, with everything below them cleared.
void ShowLineRule(Console& console, int row, int column);

// A unit's cost or price. Asks until a valid amount is typed or the field is left otherwise.
Field EnterUnitAmount(Frame& frame, int row, int column, Cents shown_default);

}  // namespace quillon
