// What some of the listings ask before they print.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "company/items.h"
#include "frame/console.h"
#include "reports/listings/layouts.h"

namespace quillon::listings {

// Up to 40 numbers of items that exist, in the order entered.
std::vector<int> AskItemNumbers(Console& console, const Items& items);

// The start of a description, or a whole category. Nothing after F1.
std::optional<std::string> AskSearchText(Console& console, KeyList list);

// A pass for each location to be counted; none if the operator leaves the questions.
std::vector<Pass> AskCountSheets(Console& console, int branches);

}  // namespace quillon::listings
