// The fourteen listings.
#pragma once

#include <string_view>

#include "company/item.h"
#include "frame/frame.h"
#include "reports/listings/layouts.h"

namespace quillon::listings {

// How a listing comes by its items.
enum class Walk {
  kByNumber,
  kEachDepartment,  // by number, once for each department
  kEachLocation,    // by number, once for each location that the operator asks for
  kEnteredItems,
  kKeyOrder,
  kKeySearch,  // those whose key starts with a text that the operator enters
};

struct Listing {
  int option;
  std::string_view name;  // behind "Print"
  const Layout& layout;
  Walk walk;
  bool (*admits)(const Item&, const Pass&) = nullptr;  // null for every item
  KeyList key_list = KeyList::kVendor;                 // of the two walks by key
};

// Throws an error if the entry names none.
const Listing& ListingOf(const QueueEntry& entry);

void ShowListingTitle(Frame& frame, const Listing& listing);

}  // namespace quillon::listings
