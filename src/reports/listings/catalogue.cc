/*
 * Holds the table of the fourteen listings and picks one from it by option number. A row ties a
 * title to a layout, a way of walking the items and, where needed, a test that admits items or the
 * key list to follow.
 */
#include "reports/listings/catalogue.h"

#include <iterator>
#include <string>

#include "reports/report_start.h"

namespace quillon::listings {
namespace {

bool IsOfDepartment(const Item& item, const Pass& pass) {
  return item.department == pass.department;
}

// Strictly below: with a reorder point of 5, an item with 5 on hand is not low.
bool IsLow(const Item& item, const Pass&) { return item.on_hand() < item.reorder_point; }
bool IsBackordered(const Item& item, const Pass&) { return item.on_backorder != 0; }
// A negative quantity passes this test too.
bool IsInStock(const Item& item, const Pass&) { return item.on_hand() != 0; }

using enum Walk;

// The rows must stay in option order without gaps, because ListingOf takes the option less one as
// the index: option 7 finds index 6, the low balance items.
constexpr Listing kListings[] = {
    {1, " By Item Number", kItemBlocks, kByNumber},
    {2, " By Department Number", kItemBlocks, kEachDepartment, IsOfDepartment},
    {3, " By Description", kItemBlocks, kKeyOrder, nullptr, KeyList::kDescription},
    {4, " By Primary Vendor", kItemBlocks, kKeyOrder, nullptr, KeyList::kVendor},
    {5, " By Category", kItemBlocks, kKeyOrder, nullptr, KeyList::kCategory},
    {6, " Price List", kPriceList, kByNumber},
    {7, " Low Balance Items", kItemBlocks, kByNumber, IsLow},
    {8, " Backordered Items", kItemBlocks, kByNumber, IsBackordered},
    {9, " By Description ", kItemBlocks, kKeySearch, nullptr, KeyList::kDescription},
    {10, " By Item", kItemBlocksWithBranches, kEnteredItems},
    {11, " By Category", kItemBlocks, kKeySearch, nullptr, KeyList::kCategory},
    {12, " Cost Layers", kCostLayers, kByNumber, IsInStock},
    {13, " Inventory Count Sheet", kCountSheet, kEachLocation},
    {14, " By Branch Location", kItemBlocksWithBranches, kByNumber},
};

}  // namespace

// "All" stands for the first listing alone.
const Listing& ListingOf(const QueueEntry& entry) {
  return kListings[OptionsOf(entry, std::ssize(kListings)).front() - 1];
}

void ShowListingTitle(Frame& frame, const Listing& listing) {
  frame.ShowHeading("I/C - Print" + std::string(listing.name) + ": " + frame.company_id().display(),
                    "1.25." + std::to_string(listing.option));
}

}  // namespace quillon::listings
