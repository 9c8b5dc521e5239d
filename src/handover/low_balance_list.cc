/*
 * Keeps vendor and item pairs as two words each in the low-balance area, while their count lives
 * in the session area, so both areas must exist before a list is constructed.
 */
#include "handover/low_balance_list.h"

#include "encoding/index_image.h"
#include "handover/document_area.h"

namespace quillon {
namespace {

constexpr int kEntrySize = 4;
constexpr int kVendorKey = 0;
constexpr int kItem = 2;

}  // namespace

void LowBalanceList::Allocate(Block& block) {
  // An existing list keeps its entries and its count.
  if (block.has(Area::kLowBalance)) return;
  block.AllocateAreaIfMissing(Area::kWork, kDocumentAreaSize);
  block.AllocateArea(kMostEntries * kEntrySize);
  block.session().set_low_balance_count(0);
}

std::vector<LowBalanceEntry> LowBalanceList::entries() const {
  std::vector<LowBalanceEntry> entries;
  for (int i = 0; i < session_.low_balance_count(); ++i) {
    const Region entry = area_.From(i * kEntrySize);
    // The stored key is halved: 14 gives vendor 7.
    entries.push_back({entry.PeekWord(kVendorKey) / 2, entry.PeekWord(kItem)});
  }
  return entries;
}

void LowBalanceList::set_entries(std::span<const LowBalanceEntry> entries) {
  int count = 0;
  for (const auto& [vendor, item] : entries) {
    Region entry = area_.From(count++ * kEntrySize);
    entry.PokeWord(kVendorKey, KeyOf(vendor));
    entry.PokeWord(kItem, item);
  }
  // Set last, so the old count stands if a value does not fit its word.
  session_.set_low_balance_count(count);
}

}  // namespace quillon
