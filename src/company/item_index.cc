/*
 * Finds, adds and removes items in a sorted list of keys, where a key is twice the item number and
 * leads to the first of the item's two records. Records freed by a removal stay in the list as
 * spares. Add and Remove change only memory; Write and CountIn must both follow, because Read
 * refuses an index that disagrees with the status.
 */
#include "company/item_index.h"

#include <algorithm>

#include "company/item_layout.h"
#include "platform/error.h"

namespace quillon {

ItemIndex ItemIndex::Read(Drives& drives, const CompanyId& id, const Status& status) {
  const FilePath path = id.File(extension::kItemIndex);
  if (!status.has_single_item_index()) {
    throw Error(ErrorNumber::kBadData, path.text() + " has yet to be merged from its blocks");
  }
  ItemIndex index;
  index.entries_ = LoadIndexEntries(drives, path);
  index.count_ = status.item_count();
  const int slots = static_cast<int>(index.entries_.size()) - 1;
  if (slots * kRecordsPerItem != status.item_records || slots < index.count_) {
    throw DamagedFile(path.text(), "it does not hold as many entries as the status counts");
  }
  std::vector<bool> taken(status.item_records);
  for (const auto& [key, record] : std::span(index.entries_).subspan(1)) {
    // First records are odd, so 6 records allow only 1, 3 and 5. The remainder test also stops
    // negative numbers before they can index the vector.
    if (record % kRecordsPerItem != 1 || record >= status.item_records || taken[record]) {
      throw DamagedFile(path.text(), "a record number is out of range or given twice");
    }
    taken[record] = true;
  }
  int previous = 0;
  for (const auto& [key, record] : index.items()) {
    if (key <= previous || key % 2 != 0 || key > KeyOf(Item::kHighestNumber)) {
      throw DamagedFile(path.text(), "an item number is out of order or out of range");
    }
    previous = key;
  }
  return index;
}

void ItemIndex::Write(Drives& drives, const CompanyId& id) const {
  WriteIndexEntries(drives, id.File(extension::kItemIndex), entries_);
}

int ItemIndex::Find(int number) const {
  const int position = FindItemSlot(number);
  // The slot may lie behind the items, on a spare or past the end, so the count is tested first.
  return position <= count_ && entries_[position].key / 2 == number ? entries_[position].record : 0;
}

int ItemIndex::Add(int number) {
  const int spare = count_ + 1;
  // Without spares the items fill every pair: 3 items use records 1 to 6, and the new pair starts
  // at 7.
  if (std::ssize(entries_) == spare) entries_.push_back({.record = count_ * kRecordsPerItem + 1});
  const IndexEntry entry{KeyOf(number), entries_[spare].record};
  entries_.erase(entries_.begin() + spare);
  entries_.insert(entries_.begin() + FindItemSlot(number), entry);
  ++count_;
  return entry.record;
}

void ItemIndex::Remove(int number) {
  const auto slot = entries_.begin() + FindItemSlot(number);
  const IndexEntry spare{.record = slot->record};
  entries_.erase(slot);
  // With the count not yet lowered, this is the place right behind the remaining items, where Add
  // looks first.
  entries_.insert(entries_.begin() + count_, spare);
  entries_.front() = {};
  --count_;
}

void ItemIndex::CountIn(Status& status) const {
  status.item_index_entries = count_ + 1;
  status.item_records = (static_cast<int>(entries_.size()) - 1) * kRecordsPerItem;
  status.last_block = 1;
  status.blocks.front() = count_ == 0
                              ? ItemBlock{}
                              : ItemBlock{items().front().key / 2, items().back().key / 2, count_};
}

int ItemIndex::FindItemSlot(int number) const {
  const std::span<const IndexEntry> all = items();
  const auto slot = std::ranges::partition_point(
      all, [&](const IndexEntry& entry) { return entry.key / 2 < number; });
  // The span leaves out the placeholder, hence the 1: among items 5, 8 and 12, number 9 gives 3
  // and 20 gives 4.
  return static_cast<int>(slot - all.begin()) + 1;
}

}  // namespace quillon
