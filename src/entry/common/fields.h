// The quantities, amounts and questions that more than one entry program takes.
#pragma once

#include <string_view>

#include "frame/frame.h"

namespace quillon {

inline constexpr std::string_view kAllOk = "All OK? (Y/N) ";

// The most of an item on order, on a line of an invoice, or counted at one branch location.
inline constexpr Quantity kMostUnits = 65'000;
inline constexpr char kTooManyUnits[] = "Maximum Quantity Is 65,000";

// The most of an item on a line of an order, or received for one branch location.
inline constexpr Quantity kMostUnitsBought = 32'500;
inline constexpr char kTooManyUnitsBought[] = "Maximum Quantity Is 32,500";

constexpr bool IsEndOrFlush(Exit exit) { return exit == Exit::kEnd || exit == Exit::kFlush; }

// What a number field for a quantity gives: a number typed with a point is cut down to whole
// units, so that -12.7 gives -13.
Quantity WholeUnits(const Field& field);

// A unit's cost or price. Asks until a valid amount is typed or the field is left otherwise.
Field EnterUnitAmount(Frame& frame, FieldBox box, Cents shown_default);

// The question about one of a series of orders, backorders or items. Offers F1 and F2, and asks
// until the answer is one of them, Y or N.
Field AskToProcess(Console& console, int row, int column, std::string_view question);

}  // namespace quillon
