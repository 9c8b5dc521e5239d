/*
 * Turns a listing's kind of walk into the item numbers to print and the passes to make over them,
 * putting questions where the walk needs them. An empty optional stops the report, whereas an
 * empty list of items inside a Selection still goes to the printer.
 */
#include "reports/listings/selection.h"

#include <utility>

#include "reports/listings/questions.h"

namespace quillon::listings {
namespace {

// Departments count from 1. Each pass later goes over all item numbers, so picking a department's
// items is left to the listing's admits function.
std::vector<Pass> PassesByDepartment(const Config& config) {
  std::vector<Pass> passes;
  for (int department = 1; department <= config.departments; ++department) {
    passes.push_back({.branches = config.branches(), .department = department});
  }
  return passes;
}

}  // namespace

std::optional<Selection> SelectItems(Frame& frame, const Listing& listing) {
  const Items& items = frame.company().items();
  const Config& config = frame.company().config();
  const std::vector<Pass> once = {{.branches = config.branches()}};

  switch (listing.walk) {
    case Walk::kByNumber: break;
    case Walk::kKeyOrder: return Selection{items.NumbersInKeyOrder(listing.key_list), once};
    case Walk::kEachDepartment: return Selection{items.Numbers(), PassesByDepartment(config)};
    case Walk::kEachLocation: {
      std::vector<Pass> passes = AskCountSheets(frame.console(), config.branches());
      if (passes.empty()) return std::nullopt;
      return Selection{items.Numbers(), std::move(passes)};
    }
    case Walk::kEnteredItems: {
      std::vector<int> numbers = AskItemNumbers(frame.console(), items);
      if (numbers.empty()) return std::nullopt;
      // The questions have written over the screen, so the title is shown again.
      ShowListingTitle(frame, listing);
      return Selection{std::move(numbers), once};
    }
    case Walk::kKeySearch: {
      const std::optional<std::string> text = AskSearchText(frame.console(), listing.key_list);
      if (!text) return std::nullopt;
      ShowListingTitle(frame, listing);
      // A search that finds nothing still returns a Selection, so that the listing can say that no
      // items were found.
      return Selection{items.NumbersInKeyOrder(listing.key_list, *text), once};
    }
  }
  return Selection{items.Numbers(), once};
}

}  // namespace quillon::listings
